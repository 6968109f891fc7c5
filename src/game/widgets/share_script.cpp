#include "game/widgets/share_script.h"

#include "engine/platform/services.h"
#include "engine/platform/settings.h"

namespace game {

ENGINE_COMPONENT(ShareScript);

void ShareScript::onStart() {
    instance = this;
    subject = setting("game-title");
    body = setting("store-link");
}

void ShareScript::OnAndroidTextSharingClick() {
    startRoutine(ShareAndroidText());
}

void ShareScript::RateUs() {
    services().openPage(setting("store-link"));
}

Routine ShareScript::ShareAndroidText() {
    co_await nextFrame();
    services().share(subject, body, "Share Via");
}

}  // namespace game
