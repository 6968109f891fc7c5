#pragma once

#include "engine/gui/screen_picture.h"
#include "game/core/editor_state.h"

namespace game {

class RTController;

/// The guided tutorial. The editor's controls ask it before they act and tell it what they did.
class TutorialCheck : public Component, public TutorialCheckState {
public:
    /// What the player is asked to do. Each is also the number of its popup.
    enum Step {
        kMakeArch = 0,
        kPlaceArch = 1,
        kLetGo = 2,
        kPan = 3,
        kMakeCurve = 4,
        kPlaceCurve = 5,
        kDeleteCurve = 6,
        kZoom = 9,
        kGoToFinish = 10,
        kGoToStart = 11,
        kStartRide = 12,
        kRide = 13,
    };

    static inline Ref<TutorialCheck> mee;
    static inline int HelpCount = kMakeArch;
    static inline float Deadpoint = -6;  // some way below the lowest piece set down
    static constexpr std::array<std::string_view, 3> ObjecttoSelect{"Curve90", "One4CircleSmall",
                                                                    "BoxBiglThin"};

    Ref<ScreenPicture> helpArrow;
    Ref<ScreenPicture> MainPopUp;
    Ref<ScreenPicture> humabnChar;
    std::vector<TexturePtr> allTextures;     // by step
    std::vector<TexturePtr> Arrowdirection;  // up, right, left, down
    std::vector<Ref<Object>> planess;        // the shapes that show where pieces belong

    // A request is granted only at the step that asks for it, and then ends that step.
    bool requestPiece(std::string_view name);
    bool requestFocus(bool toFinish);
    bool requestRide();

    /// The step's piece is being placed, and stays selected.
    bool isPlacing() const { return HelpCount == kPlaceArch || HelpCount == kPlaceCurve; }
    bool allowsHandling(const Object* piece) const;
    bool allowsZoom() const { return HelpCount >= kZoom; }

    void onReleased(RTController& handle);
    /// True when that ended a step. Its popup then waits for explainStep().
    bool onPanned();
    void onZoomed();
    void explainStep();

    void describe(Schema& schema) override;
    void onStart() override;

private:
    enum Arrow { kUpward, kRightward, kLeftward, kDownward };

    void advance(Step step);
    /// `place` is in fractions of the screen.
    void pointAt(const Vec2& place, Arrow arrow);

    Ref<Object> practicePiece_;
};

/// Null outside the tutorial.
inline TutorialCheck* tutorial() {
    return TutorialCheck::inTutorialMoode ? TutorialCheck::mee.get() : nullptr;
}

}  // namespace game
