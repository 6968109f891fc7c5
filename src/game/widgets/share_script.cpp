/*
 * Hands a subject and text to the platform's sharing service and, when that reports success and a
 * note is given, shows the note briefly. ShareScript supplies the texts, which it reads from the
 * settings at its start.
 */
#include "game/widgets/share_script.h"

#include "engine/content/templates.h"
#include "engine/platform/services.h"
#include "engine/platform/settings.h"
#include "engine/tween/tween.h"

namespace game {

void shareText(const std::string& subject, const std::string& text, const std::string& title,
               const std::string& note) {
    constexpr float kShownSeconds = 1.6f;
    constexpr float kFadeSeconds = 0.5f;
    // The share comes first in the condition, so it is made even when there is no note to show.
    if (!services().share(subject, text, title) || note.empty()) return;
    Object& shown = instantiate(note);
    // Also over a paused game, whose clock would keep it up for good.
    fadeTo(shown, {.alpha = 0,
                   .time = kFadeSeconds,
                   .delay = kShownSeconds,
                   .ease = Ease::easeInExpo,
                   .ignoreTimeScale = true});
    // At 2.1 seconds, just as the fade ends, and on the same unscaled clock as the fade.
    shown.destroyUnscaled(kShownSeconds + kFadeSeconds);
}

ENGINE_COMPONENT(ShareScript);

void ShareScript::describe(Schema& schema) {
    schema.field("copiedNote", copiedNote);
}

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
    shareText(subject, body, "Share Via", copiedNote);
}

}  // namespace game
