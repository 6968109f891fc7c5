#include <benchmark/benchmark.h>

#include "engine/gui/gui.h"
#include "engine/gui/screen_text.h"
#include "engine/platform/screen.h"
#include "engine/world/find.h"
#include "engine/world/world.h"

namespace {

using namespace engine;

/// Must cost the same however many objects there are.
void LookupByName(benchmark::State& state) {
    World objects;
    for (int i = 0; i < state.range(0); ++i) objects.create("Object" + std::to_string(10000 + i));
    for ([[maybe_unused]] auto round : state) benchmark::DoNotOptimize(findNamed("Object10050"));
}
BENCHMARK(LookupByName)->Arg(100)->Arg(10000);

/// Each element's end must cost the same however many there are: a list of levels held in a save
/// may make tens of thousands of tiles.
void EndOfManyScreenElements(benchmark::State& state) {
    Screen screen;
    Gui interface;
    for ([[maybe_unused]] auto round : state) {
        World objects;  // ends with the round, and all its elements with it
        for (int i = 0; i < state.range(0); ++i) objects.create("Tile").add<ScreenText>();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(EndOfManyScreenElements)->Arg(1000)->Arg(20000)->Unit(benchmark::kMillisecond);

}  // namespace
