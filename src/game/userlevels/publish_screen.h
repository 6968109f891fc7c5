#pragma once

#include "engine/gui/screen_picture.h"
#include "engine/gui/screen_text.h"
#include "game/core/game.h"

namespace game {

/// The side of a completion screen that the level server's client talks to, and the terms box.
class PublishScreen {
public:
    bool TermsAccepted = true;
    bool savedtoServer = false;  // a publish was started, which blocks a second one

    /// The one that opened last; null once its scene has gone.
    static PublishScreen* current() { return dynamic_cast<PublishScreen*>(current_.get()); }

    virtual void onPublished(const std::string& code) = 0;
    virtual void onRegistrationFailed() {}
    /// The player has closed the popup that told of a failure, and may try again.
    virtual void onFailureRead() = 0;

protected:
    ~PublishScreen() = default;

    static void makeCurrent(Component& screen) { current_ = screen; }
    void tickTerms(ScreenPicture& box, bool accepted);
    static void openTerms();
    /// False, and nothing starts, when the terms are refused or a publish was started before.
    bool startPublish();
    /// For leaving the editor: a level that is not published would otherwise be lost.
    void keepUnpublished() const;
    static void leaveForNewLevel();
    static void showSuccess(Object& panel, ScreenText& codeText, const std::string& code);

private:
    static inline Ref<Component> current_;
};

}  // namespace game
