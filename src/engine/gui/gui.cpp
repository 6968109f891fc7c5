/*
 * Runs an immediate-mode interface: between beginPass() and endPass(), a call such as button() or
 * textField() reacts to input and records its drawing in one go. Only a little lasts from pass to
 * pass: press_ holds where the press began and whether it is on a button or has become a drag, and
 * focus_ marks the text being edited. take() notes occupied areas for covers() to search. paint()
 * then puts the recorded drawing between the screen elements behind and in front of it.
 */
#include "engine/gui/gui.h"

#include <glm/ext/matrix_transform.hpp>

#include "engine/base/utf8.h"
#include "engine/input/input.h"
#include "engine/world/time.h"

namespace engine {
namespace {

// Both are multiplied by layoutScale().
constexpr float kDragThreshold = 12;
constexpr float kWheelStep = 80;

constexpr float kHeldBrightness = 0.75f;

Vec2 pointer() {
    return flipY(input().pointer());
}

// Works on whole code points, so a backspace never cuts a UTF-8 sequence in half: "ab" with "\bc"
// typed becomes "ac". Other control codes below the space, and characters beyond maxLength, are
// dropped.
std::string edited(std::string_view text, std::string_view typed, int maxLength) {
    std::u32string codes = decodeUtf8(text);
    for (const char32_t code : decodeUtf8(typed)) {
        if (code == '\b' && !codes.empty()) codes.pop_back();
        if (code >= ' ' && std::ssize(codes) < maxLength) codes += code;
    }
    return encodeUtf8(codes);
}

/// The part of `area` that also lies inside `clip`, if there is one.
Rect overlap(const Rect& area, const std::optional<Rect>& clip) {
    if (!clip) return area;
    const float left = std::max(area.x, clip->x);
    const float top = std::max(area.y, clip->y);
    const float right = std::min(area.x + area.width, clip->x + clip->width);
    const float bottom = std::min(area.y + area.height, clip->y + clip->height);
    // Areas that do not meet give a size of 0, not a negative one.
    return {left, top, std::max(0.0f, right - left), std::max(0.0f, bottom - top)};
}

Rect fittedIn(const Rect& room, const Texture& texture) {
    Vec2 size(texture.width(), texture.height());
    // The smaller ratio keeps the whole picture inside: 200 x 200 in a room of 100 x 50 is scaled
    // by 0.25 to 50 x 50.
    size *= std::min(room.width / size.x, room.height / size.y);
    const Vec2 corner = room.center() - size / 2.0f;
    return {corner.x, corner.y, size.x, size.y};
}

}  // namespace

void Gui::box(const Rect& area, std::string_view text, const GuiStyle& style) {
    const Rect placed = style.placed(area);
    take(placed);
    style.drawFrame(canvas(), placed, false, color);
    style.drawText(canvas(), placed, text, color);
}

void Gui::drawTexture(const Rect& area, const TexturePtr& texture) {
    canvas().picture(texture, area, color);
}

bool Gui::button(const Rect& area, std::string_view text, const GuiStyle& style) {
    const Rect placed = style.placed(area);
    Color tint;
    const bool acts = buttonFrame(placed, style, tint);
    style.drawText(canvas(), placed, text, tint);
    return acts;
}

bool Gui::button(const Rect& area, const TexturePtr& picture, const GuiStyle& style) {
    const Rect placed = style.placed(area);
    Color tint;
    const bool acts = buttonFrame(placed, style, tint);
    if (picture) canvas().picture(picture, fittedIn(style.inner(placed), *picture), tint);
    return acts;
}

bool Gui::buttonFrame(const Rect& area, const GuiStyle& style, Color& tint) {
    take(area);
    // The press must have begun here and the pointer must be here now, so sliding off before
    // letting go does not act.
    const bool under = hits(area, press_.start) && hits(area, pointer());
    if (under && input().pointerPressed()) press_.onButton = true;
    // press_.start outlives the release, so `under` alone would also hold while the pointer merely
    // hovers. onButton tells that the press is still on.
    const bool held = under && press_.onButton;
    const bool acts = held && input().pointerReleased();
    if (acts) press_.onButton = false;

    const float shade = held && !style.activeBackground ? kHeldBrightness : 1;
    tint = {color.r * shade, color.g * shade, color.b * shade, color.a};
    style.drawFrame(canvas(), area, held, tint);
    return acts;
}

void Gui::textField(const Rect& area, std::string& text, int maxLength, const GuiStyle& style) {
    const Rect placed = style.placed(area);
    // A field that is not shown never sets focusShown_, so if it had the focus, endPass() takes it
    // away.
    if (!canvas().shows(placed)) return;
    take(placed);
    // The focus is known by the address of the caller's string, which must therefore stay the same
    // from pass to pass. With no focus set, the first field shown takes it.
    if (!focus_ || (input().pointerPressed() && hits(placed, pointer()))) focus_ = &text;
    const bool focused = focus_ == &text;
    focusShown_ |= focused;
    if (focused && !input().typed().empty()) text = edited(text, input().typed(), maxLength);

    style.drawFrame(canvas(), placed, focused, color);
    // Long input stays inside the frame: it is clipped to the frame's inside, and slides left to
    // keep its end, where the caret is, in view.
    const Rect room = style.inner(placed);
    const Rect line =
        style.measure(text.empty() ? style.placeholder : text, style.textPoint(placed));
    const float caretWidth = std::max(1.0f, std::round(2 * layoutScale()));
    // With text from 20 that is 190 wide, a caret of 2 and a room that ends at 200, the overflow
    // is 12, and the text slides left by that much.
    const float overflow = line.x + line.width + caretWidth - (room.x + room.width);
    const float slide = text.empty() ? 0 : std::max(0.0f, overflow);
    const std::optional<Rect> around = recorded_.clip;
    // Clips are in screen coordinates, hence onScreen(). Overlapping with the clip around it keeps
    // a field inside its scroll view.
    recorded_.clip =
        overlap(canvas().onScreen({room.x, placed.y, room.width, placed.height}), around);
    if (text.empty()) {
        style.drawText(canvas(), placed, style.placeholder, color.withAlpha(color.a * 0.35f));
    }
    style.drawText(canvas(), {placed.x - slide, placed.y, placed.width, placed.height}, text,
                   color);
    // Outside that clip: before an empty field's prompt, the caret stands in the padding.
    recorded_.clip = around;

    // Lit for the first two thirds of each second of game time: at 60 ticks a second, for ticks 0
    // to 39.
    const bool caretLit = gameClock().ticks() % kTicksPerSecond < kTicksPerSecond * 2 / 3;
    if (!focused || !caretLit) return;
    const float x = text.empty() ? line.x - 2 * caretWidth : line.x + line.width + caretWidth / 2;
    canvas().fill({x - slide, line.y + line.height * 0.1f, caretWidth, line.height * 0.8f},
                  style.textColor.withAlpha(color.a));
}

Vec2 Gui::beginScrollView(const Rect& view, Vec2 offset, const Rect& content) {
    // Views do not nest: an open one is closed first, so `view` is not shifted or clipped by it.
    endScrollView();
    // How far the content can move: 300 high in a view of 200 gives 100, and content that fits
    // gives 0.
    const Vec2 range =
        glm::max(Vec2(content.width - view.width, content.height - view.height), 0.0f);
    const Vec2 movable = glm::sign(range);
    if (input().pointerHeld() && hits(view, press_.start)) {
        // Only axes that can scroll count, so a sideways slip over a vertical list does not start
        // a drag.
        const float travel = glm::length((pointer() - press_.start) * movable);
        if (travel > kDragThreshold * layoutScale()) press_.dragging = true;
        if (press_.dragging) {
            // The drag takes the press away from its button, so letting go after scrolling does
            // not click.
            press_.onButton = false;
            offset -= pointer() - press_.previous;
        }
    }
    if (hits(view, pointer())) offset -= input().wheel() * kWheelStep * layoutScale();
    // Also pulls the offset back when the content has shrunk since the last pass.
    offset = glm::clamp(offset, Vec2(0), range);

    // Must come before the clip and scroll_ change, because take() uses both and the view itself
    // does not scroll.
    take(view);
    recorded_.clip = canvas().onScreen(view);
    // With content at (0, 0), a view at (20, 50) and an offset of (0, 30), this is (20, 20), which
    // puts content point (0, 30) at the view's corner.
    scroll_ = Vec2(view.x - content.x, view.y - content.y) - offset;
    return offset;
}

void Gui::endScrollView() {
    recorded_.clip.reset();
    scroll_ = {};
}

bool Gui::covers(const Vec2& point) const {
    return std::ranges::any_of(taken_, [&](const Taken& taken) {
        return taken.area.contains(point) && (!taken.clip || taken.clip->contains(point));
    });
}

void Gui::take(const Rect& area) {
    taken_.push_back({canvas().onScreen(area), recorded_.clip});
}

void Gui::beginPass() {
    recorded_.clear();
    taken_.clear();
    focusShown_ = false;
    if (input().pointerPressed()) press_ = {.start = pointer(), .previous = pointer()};
    const auto& touches = input().touches();
    // Once the list no longer starts with finger 0, or that touch is cancelled, the button lets go
    // without acting.
    if (touches.empty() || touches[0].fingerId != 0 || touches[0].phase == TouchPhase::Cancelled) {
        press_.onButton = false;
    }
}

void Gui::endPass() {
    endScrollView();
    // Callers may change these during a pass, so each is put back for the next one.
    skin = nullptr;
    color = kWhite;
    matrix = Mat4(1);
    press_.previous = pointer();
    // The field with the focus was not drawn in this pass, so the pointer to its text is dropped.
    if (!focusShown_) focus_ = nullptr;
}

const Canvas& Gui::paint() {
    const auto depth = [](const ScreenElement* element) {
        return std::pair(element->object().position().z, element->isText());
    };
    std::vector<const ScreenElement*> shown;
    for (const auto& [made, element] : elements_) {
        if (element->running()) shown.push_back(element);
    }
    // Sorts by z, with text after other elements at the same z; the stable sort keeps the order of
    // elements_ among equals.
    std::ranges::stable_sort(shown, {}, depth);
    // Everything at exactly kInterfaceDepth, text included, still falls behind the interface; only
    // a greater z goes in front.
    const auto front = std::ranges::upper_bound(shown, std::pair(kInterfaceDepth, true), {}, depth);

    painted_.clear();
    const auto draw = [this](const ScreenElement* element) { element->draw(painted_); };
    std::for_each(shown.begin(), front, draw);
    painted_.append(recorded_);
    std::for_each(front, shown.end(), draw);
    return painted_;
}

Canvas& Gui::canvas() {
    // Set anew on each call, so drawing has to go through canvas() to follow changes to `matrix`
    // and scroll_.
    recorded_.matrix = glm::translate(matrix, Vec3(scroll_, 0));
    return recorded_;
}

bool Gui::hits(const Rect& area, const Vec2& point) {
    if (recorded_.clip && !recorded_.clip->contains(point)) return false;
    // The clip is compared with the point on the screen, but `area` is in local coordinates, so
    // the point is taken back through the inverse matrix.
    return area.contains(transformPoint(glm::inverse(canvas().matrix), Vec3(point, 0)));
}

}  // namespace engine
