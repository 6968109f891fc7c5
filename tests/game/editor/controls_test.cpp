#include "engine/render/camera.h"
#include "game/editor/editor_test.h"
#include "game/editor/rt_controller.h"

namespace {

using namespace game;

// A control that a new piece hides is not there to press.
TEST_F(EditorTest, WhereAHiddenControlStoodAPressDoesNothingOfIts) {
    openEditor();
    Object& deck = make(0);
    play("expect visible Pointend 0\nexpect visible Zoomout 0");
    const Vec3 before = view();

    play("tap Pointend\nwait 1");
    EXPECT_LT(glm::distance(view(), before), 0.01f);

    make(0);
    play("down Zoomin\nwait 1\nup");
    EXPECT_NEAR(view().z, before.z, 0.01f);
    EXPECT_TRUE(deck.active());
}

}  // namespace
