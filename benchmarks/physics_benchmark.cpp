#include <benchmark/benchmark.h>

#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "engine/world/layers.h"
#include "engine/world/world.h"

namespace engine {
namespace {

/// A tick of a ball on a track of so many still kinematic pieces, as the editor lays them.
void stepAmongStillPieces(benchmark::State& state) {
    Layers layerTable;
    Physics simulation;
    World scene;
    for (int i = 0; i < state.range(0); ++i) {
        Object& piece = scene.create("piece");
        piece.setPosition({2 * i, -0.5f, 0});
        piece.add<RigidBody>().kinematic = true;
        scene.create("deck", &piece).add<BoxCollider>().size = {2, 1, 4};
    }
    Object& ball = scene.create("ball");
    ball.setPosition({2, 0.5f, 0});
    ball.add<SphereCollider>();
    RigidBody& body = ball.add<RigidBody>();
    simulation.step();
    for ([[maybe_unused]] auto round : state) {
        body.wake();
        benchmark::DoNotOptimize(simulation.raycast({ball.position(), -kUp}, 1));
        simulation.step();
    }
}
BENCHMARK(stepAmongStillPieces)->Arg(10)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace engine
