#include <benchmark/benchmark.h>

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

}  // namespace
