/*
 * Steps particle effects and clip animations tick by tick through the fixture's advance and checks
 * their state at chosen moments. A tick is a sixtieth of a second, so the tick counts below stand
 * for times measured against lives, clip lengths and fades.
 */
#include "engine/render/animator.h"
#include "engine/render/particles.h"
#include "engine/render/render_fixture.h"

namespace engine {
namespace {

using Motion = RenderTest;

TEST_F(Motion, EffectPlaysWithItsChildrenAndGoesWhenTheLastParticleDoes) {
    const auto addBurst = [](Object& object, float life) -> Particles& {
        return object.add<Particles>([&](Particles& burst) {
            burst.bursts = {{.count = 50}};
            burst.maxParticles = 20;
            burst.life = Vec2(life);
            burst.duration = 0.1f;
            burst.loop = burst.playOnStart = false;
        });
    };
    const Ref<Particles> flash = addBurst(world_.create("flash"), 0.2f);
    Particles& smoke = addBurst(world_.create("smoke", &flash->object()), 1);
    flash->destroyWhenDone = true;
    advance(10);
    ASSERT_FALSE(flash->isPlaying());

    flash->play();
    // Half a second outlasts the flash's 0.2 s particles but not the smoke's 1 s ones, so the
    // child's particles still keep the parent alive. The burst of 50 is cut to maxParticles, 20.
    advance(30);
    ASSERT_TRUE(flash);
    EXPECT_EQ(flash->count(), 0);
    EXPECT_EQ(smoke.count(), 20);
    advance(35);
    EXPECT_FALSE(flash);
}

TEST_F(Motion, ClipsRepeatOrHoldAndFadeFromThePresentPose) {
    const auto slide = [](const char* name, float from, float to) {
        const Clip::Track track{"arm", Clip::Property::Position, {0, 1}, {Vec4(from), Vec4(to)}};
        return Clip{name, 1, {track}};
    };
    auto& animator = world_.create("rider").add<Animator>();
    const Object& arm = world_.create("arm", &animator.object());
    animator.model = std::make_shared<Model>(Model{{}, {slide("wave", 0, 4), slide("rest", 9, 9)}});
    animator.once = {"rest"};

    animator.play("wave");
    // 1.25 s into a repeating 1 s clip is 0.25 s into its second round: a quarter of the way from
    // 0 to 4.
    advance(75);
    EXPECT_TRUE(isNear(arm.position(), Vec3(1)));
    animator.crossFade("rest", 0.5f);
    // Halfway through the fade, the arm is midway between the 1 it had when the fade began and 9.
    // Had wave run on to 2, this would be 5.5.
    advance(15);
    EXPECT_TRUE(isNear(arm.position(), Vec3(5)));
    advance(60);
    EXPECT_TRUE(isNear(arm.position(), Vec3(9)));
    // A clip listed in once ends after its 1 s, yet its last pose stays on the arm.
    EXPECT_FALSE(animator.isPlaying("rest"));
    EXPECT_THROW(animator.play("dance"), Fault);
}

}  // namespace
}  // namespace engine
