#pragma once

#include "engine/gui/lettering.h"

namespace engine {

/// The look of a control of the immediate-mode interface. A new one draws no frame, and white text
/// from the top left. In a scene, `base: NAME` (or the name alone) starts from styles/NAME.yaml.
struct GuiStyle : Lettering {
    Color textColor = kWhite;
    std::optional<Color> valueColor;  // of the right column; by default textColor
    TexturePtr background;
    TexturePtr activeBackground;  // held or focused; without one, a held button is darkened
    Color fill{0, 0, 0, 0};       // plain colour under the background
    /// Sets what stands before a run of three or more blanks left, and the rest right.
    bool columns = false;
    std::string placeholder;  // shown faintly in an empty text field

    /// The rim of the background that is not stretched, in the texture's pixels.
    float border = 0;
    // These are multiplied by layoutScale().
    float borderScale = 1;  // drawn pixels to one of the rim's
    Vec2 padding{};         // between frame and text, or a button's picture
    Vec2 shift{};           // moves the control from where code puts it, y down
    Vec2 fixedSize{};       // a side that is not 0 overrides the one that code gives

    void describe(Schema& schema);

    /// Where the control really is, after `shift` and `fixedSize`.
    Rect placed(const Rect& area) const;
    Rect inner(const Rect& area) const;
    Vec2 textPoint(const Rect& area) const;
    void drawFrame(Canvas& canvas, const Rect& area, bool active, const Color& tint) const;
    void drawText(Canvas& canvas, const Rect& area, std::string_view text, const Color& tint) const;
};

/// The styles of controls that are given none.
struct GuiSkin {
    GuiStyle box;
    GuiStyle button;
    GuiStyle label;
    GuiStyle textField;

    GuiSkin();
    void describe(Schema& schema);
};

}  // namespace engine
