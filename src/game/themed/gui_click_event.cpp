/*
 * Turns touches into a light, a click sound and a button's action. onEnable gathers the pictures,
 * onStart sizes them, and onFrame sends each landing finger to SetSelectedTexture and each lifting
 * one through CheckClick to ClickEventManager. Both go through isHit over the same list, whose
 * order decides which of two overlapping pictures gets the click.
 */
#include "game/themed/gui_click_event.h"

#include "engine/input/input.h"
#include "engine/platform/screen.h"
#include "engine/world/world.h"
#include "game/themed/click_event_manager.h"

namespace game::themed {
namespace {

bool isHit(const Ref<ScreenPicture>& picture, const Vec2& point) {
    if (!picture || !picture->enabled()) return false;
    const Object& object = picture->object();
    if (object.tag() == "BG" || object.tag() == "Blood") return false;
    // The parent's state is tested at each touch, so hiding a panel takes the pictures directly
    // under it out of play without changing the list.
    return (!object.parent() || object.parent()->active()) && picture->hitTest(point);
}

void layOver(ScreenPicture& light, const ScreenPicture& button) {
    light.inset = button.inset;
    light.size = button.size;
    light.span = button.span;
    light.pivot = button.pivot;
    light.shift = button.shift;
    // The light may be in the list itself if it was active when the list was made. It must not
    // become its own parent.
    if (&light == &button) return;
    light.object().setParent(&button.object());
    light.object().setLocalPosition({0, 0, 10});
}

}  // namespace

ENGINE_COMPONENT(GUIClickEvent);

void GUIClickEvent::describe(Schema& schema) {
    schema.field("_selectedTexture", _selectedTexture);
    schema.field("_audioSource", _audioSource);
    schema.field("GUIPageWidth", GUIPageWidth);
    schema.field("GUIPageHeight", GUIPageHeight);
}

void GUIClickEvent::onEnable() {
    for (const auto& object : world().objects()) {
        auto* picture = object->active() ? object->find<ScreenPicture>() : nullptr;
        if (picture) _textures.emplace_back(picture);
    }
}

void GUIClickEvent::onStart() {
    for (const auto& picture : _textures) {
        if (!picture || !picture->texture) continue;
        // A texture 128 wide on a page of 1280 becomes 128 / 1280 * 1920 = 192 pixels on a screen
        // 1920 wide. Width and height scale separately, so a screen of another shape stretches the
        // picture.
        picture->inset = {0, 0, picture->texture->width() / GUIPageWidth * screenWidth(),
                          picture->texture->height() / GUIPageHeight * screenHeight()};
    }
    unlight();
}

void GUIClickEvent::onFrame() {
    // A copy: a button may switch off a control, and with it the touch of its key.
    const std::vector<Touch> touches = input().touches();
    // Landings go before lifts, so when one finger lands in the frame in which another lifts, the
    // light is off afterwards.
    for (const Touch& touch : touches) {
        if (touch.phase == TouchPhase::Began) SetSelectedTexture(touch.position);
    }
    for (const Touch& touch : touches) {
        if (touch.phase != TouchPhase::Ended) continue;
        // The light goes out before the search: it lies over the button, and while enabled it
        // could be hit first and give its own name.
        unlight();
        ClickEventManager::CheckGUIClick(CheckClick(touch.position));
    }
}

void GUIClickEvent::SetSelectedTexture(const Vec2& point) {
    for (const auto& picture : _textures) {
        if (!isHit(picture, point)) continue;
        if (picture->object().tag() != "DontSelect") _selectedTexture->setEnabled(true);
        layOver(*_selectedTexture, *picture);
        if (!_audioSource->isPlaying()) _audioSource->play();
    }
}

std::string GUIClickEvent::CheckClick(const Vec2& point) const {
    for (const auto& picture : _textures) {
        if (isHit(picture, point)) return picture->object().name();
    }
    return {};
}

void GUIClickEvent::unlight() const {
    if (_selectedTexture) _selectedTexture->setEnabled(false);
}

}  // namespace game::themed
