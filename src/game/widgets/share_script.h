#pragma once

#include "game/core/game.h"

namespace game {

/// Offers the game's store link to other programs.
class ShareScript : public Component {
public:
    /// That of the scene which started last.
    static inline Ref<ShareScript> instance;

    void OnAndroidTextSharingClick();
    void OniOSTextSharingClick() {}
    static void RateUs();

    void onStart() override;

private:
    Routine ShareAndroidText();

    std::string subject;
    std::string body;
};

}  // namespace game
