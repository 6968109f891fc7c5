#include "drive/commands.h"
#include "drive/hands.h"
#include "drive/on_screen.h"
#include "engine/gui/screen_picture.h"
#include "engine/world/world.h"

namespace drive {
namespace {

using namespace engine;

class Monkey {
public:
    // Chance of its own, so that the game draws the same numbers with or without a monkey.
    explicit Monkey(Driver& driver)
        : driver_(driver), random_(driver.options().seed * 7919 + uint64_t(gameClock().ticks())) {}

    void act() {
        const int roll = random_.whole(0, 100);
        if (roll < 45) {
            tap(driver_, somePicture());
        } else if (roll < 60) {
            tap(driver_, somePoint());
        } else if (roll < 75) {
            const Vec2 from = somePoint();
            const Vec2 to = somePoint();
            drag(driver_, from, to, random_.real(0, 0.5f));
        } else if (roll < 90) {
            holdRidingKeys({chance(0.8f), chance(0.1f), chance(0.2f), chance(0.2f)});
        } else if (roll < 94) {
            pressKey(driver_, Key(random_.whole(0, int(kKeyCount))));
        } else {
            type(driver_, someText());
        }
        // Mostly hasty, to catch screens in the middle of a slide; now and then patient.
        driver_.wait(random_.real(0, chance(0.2f) ? 2.5f : 0.3f));
    }

private:
    bool chance(float share) { return random_.real() < share; }

    Vec2 somePoint() {
        return {random_.real(0, screenRect().width), random_.real(0, screenRect().height)};
    }

    /// Blind taps would seldom find a button.
    Vec2 somePicture() {
        std::vector<Vec2> middles;
        for (const auto& object : world().objects()) {
            const auto* picture = object->find<ScreenPicture>();
            if (!picture || !picture->isShown()) continue;
            const Vec2 middle = picture->screenRect().center();
            if (screenRect().contains(middle)) middles.push_back(middle);
        }
        return middles.empty() ? somePoint() : middles[random_.whole(0, int(middles.size()))];
    }

    std::string someText() {
        static constexpr std::array kTexts{"123456", "Rider", "a b",    "../x", "\b\b\b",
                                           "é€😀",    "%&=?#", "<a>'\"", "7"};
        return kTexts[random_.whole(0, int(kTexts.size()))];
    }

    Driver& driver_;
    Random random_;
};

}  // namespace

void addMonkeyCommand(CommandTable& commands) {
    commands["monkey"] = [](Driver& driver, Words& words) {
        const float end = unscaledTime() + words.number();
        for (Monkey monkey(driver); unscaledTime() < end;) monkey.act();
        holdRidingKeys({});
    };
}

}  // namespace drive
