#include "launch/window_loop.h"

#include <thread>
#include <utility>

#include "engine/base/log.h"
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
        for (int i = 0; i < ticks || session.isSceneFresh(); ++i) session.tick();
        if (display.window().isMinimized()) continue;
        display.draw();
        display.window().swap();
        if (!std::exchange(hasShown, true)) engine::logDebug("the first picture is on screen");
    }
}

}  // namespace launch
