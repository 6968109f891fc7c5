#include "launch/window_loop.h"

#include <thread>
#include <utility>

#include "engine/base/log.h"
#include "engine/content/scenes.h"
#include "engine/input/sdl_events.h"
#include "engine/runtime/tick_pacer.h"

namespace launch {

void playInWindow(Session& session) {
    using Clock = std::chrono::steady_clock;
    engine::Display& display = session.display();
    engine::TickPacer pacer;
    Clock::time_point last = Clock::now();
    bool hasShown = false;

    while (engine::pumpSdlEvents(display.window())) {
        const Clock::time_point now = Clock::now();
        const int ticks = pacer.ticksDue(now - std::exchange(last, now));
        if (ticks == 0) {
            std::this_thread::sleep_for(pacer.untilNextTick());
            continue;
        }
        // Whether a scene opened, asked for from outside a tick or in one. The first tick of one
        // asked for in a tick also runs before its first picture.
        bool opened = false;
        for (int i = 0; i < ticks || session.isSceneFresh(); ++i) {
            opened |= engine::scenes().isChangePending();
            session.tick();
            opened |= session.isSceneFresh();
        }
        if (!display.window().isMinimized()) {
            display.draw();
            display.window().swap();
            if (!std::exchange(hasShown, true)) engine::logDebug("the first picture is on screen");
        }
        // The time that opening a scene took, its first picture included, is its loading: the
        // scene does not catch up on it, so that its intro's second picture comes one tick after
        // the first, not the most that a picture may take. A level with a pile of thousands of
        // pieces spends a quarter of a second or more of it putting them into the physics.
        if (opened) last = Clock::now();
    }
}

}  // namespace launch
