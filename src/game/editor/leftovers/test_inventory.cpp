/*
 * Builds a strip of palette icons under one parent object and scrolls it by moving that parent.
 * While the pointer is held, drag() turns its movement into a speed and looks for a long press on
 * an icon; after the release, onFrame lets the speed die away.
 */
#include "engine/base/log.h"
#include "engine/input/input.h"
#include "engine/platform/screen.h"
#include "engine/world/world.h"
#include "game/editor/inventory.h"
#include "game/editor/tutorial_check.h"

namespace game {

/// A trial of the palette as a strip of screen pictures. It scrolls, and makes nothing.
class TestInventory : public Component {
public:
    bool inventaryPaused = false;
    float offset = 0.002f;  // fractions of the screen to the pixel

    void describe(Schema& schema) override {
        schema.field("inventaryPaused", inventaryPaused);
        schema.field("offset", offset);
    }
    void onStart() override;
    void onFrame() override;

private:
    void drag();

    Ref<Object> mainObj;
    std::vector<Ref<ScreenPicture>> Items;
    float x_initPos = 0;
    float outSpeed = 0;
    int timeCount = 0;  // frames for which the pointer has been held
    bool clicked = false;
};

ENGINE_COMPONENT(TestInventory);

void TestInventory::onStart() {
    mainObj = named("InventoryDisplay");
    const float itemWidth = 0.15f * float(screenWidth());
    for (int index = 0; index < Inventory::kButtons; ++index) {
        Object& Item = world().create("Item_" + std::to_string(index));
        Item.setPosition({0, 0.8f, 0});
        Item.setParent(mainObj.get());
        auto& picture = Item.add<ScreenPicture>();
        picture.texture = Inventory::icon(index);
        // On a screen 1000 pixels wide each icon is 150 pixels square, and the third starts at
        // 300.
        picture.inset = {itemWidth * float(index), 0, itemWidth, itemWidth};
        Items.emplace_back(picture);
    }
}

void TestInventory::onFrame() {
    if (inventaryPaused) return;
    if (input().pointerPressed()) {
        // Without this the first drag would measure from where the previous one ended, and the
        // strip would jump.
        x_initPos = input().pointer().x;
        timeCount = 0;
        clicked = false;
    }
    const bool isHeld = input().pointerHeld();
    // Held presses move nothing during the tutorial until it reaches this step. A strip already
    // gliding also stands still for as long as the press lasts.
    if (isHeld && tutorial() && TutorialCheck::HelpCount != TutorialCheck::kStartRide) return;
    if (isHeld) drag();
    mainObj->setX(std::clamp(mainObj->position().x + outSpeed, -2.0f, 0.0f));
    // The slowing comes after the move: a speed of 0.02 moves the strip by 0.02, then by 0.0178 in
    // the next frame.
    if (!isHeld) outSpeed *= 0.89f;
}

void TestInventory::drag() {
    const Vec2 pointer = input().pointer();
    const float x_current = pointer.x;
    // The difference is from the last frame, not from the press, so a pointer at rest gives a
    // speed of zero.
    const float x_diff = x_current - std::exchange(x_initPos, x_current);
    outSpeed = x_diff * offset;
    // A long press counts from the sixth held frame, if the pointer moved no more than one pixel
    // since the last. `clicked` then keeps it from being logged again until the next press.
    if (++timeCount <= 5 || std::abs(x_diff) > 1 || clicked) return;
    const auto item =
        std::ranges::find_if(Items, [&](auto& each) { return each->hitTest(pointer); });
    clicked = item != Items.end();
    if (clicked) logDebug("held {}", (*item)->object().name());
}

}  // namespace game
