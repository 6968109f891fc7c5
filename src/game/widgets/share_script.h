#pragma once

#include "game/core/game.h"

namespace game {

/// Offers a text to other programs. Where it goes to the clipboard instead, as on a desktop, the
/// template `note` tells the player so for a moment, over whatever is on the screen.
void shareText(const std::string& subject, const std::string& text, const std::string& title,
               const std::string& note);

/// Offers the game's store link to other programs.
class ShareScript : public Component {
public:
    /// That of the scene which started last.
    static inline Ref<ShareScript> instance;

    void OnAndroidTextSharingClick();
    void OniOSTextSharingClick() {}
    static void RateUs();

    void describe(Schema& schema) override;
    void onStart() override;

private:
    Routine ShareAndroidText();

    std::string subject;
    std::string body;
    std::string copiedNote;  // a template
};

}  // namespace game
