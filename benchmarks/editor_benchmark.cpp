// A frame of the editor with 20 and with 1,000 pieces spread over the longest track, while building
// and during a test ride. The second of each pair should cost at most twice the first.
#include <sstream>

#include <benchmark/benchmark.h>

#include "drive/driver.h"
#include "engine/content/templates.h"
#include "engine/runtime/display.h"
#include "game/core/editor_state.h"
#include "game/core/menu_state.h"
#include "levelformat/piece_names.h"

namespace {

using namespace game;

void play(drive::Driver& driver, const std::string& script) {
    std::istringstream lines(script);
    driver.run(lines);
}

void placePieces(int count) {
    for (int i = 0; i < count; ++i) {
        const Vec3 place{20 + 960.0f * float(i) / float(count), -5 + 5 * (i % 5), 0};
        Object& piece = instantiate(levelformat::kPieceNames.at(i % 20), {place});
        MainViewState::allobjs.emplace_back(piece);
        RTControllerState::InventortList.emplace_back(piece);
    }
}

void frame(benchmark::State& state, bool riding) {
    const char* arguments[] = {"editor_benchmark"};
    std::ostringstream printed;
    drive::Driver driver(launch::parseOptions(launch::Program::Driver, 1, arguments).value(),
                         printed);
    MenuState::lvldistance = 3;
    play(driver, "load LevelEditor\nwait 2");
    placePieces(int(state.range(0)));
    if (riding) play(driver, "tap 120 46\nwait 2");

    Display& display = driver.session().display();
    const auto tickAndDraw = [&] {
        driver.tick();
        display.draw();
        display.renderer().finish();
    };
    for (int i = 0; i < 10; ++i) tickAndDraw();  // uploads and compiles
    for (auto _ : state) tickAndDraw();
    state.counters["triangles"] = double(display.renderer().stats().triangles);
}

BENCHMARK_CAPTURE(frame, building, false)
    ->Arg(20)
    ->Arg(1000)
    ->Iterations(120)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(frame, riding, true)
    ->Arg(20)
    ->Arg(1000)
    ->Iterations(120)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
