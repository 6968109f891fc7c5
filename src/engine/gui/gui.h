#pragma once

#include <cstdint>
#include <map>

#include "engine/base/service.h"
#include "engine/gui/screen_element.h"
#include "engine/gui/style.h"

namespace engine {

/// The immediate-mode interface, for use in Component::onInterface. Its rectangles are pixels from
/// the TOP left. The pass runs once a tick: each call takes its input and records its drawing.
class Gui : public Service<Gui> {
public:
    /// Screen pictures and texts with a larger z than this show over the interface.
    static constexpr float kInterfaceDepth = 10000;

    // These hold for the calls that follow, those of later components too (see GuiScope), until the
    // pass ends.
    const GuiSkin* skin = nullptr;  // null for a plain one
    Color color = kWhite;           // multiplies what is drawn; opaque at alpha 1
    Mat4 matrix{1};

    void box(const Rect& area, std::string_view text, const GuiStyle& style);
    void box(const Rect& area, std::string_view text) { box(area, text, styles().box); }
    void label(const Rect& area, std::string_view text, const GuiStyle& style) {
        box(area, text, style);
    }
    void label(const Rect& area, std::string_view text) { box(area, text, styles().label); }
    void drawTexture(const Rect& area, const TexturePtr& texture);

    /// True when a press on it is released on it, unless that press has dragged a scroll view.
    bool button(const Rect& area, std::string_view text, const GuiStyle& style);
    bool button(const Rect& area, std::string_view text) {
        return button(area, text, styles().button);
    }
    /// Shows a picture as large as fits without changing its shape.
    bool button(const Rect& area, const TexturePtr& picture, const GuiStyle& style);

    /// One line, edited in place at its end; `maxLength` counts characters. The field is known by
    /// the address of `text`. It takes the focus at a press, or when no other on screen has it.
    /// Text too long for it is cut off at its inside, with the end in view.
    void textField(const Rect& area, std::string& text, int maxLength, const GuiStyle& style);

    /// Until endScrollView, calls are in the coordinates of `content` and are clipped to `view`.
    /// Gives the offset after dragging and the wheel, kept within the content. Views do not nest.
    Vec2 beginScrollView(const Rect& view, Vec2 offset, const Rect& content);
    void endScrollView();

    /// Whether the last pass put a box, button, field or scroll view under a point, in pixels from
    /// the top left: a press there is the interface's, not the scene's behind it.
    bool covers(const Vec2& point) const;

    void beginPass();
    void endPass();
    /// Screen pictures and texts, with the interface as the last pass recorded it.
    const Canvas& paint();

private:
    friend class ScreenElement;

    /// The pointer's present or last press, in pixels from the top left.
    struct Press {
        Vec2 start{};
        Vec2 previous{};        // where it was in the last pass
        bool onButton = false;  // cleared once a button has acted or it has become a drag
        bool dragging = false;
    };

    const GuiSkin& styles() const { return skin ? *skin : plainSkin_; }
    /// The recording, with its matrix up to date.
    Canvas& canvas();
    /// Whether a point of the screen is on an area, under the present matrix and clip.
    bool hits(const Rect& area, const Vec2& point);
    /// Notes that an area of the present matrix and clip is the interface's.
    void take(const Rect& area);
    /// Takes a button's input and draws its frame. `tint` is the colour for what goes on it.
    bool buttonFrame(const Rect& area, const GuiStyle& style, Color& tint);

    GuiSkin plainSkin_;
    Vec2 scroll_{};  // from the open view's content to the coordinates around it
    Press press_;
    const std::string* focus_ = nullptr;  // only compared
    bool focusShown_ = false;
    Canvas recorded_;
    Canvas painted_;
    /// By the order in which they were made, which breaks ties of depth. A map, not a list: a
    /// scene of many thousands of elements would take each one's end as long as all the rest.
    std::map<uint64_t, const ScreenElement*> elements_;
    uint64_t elementsMade_ = 0;
    struct Taken {
        Rect area;  // on the screen
        std::optional<Rect> clip;
    };
    std::vector<Taken> taken_;  // by this pass, or the last one until the next begins
};

inline Gui& gui() {
    return Gui::current();
}

/// Puts the interface's skin, colour and matrix back at the end of a block.
class GuiScope {
public:
    GuiScope() = default;
    GuiScope(const GuiScope&) = delete;
    GuiScope& operator=(const GuiScope&) = delete;
    ~GuiScope() {
        gui().skin = skin_;
        gui().color = color_;
        gui().matrix = matrix_;
    }

private:
    const GuiSkin* skin_ = gui().skin;
    Color color_ = gui().color;
    Mat4 matrix_ = gui().matrix;
};

}  // namespace engine
