#include <functional>

#include "engine/content/templates.h"
#include "engine/gui/screen_picture.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "game/core/editor_state.h"
#include "game/editor/editor_test.h"
#include "game/editor/inventory.h"
#include "game/editor/rt_controller.h"

namespace {

using namespace game;

class ControlsTest : public EditorTest {
protected:
    /// Lays a deck as a loaded level would, where a press at `point` meets it.
    Object& layUnder(const Vec2& point) {
        const Camera& camera = mainCamera();
        const float toFront = -camera.object().position().z - 2.3f;  // the deck's near side
        const Vec3 at = camera.screenToWorld({point, toFront});
        Object& deck = instantiate("BoxBiglThin", {.position = Vec3(at.x, at.y + 0.3f, 0)});
        deck.setName("BoxBiglThin");
        deck.setTag("Inventory");
        MainView::allobjs.emplace_back(deck);
        RTController::InventortList.emplace_back(deck);
        driver().tick();
        const auto hit = physics().raycast(camera.screenRay(point), kEndless, Triggers::Hit);
        EXPECT_TRUE(hit && hit->bodyObject == &deck) << "no deck behind " << point.x;
        return deck;
    }

    /// A finger is never quite still: a pan that the press began would show.
    void press(const Vec2& point, float seconds = 0) {
        play(fmt::format("down {} {}\nmove {} {}\nwait {}\nup\nwait 0.5", point.x, point.y,
                         point.x + 6, point.y - 4, seconds));
    }

    static Vec2 middleOf(const char* picture) {
        return named<ScreenPicture>(picture).screenRect().center();
    }
    static float scrolled() { return named<Inventory>("Palette").scrollPosition.x; }
};

// Each control is pressed with a deck laid behind it: the control acts, and the deck is neither
// picked nor moved, and the view does not pan.
TEST_F(ControlsTest, APressOnAControlIsThatControlsAlone) {
    struct Case {
        const char* control;
        std::function<Vec2()> place;
        std::function<void(const Vec2&)> use;
        std::function<bool()> acted;
        bool viewStays = true;  // in x and y
    };
    const auto tap = [this](const Vec2& at) { press(at); };
    const auto hold = [this](const Vec2& at) { press(at, 0.5f); };
    float z = 0;  // of the view before the press
    int pieces = 0;
    const Case cases[] = {
        {"a palette button", [] { return Vec2(312, 668); }, tap,
         [&] { return int(MainView::allobjs.size()) > pieces; }},
        {"the palette bar", [] { return Vec2(900, 615); },
         [this](const Vec2& at) { drag(at, at - Vec2(200, 0)); }, [] { return scrolled() > 100; }},
        {"the palette's arrow", [] { return Vec2(1252, 668); }, tap,
         [] { return scrolled() == 100; }},
        {"zooming away", [] { return middleOf("Zoomin"); }, hold, [&] { return view().z < z - 1; }},
        {"zooming near", [] { return middleOf("Zoomout"); },
         [&](const Vec2& at) {
             play("down Zoomin\nwait 1\nup");
             z = view().z;
             press(at, 0.5f);
         },
         [&] { return view().z > z + 1; }},
        {"TO FINISH", [] { return middleOf("Pointend"); }, tap, [] { return view().x > 200; },
         false},
        {"TO START", [] { return middleOf("Pointend"); },
         [this](const Vec2& at) {
             press(at);
             press(at);
         },
         [] { return view().x < 20; }, false},
        {"TEST RIDE", [] { return kTestRide; }, tap, [] { return MainView::nowinTestMode; }, false},
        {"pause", [] { return kPause; }, tap, [] { return EditortargetState::ispaused; }},
        {"CONTINUE",
         [this] {
             press(kPause);
             play("wait 1.5");
             return middleOf("Pausecontinue");
         },
         tap, [] { return !EditortargetState::ispaused; }},
        {"the bin", [] { return kBin; },
         [this](const Vec2& at) {
             make(1);
             press(at);
         },
         [&] { return int(MainView::allobjs.size()) == pieces; }},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.control);
        openEditor();
        const Vec2 at = each.place();
        Object& deck = layUnder(at);
        const Vec3 laid = deck.position();
        pieces = int(MainView::allobjs.size());
        z = view().z;
        const Vec3 before = view();
        each.use(at);
        EXPECT_TRUE(each.acted());
        EXPECT_NE(RTController::selectedObject.get(), &deck);
        EXPECT_LT(glm::distance(deck.position(), laid), 0.01f);
        if (each.viewStays) {
            EXPECT_LT(glm::distance(Vec2(view()), Vec2(before)), 0.01f);
        }
    }
}

// A control that a new piece hides is not there to press, nor is the bin while none is selected.
TEST_F(ControlsTest, WhereAHiddenControlStoodAPressDoesNothingOfIts) {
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

    tap(kSky);
    Object& behindTheBin = layUnder(kBin);
    tap(kBin);
    EXPECT_EQ(RTController::selectedObject.get(), &behindTheBin);

    // The palette hides as its button brings a piece, and a press where it stood reaches the deck.
    tap(kSky);
    make(1);
    Object& behindThePalette = layUnder({312, 668});
    tap({312, 668});
    EXPECT_EQ(RTController::selectedObject.get(), &behindThePalette);
}

// The handle is drawn nearer the camera than its piece, and must still keep under the finger.
TEST_F(ControlsTest, ADraggedHandleStaysUnderThePointer) {
    const std::pair<const char*, Vec2> cases[] = {
        {"load LevelEditor\nwait 2\ntap 630 668\nwait 0.1", {200, 250}},  // a ramp
        {"load TutorialScene\nwait 2\ntap 312 668\nwait 0.1", {700, 400}},
    };
    for (const auto& [opening, to] : cases) {
        SCOPED_TRACE(opening);
        play(opening);
        const auto handle = [] { return onScreen(named("TranslatingPlane").position()); };
        const Vec2 from = handle();
        play(fmt::format("down {} {}\nmove {} {}\nmove {} {}", from.x, from.y, (from.x + to.x) / 2,
                         (from.y + to.y) / 2, to.x, to.y));
        EXPECT_LT(glm::distance(handle(), to), 3) << handle().x << " " << handle().y;
        play("up");
        EXPECT_LT(glm::distance(onScreen(RTController::selectedObject->position()), to), 3);
    }
}

// The finish line's columns reach the sky unseen, for the rider to meet whatever his height.
TEST_F(ControlsTest, APressOnTheFinishLinePansAsOnOpenSky) {
    openEditor();
    play("tap Pointend\nwait 1");
    for (const float x : {250.0f, 252.0f, 253.0f}) {  // the line, the fireworks, the run-out
        const Vec2 from = onScreen({x, 9, 0});
        const float before = view().x;
        drag(from, from - Vec2(100, 0));
        EXPECT_GT(view().x, before + 1) << x;
    }
}

// A piece picked from the track leaves the view's buttons shown; using them keeps it in hand.
TEST_F(ControlsTest, APieceInHandStaysSelectedWhileTheViewMoves) {
    openEditor();
    Object& deck = make(0);
    put(deck, {20, kDeck});
    tap(onScreen(deck.position() + Vec3(0, -0.3f, -2.3f)));
    ASSERT_EQ(RTController::selectedObject.get(), &deck);
    play("down Zoomin\nwait 0.5\nup\ntap Pointend\nwait 1");
    EXPECT_EQ(RTController::selectedObject.get(), &deck);
    EXPECT_GT(view().x, 200);
}

}  // namespace
