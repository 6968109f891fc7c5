#pragma once

#include "engine/audio/sound_clip.h"
#include "engine/gui/style.h"
#include "engine/render/sky.h"
#include "game/core/editor_state.h"

namespace game {

/// Runs the editor from its camera: the moves of the view, and the change between building and the
/// test ride.
class MainView : public Component, public MainViewState {
public:
    static inline Ref<MainView> mee;
    static inline bool OjbDragging = false;
    static inline bool selctedoneobj = false;

    /// The delete button, in pixels from the top left.
    static Rect& closeBtnBox();

    std::string lv1, lv2, lv3, lv4;  // the codes last uploaded, newest first
    std::vector<SkyPtr> skybox;      // by MenuState::skyboxnumber
    bool isloaded = false;           // the finish is to be put at the chosen length
    TexturePtr editTex;
    TexturePtr testTex;
    GuiStyle deleteStyl;
    GuiStyle testScene;                // the mode button
    std::vector<Sound> playareaSound;  // the second plays during a test ride

    void checkLevels();
    /// Ends the test ride.
    void EditMode();
    /// Puts the fall plane well below the lowest piece.
    void LowestValue();
    void stopcamera();
    void Makefalse();
    /// Zooms, for each frame in which the pointer is held.
    void clickcontrol(const Vec2& point);

    void describe(Schema& schema) override;
    void onCreate() override;
    void onStart() override;
    void onFrame() override;
    void onInterface() override;

private:
    // main_view_camera.cpp
    void moveView();
    void glideIn();
    /// False when the tutorial refuses.
    bool startFocusTrip();
    void travelTo(const Vec3& target);

    // main_view_ride.cpp
    bool modeButton(double x, double y, const TexturePtr& face);
    void drawEditButton();
    void drawTestButton();
    void startTestRide();
    void followBike(bool following);
    Routine resetBike();

    Ref<Object> dummyBike;  // the start marker
    Ref<Object> originalBike;
    Vec3 Startposition{};
    float Lowestvaluey = -6;
    bool makeCameMove = true;   // the view is gliding in
    bool isstart = false;       // it is travelling to the start
    bool isend = false;         // or to the finish
    bool iscrashed = false;     // a new bike is on its way
    bool zoomPressed_ = false;  // the press under way began on a zoom button
};

/// Shows or hides the buttons that move the view.
void showViewButtons(bool shown);

}  // namespace game
