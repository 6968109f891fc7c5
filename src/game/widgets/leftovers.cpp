/*
 * Holds small components that work independently of each other, each driven by its own start,
 * frame or interface call. The largest is a strip of chapter icons: it builds its icons and locks
 * at the start, then turns pointer movement into a speed that moves the whole page and dies away
 * after release. The others start a slide, draw a label or a button, or tidy a string.
 */
#include "engine/base/log.h"
#include "engine/gui/gui.h"
#include "engine/gui/screen_picture.h"
#include "engine/input/input.h"
#include "engine/platform/screen.h"
#include "engine/platform/store.h"
#include "game/core/slides.h"

// Screens and test scripts that neither game uses. A scene may carry them.
namespace game {

/// A strip of sixteen chapter icons with locks, to drag and fling. A tap leads nowhere.
class Chapterselection : public Component {
public:
    static constexpr int kChapters = 16;
    // Bit n - 1 is set while chapter n is locked. Flipping a lone lowest bit leaves chapter 1 open
    // and the other fifteen locked.
    static inline std::bitset<kChapters> locks = std::bitset<kChapters>(1).flip();

    Ref<Object> sliderpage;
    bool directclick = false;  // the press is still a tap
    std::string clickedon;     // the icon under the press

    void describe(Schema& schema) override {
        schema.field("sliderpage", sliderpage);
        schema.method("hideUnnecessary", [this] { hideUnnecessary(); });
    }

    void onStart() override {
        const int open = store().getInt("archerylocks");
        // A stored 3 shifts three zeros in from below, which opens chapters 1 to 3, and 16 opens
        // them all. A value outside the range keeps the present locks; 0 would otherwise lock
        // chapter 1 as well.
        if (open >= 1 && open <= kChapters) locks = locks.set() << open;
        input().setMultiTouch(false);
        for (int n = 1; n <= kChapters; ++n) {
            // Icons stand 0.2 apart, with those from the third on moved 0.01 to the left: 0.1,
            // 0.3, 0.49, 0.69 and so on.
            const float x = 0.2f * float(n) - (n < 3 ? 0.1f : 0.11f);
            Object& icon = place("icon", n, {0.2f, 0.2f}, {x, 0.29f, 0.1f}, *sliderpage);
            icons_.emplace_back(icon);
            if (n == 1) continue;
            place("lock", n, {0.08f, 0.12f}, {0.1f, 0, 0.2f}, icon).setActive(locks[n - 1]);
        }
    }

    void onFrame() override {
        const Vec2 pointer = input().pointer();
        if (mousedown) {
            // The exchange stores the new x as it hands back the old one, so diff is the movement
            // since the last frame. Fifty pixels give a speed of 0.05.
            const float diff = pointer.x - std::exchange(inix, pointer.x);
            outspeed = diff * 0.001f;
            if (std::abs(diff) > 5) directclick = false;
        } else {
            // The speed from the last dragged frame lives on after release and falls to about a
            // third in ten frames.
            outspeed *= 0.9f;
        }
        sliderpage->setX(std::clamp(sliderpage->position().x + outspeed, -2.38f, -0.013f));

        if (input().pointerReleased()) {
            mousedown = directclick = false;
            clickedon = "none";
        }
        if (input().pointerPressed()) notePress(pointer);
    }

    void hideUnnecessary() {
        for (size_t i = 0; i < 12; ++i) {
            // Only the first twelve icons are looked at. The checked access throws if onStart has
            // not yet filled the list.
            const float x = icons_.at(i)->position().x;
            icons_[i]->setActive(x >= (i < 8 ? -0.2f : 0) && x <= 1);
        }
    }

private:
    /// `size` is in widths of the screen.
    static Object& place(const char* kind, int n, Vec2 size, const Vec3& position, Object& parent) {
        Object& piece = named(kind + std::to_string(n));
        // Both sides scale with the width, so 0.2 by 0.2 stays square: 200 by 200 pixels on a
        // screen 1000 wide.
        size *= screenWidth();
        piece.get<ScreenPicture>().inset = {0, 0, size.x, size.y};
        piece.setPosition(position);
        piece.setParent(&parent);
        return piece;
    }

    void notePress(const Vec2& pointer) {
        const float height = pointer.y / float(screenHeight());
        // Only a press between 20 and 75 percent of the height can drag the strip. The icons are
        // tested regardless of this band, and where two overlap the later one gives its name to
        // clickedon.
        mousedown = height > 0.2f && height < 0.75f;
        inix = pointer.x;
        for (const Ref<Object>& icon : icons_) {
            if (!icon->get<ScreenPicture>().hitTest(pointer)) continue;
            directclick = true;
            clickedon = icon->name();
        }
    }

    std::vector<Ref<Object>> icons_;
    bool mousedown = false;
    float inix = 0;
    float outspeed = 0;  // screen widths per frame
};
ENGINE_COMPONENT(Chapterselection);

class UserlvlBtns : public Component {
public:
    bool _boolean = false;

    void describe(Schema& schema) override {
        schema.method("booleanFalse", [this] { _boolean = false; });
    }
    void onStart() override {
        slide("Group2", {.alpha = 0, .time = 0.5f, .delay = 0.01f, .ease = Ease::easeInExpo});
    }
    void onFrame() override {
        if (input().pointerPressed()) BtnClicksdown();
    }
    void BtnClicksdown() {}
};
ENGINE_COMPONENT(UserlvlBtns);

/// Shows a fixed time.
class TimerScript : public Component {
public:
    int displayMinutes = 0;
    int displaySeconds = 0;
    FontPtr myFont;
    // The screen's width over these gives the label's place.
    float Xval = 2;
    float Yval = 48;
    std::string text;

    void describe(Schema& schema) override {
        schema.field("displayMinutes", displayMinutes);
        schema.field("displaySeconds", displaySeconds);
        schema.field("myFont", myFont);
        schema.field("Xval", Xval);
        schema.field("Yval", Yval);
    }
    void onInterface() override {
        const int width = screenWidth();
        GuiStyle myStyle;
        myStyle.font = myFont;
        myStyle.textColor = {1, 0.92f, 0.016f};
        myStyle.fontSize = width / 30;
        // Built anew at each interface call, so changed fields show at the next one. 5 and 7 give
        // "05:07".
        text = fmt::format("{:02}:{:02}", displayMinutes, displaySeconds);
        // With the default divisors a screen 960 wide puts the label's corner at 480, 20, with a
        // font size of 32.
        gui().label({width / Xval, width / Yval, width / 3.5, width / 3.5}, text, myStyle);
    }
};
ENGINE_COMPONENT(TimerScript);

class TestUI : public Component {
public:
    Ref<ScreenPicture> _oBJECT;

    void describe(Schema& schema) override { schema.field("_oBJECT", _oBJECT); }
    void onStart() override { slide(_oBJECT, {.x = 0.03f, .y = 1, .time = 0.5f}); }
};
ENGINE_COMPONENT(TestUI);

class selectingWorld : public Component {
public:
    TexturePtr btnTexture;

    void describe(Schema& schema) override { schema.field("btnTexture", btnTexture); }
    void onInterface() override { gui().button({10, 70, 50, 30}, btnTexture, GuiStyle()); }
};
ENGINE_COMPONENT(selectingWorld);

class trimspace : public Component {
public:
    std::string Str1 = "I am legend";

    void describe(Schema& schema) override { schema.field("Str1", Str1); }
    void onStart() override {
        std::erase(Str1, chartrim);
        logDebug("{}", Str1);
    }

private:
    static constexpr char chartrim = ' ';
};
ENGINE_COMPONENT(trimspace);

}  // namespace game
