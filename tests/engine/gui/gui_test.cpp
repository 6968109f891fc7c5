/*
 * Tests the two kinds of interface: pictures and texts that are objects in the world, and controls
 * that are drawn anew in each pass. A tick posts one input event, begins the input's tick and runs
 * the test's pass between beginPass and endPass, so the controls answer that event. The other
 * tests read rectangles, hits, touches or the list of painted items. Pictures measure y from the
 * bottom of the screen, painted items and controls from the top.
 */
#include "engine/gui/gui.h"

#include <fmt/format.h>
#include <glm/ext/matrix_transform.hpp>
#include <gtest/gtest.h>

#include "engine/base/assets.h"
#include "engine/gui/key_touch.h"
#include "engine/gui/screen_picture.h"
#include "engine/gui/screen_text.h"
#include "engine/platform/screen.h"
#include "engine/world/world.h"

namespace engine {
namespace {

using enum FingerEvent::Action;

struct GuiTest : testing::Test {
    Assets files{{"assets"}};
    Screen screen{2560, 1000};  // twice the authored width
    Input inputService;
    Gui guiService;
    World scene;
    // What a test draws in each tick; nothing unless it is set.
    std::function<void()> pass = [] {};
    const GuiStyle plain;

    // An empty text event stands for a tick without input.
    void tick(const InputEvent& event = TextEvent{}) {
        input().post(event);
        input().beginTick();
        gui().beginPass();
        pass();
        gui().endPass();
    }
    /// In the interface's pixels.
    void drag(const Vec2& from, const Vec2& to) {
        // Each stage gets a tick of its own, as a control has to see the press in one pass and the
        // release in a later one.
        tick(FingerEvent{Down, flipY(from)});
        tick(FingerEvent{Move, flipY(to)});
        tick(FingerEvent{Up, flipY(to)});
    }
    // x and y of the position are fractions of the screen and z is the depth. The texture is made
    // in code, so no image file is needed.
    ScreenPicture& picture(const Vec3& position, const std::string& fields) {
        Object& object = scene.create("picture");
        object.setPosition(position);
        auto& added = object.add<ScreenPicture>();
        read(parseYaml(fields, "test"), added);
        added.texture = std::make_shared<Texture>("dot", Image{1, 1, {0, 0, 0, 0}});
        return added;
    }
};

TEST_F(GuiTest, APictureIsPlacedByItsFields) {
    // The position is the point (1280, 500). inset counts in screen pixels, while size and shift
    // double with the layout: 100 x 50 becomes 200 x 100, centred and moved by 20, so x is 1280 -
    // 100 + 20 = 1200. span replaces the width with half the screen's. scale adds a quarter of the
    // screen's height, 50 + 250 = 300, half of it below: 500 - 125 = 375.
    const std::pair<const char*, Rect> cases[] = {
        {"inset: [5, 6, 100, 50]", {1285, 506, 100, 50}},
        {"{inset: [0, 0, 9, 9], size: [100, 50], pivot: 0.5, shift: [10, 0]}",
         {1200, 450, 200, 100}},
        {"{inset: [0, 0, 9, 40], span: [0.5, 0]}", {1280, 500, 1280, 40}},
        {"{inset: [0, 0, 100, 50], scale: [0, 0.25]}", {1280, 375, 100, 300}},
    };
    for (const auto& [fields, rect] : cases) {
        EXPECT_EQ(picture({0.5f, 0.5f, 0}, fields).screenRect(), rect) << fields;
    }
}

TEST_F(GuiTest, OnlyAShownPictureIsHit) {
    ScreenPicture& shown = picture({0.5f, 0.5f, 0}, "inset: [0, 0, 100, 50]");
    // The point lies inside the picture, which covers x 1280 to 1380 and y 500 to 550, so each
    // miss below comes from the picture's state.
    EXPECT_TRUE(shown.hitTest({1300, 510}));
    shown.setEnabled(false);
    EXPECT_FALSE(shown.hitTest({1300, 510}));
    shown.setEnabled(true);
    shown.object().setActive(false);
    EXPECT_FALSE(shown.hitTest({1300, 510}));
    // Faded away but enabled, as a closed panel sits.
    shown.object().setActive(true);
    shown.color.a = 0;
    EXPECT_FALSE(shown.isShown());
    EXPECT_FALSE(shown.hitTest({1300, 510}));
    // Hardly visible still counts as shown.
    shown.color.a = 0.02f;
    EXPECT_TRUE(shown.hitTest({1300, 510}));
}

TEST_F(GuiTest, PaintsWhatCanBeSeenFromBackToFront) {
    picture({0, 0, 2}, "{inset: [0, 0, 2, 9], color: [1, 1, 1, 0.25]}");
    picture({0, 0, 1}, "inset: [0, 0, 1, 9]");
    // Beyond the right edge. This picture and the next three, clear, disabled and destroyed, must
    // not be painted.
    picture({1.5f, 0, 0}, "size: 9");
    picture({0, 0, 0}, "{size: 9, color: [1, 1, 1, 0]}");
    picture({0, 0, 0}, "size: 9").setEnabled(false);
    picture({0, 0, 0}, "size: 9").object().destroy();
    scene.runDestructions();

    const auto& items = gui().paint().items();
    ASSERT_EQ(items.size(), 2u);
    // The greater z is in front and so is painted last. y is 1000 - 9 = 991, as painting counts
    // from the top.
    EXPECT_EQ(items[0].area, Rect(0, 991, 1, 9));
    EXPECT_EQ(items[0].color.a, 1);
    // An alpha of 0.25 is painted as 0.5, twice its value.
    EXPECT_EQ(items[1].color.a, 0.5f);
}

TEST_F(GuiTest, AtEqualDepthTheOneMadeLaterIsInFrontWhateverEndedBetween) {
    std::vector<ScreenPicture*> made;
    for (int width = 1; width <= 6; ++width) {
        // The width tells the pictures apart in the painted list.
        made.push_back(&picture({0, 0, 0}, fmt::format("inset: [0, 0, {}, 9]", width)));
    }
    for (const int gone : {0, 2, 3}) made[size_t(gone)]->object().destroy();
    scene.runDestructions();
    // Widths 1, 3 and 4 are gone by now; the new picture must go to the front and not into one of
    // their places.
    picture({0, 0, 0}, "inset: [0, 0, 7, 9]");

    std::vector<float> widths;
    for (const auto& item : gui().paint().items()) widths.push_back(item.area.width);
    EXPECT_EQ(widths, (std::vector<float>{2, 5, 6, 7}));
}

TEST_F(GuiTest, AHeldKeyTouchesItsControlOnlyWhileThatIsOnScreen) {
    Object& control = picture({0, 0, 0}, "inset: [0, 0, 100, 50]").object();
    control.add<KeyTouch>().keys = {Key::Up, Key::W};
    tick(KeyEvent{Key::W, true});
    // The touch is put at the middle of the control, and does not count as the pointer.
    EXPECT_EQ(input().touches().at(0).position, Vec2(50, 25));
    EXPECT_FALSE(input().pointerPressed());

    // Ten screen widths to the right. The key stays down throughout, so the touch ends and begins
    // with the control's place alone.
    control.setX(10);
    tick();
    EXPECT_EQ(input().touches().at(0).phase, TouchPhase::Ended);
    control.setX(0);
    tick();
    EXPECT_EQ(input().touches().at(0).phase, TouchPhase::Began);

    control.destroy();
    scene.runDestructions();
    // The first tick leaves room for the touch to be reported as ended; after the second it has to
    // be gone.
    tick();
    tick();
    EXPECT_TRUE(input().touches().empty());
}

TEST_F(GuiTest, AButtonActsOnceWhenPressedAndReleasedInside) {
    int acts = 0;
    pass = [&] {
        // The matrix moves the button to x 100 to 150, for drawing and for fingers alike.
        gui().matrix = glm::translate(Mat4(1), Vec3(100, 0, 0));
        acts += gui().button({0, 0, 50, 50}, "", plain);
    };
    // The first drag starts on the button and leaves it; the second starts where the button would
    // be without the matrix and ends on it. Neither is a press.
    drag({110, 10}, {200, 10});
    drag({10, 10}, {110, 10});
    EXPECT_EQ(acts, 0);
    drag({110, 10}, {140, 40});
    // A further tick, to show that the press does not act again.
    tick();
    EXPECT_EQ(acts, 1);
}

TEST_F(GuiTest, DraggingAViewScrollsItAndPressesNothing) {
    Vec2 offset{};
    int acts = 0;
    pass = [&] {
        // The content is 100 wider than the view and no higher, so the offset can reach 100 in x
        // and stays 0 in y. The caller keeps the offset and hands it back in each pass.
        offset = gui().beginScrollView({0, 0, 300, 100}, offset, {0, 0, 400, 100});
        acts += gui().button({0, 0, 500, 100}, "", plain);
        gui().endScrollView();
    };
    drag({250, 50}, {200, 60});
    EXPECT_EQ(offset, Vec2(50, 0));
    // 50 + 200 would be 250, which is held at 100.
    drag({250, 50}, {50, 50});
    EXPECT_EQ(offset, Vec2(100, 0));
    drag({350, 50}, {350, 50});  // on the button, but beyond the view
    EXPECT_EQ(acts, 0);
    // A finger that slips by 3 pixels still presses; the 50 of the first drag scrolled instead.
    drag({100, 50}, {103, 50});
    EXPECT_EQ(acts, 1);
}

TEST_F(GuiTest, WhatTheLastPassDrewCoversTheScreenUntilTheNextDrawsOtherwise) {
    bool drawn = true;
    pass = [&] {
        if (!drawn) return;
        // Puts the box at x 1000 to 1050. The matrix is set back before the view, which would move
        // along with it otherwise.
        gui().matrix = glm::translate(Mat4(1), Vec3(1000, 0, 0));
        gui().box({0, 0, 50, 50}, "");
        gui().matrix = Mat4(1);
        gui().beginScrollView({0, 0, 300, 100}, {}, {0, 0, 400, 100});
        gui().button({250, 0, 100, 100}, "", plain);  // beyond the view from x 300
        gui().endScrollView();
    };
    tick();
    const std::pair<Vec2, bool> cases[] = {
        {{1010, 10}, true},  {{1060, 10}, false},  // the box, moved by the matrix
        {{150, 50}, true},   {{320, 50}, false},   // the view, but not its clipped button
        {{150, 150}, false},
    };
    for (const auto& [point, covered] : cases) {
        EXPECT_EQ(gui().covers(point), covered) << point.x << " " << point.y;
    }
    drawn = false;
    // covers() answers from the last finished pass, so it takes a tick for the empty one to count.
    tick();
    EXPECT_FALSE(gui().covers({1010, 10}));
}

TEST_F(GuiTest, TypingGoesToTheFieldOnScreenAndCountsCharacters) {
    std::string parked;
    std::string name;
    pass = [&] {
        // This field ends at x -700, off the screen, yet is still called in each pass, as a parked
        // page's would be.
        gui().textField({-900, 0, 200, 50}, parked, 4, plain);
        gui().textField({0, 0, 200, 50}, name, 4, plain);
    };
    // The backspace finds nothing to remove, the line break is dropped, and the limit of 4 leaves
    // no room for the last character.
    tick(TextEvent{"\bZo\në€😀"});
    EXPECT_EQ(name, "Zoë€");
    // Each backspace takes a whole character, though these two have 2 and 3 bytes in UTF-8.
    tick(TextEvent{"\b\b😀"});
    EXPECT_EQ(name, "Zo😀");
    EXPECT_EQ(parked, "");
}

TEST_F(GuiTest, LongInputStaysInsideItsFieldWithItsEndInView) {
    GuiStyle style;
    style.padding = {10, 0};
    std::string text;
    pass = [&] { gui().textField({100, 100, 200, 50}, text, 60, style); };
    for (const Anchor anchor : {Anchor::left, Anchor::center}) {
        style.anchor = anchor;
        for (const std::string& typed : {std::string("AB"), std::string(50, 'W')}) {
            SCOPED_TRACE(typed);
            // Set directly rather than typed; 50 letters are within the field's limit of 60 but
            // far wider than the field.
            text = typed;
            tick();
            // The field runs from x 100 to 300, and its padding of 10 on each side grows with the
            // layout.
            const float left = 100 + 10 * layoutScale();
            const float right = 300 - 10 * layoutScale();
            int texts = 0;
            for (const Canvas::Item& item : gui().paint().items()) {
                if (!std::holds_alternative<Canvas::Text>(item.content)) continue;
                ++texts;
                ASSERT_TRUE(item.clip);
                EXPECT_GE(item.clip->x, left - 0.5f);
                EXPECT_LE(item.clip->x + item.clip->width, right + 0.5f);
                EXPECT_LE(item.area.x + item.area.width, right + 0.5f);  // the end shows
                EXPECT_EQ((item.area.x < left), (typed.size() > 2));     // the start is cut off
            }
            // Without this, a pass that painted no text would skip every check above.
            EXPECT_GT(texts, 0);
        }
    }
}

TEST_F(GuiTest, TextKeepsWithinItsWidthByWrappingShrinkingOrCutting) {
    auto& label = scene.create("label").add<ScreenText>();
    label.text = "wrap these words and oneverylongwordindeed";
    const Rect whole = label.screenRect();

    label.wrapWidth = 100;
    // Widths are given in the authored layout, so 100 is 200 pixels on this screen.
    EXPECT_LE(label.screenRect().width, 200);
    EXPECT_GT(label.screenRect().height, 3 * whole.height);

    // 0 turns wrapping off, so that maxWidth works alone and shrinks the one line.
    label.wrapWidth = 0;
    label.maxWidth = 100;
    EXPECT_LE(label.screenRect().width, 200);
    EXPECT_LT(label.screenRect().height, whole.height);

    // A cut keeps the size, which a name of hundreds of letters would shrink to nothing. A text
    // that fits keeps its end.
    label.cut = true;
    label.text = "W";
    const float letter = label.screenRect().width;
    for (const int letters : {3, 4, 5, 6, 40, 400}) {
        SCOPED_TRACE(letters);
        label.text = std::string(size_t(letters), 'W');
        const Rect cut = label.screenRect();
        EXPECT_LE(cut.width, 200);
        // A cut text also has to fill its width, with less than two letters' room left over.
        EXPECT_GT(cut.width, 200 - 2 * letter);
        EXPECT_EQ(cut.height, whole.height);
    }
    label.text = "Ada";
    const Rect fits = label.screenRect();
    label.cut = false;
    // A text that fits has the same width whether it would be cut or shrunk.
    EXPECT_EQ(label.screenRect().width, fits.width);

    // With a smallest size, a text shrinks down to it and then loses its end: a code of any
    // length from another server keeps letters that can be read.
    label.smallest = 0.5f;
    label.text = std::string(400, 'W');
    const Rect smallest = label.screenRect();
    EXPECT_NEAR(smallest.height, whole.height / 2, 2);
    enum Set { atFull, shrunkToFit, cutAtSmallest };
    // 200 pixels hold 4 letters at full size. 8 fit once shrunk, and 16 are too wide even at half
    // size, so they are cut.
    for (const auto& [letters, how] :
         {std::pair{4, atFull}, {8, shrunkToFit}, {16, cutAtSmallest}, {400, cutAtSmallest}}) {
        SCOPED_TRACE(letters);
        label.text = std::string(size_t(letters), 'W');
        const Rect set = label.screenRect();
        EXPECT_LE(set.width, 200);
        // Compared as truth values, so each height has to occur in its own case and in no other.
        EXPECT_EQ(set.height == whole.height, how == atFull);
        EXPECT_EQ(set.height == smallest.height, how == cutAtSmallest);
        // filled up to its ellipsis
        if (how == cutAtSmallest) {
            EXPECT_GT(set.width, 200 - letter);
        }
    }
}

}  // namespace
}  // namespace engine
