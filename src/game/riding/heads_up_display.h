#pragma once

#include "engine/gui/style.h"
#include "game/core/buttons.h"
#include "game/core/slides.h"

namespace game {

/// What the campaign's and the editor's displays share: the pause button, the pause panel and the
/// buttons of that panel and of the fail overlay.
class HeadsUpDisplay : public PressHandler {
public:
    Ref<Object> Pausesetup;
    int Score = 0;       // the level's base score
    int Targettime = 0;  // seconds

    /// Freezes and silences the game; comes once the panel has slid in.
    void Pause();
    void clickcontrol(const Vec2& point) final;

    void describe(Schema& schema) override;
    void onStart() override;

protected:
    virtual void setPaused(bool paused) = 0;
    // What the buttons do, apart from thawing the game.
    virtual void replayAfterCrash() = 0;
    virtual void replayFromPause() = 0;
    virtual void leaveFromPause();

    /// Draws the pause button with its top at the screen's width over `Yval`; true when pressed.
    bool pauseButton(float Yval = 96) const;
    /// `buttons` says where each of the panel's buttons comes to rest.
    void openPausePanel(const Slides& buttons = fullPausePanel());
    static Slides fullPausePanel();

private:
    void closePausePanel();

    GuiStyle style;  // empty, so the button has no frame
    TexturePtr pausetex;
};

}  // namespace game
