/*
 * Runs a showroom in which the player turns an item by dragging, steps to its neighbours, and buys
 * or chooses it. A step goes from spin through swap and settle to CompletedRotation, linked by
 * delayed calls and tween completions that use the names in describe. canPress and canRotate stay
 * false along that chain, which keeps out a second step and stops onFrame from turning the
 * turntable against the tweens. Ownership, prices and the choice are read through Stock, so they
 * are shared with the rest of the game.
 */
#include "game/themed/screens/showroom.h"

#include "engine/input/input.h"
#include "engine/platform/screen.h"
#include "game/themed/progress.h"

namespace game::themed {
namespace {

constexpr float kFront = 180;
constexpr float kDegreesPerPixel = 6;
// The scenes put their stands here.
constexpr Vec3 kBikeEffectAt{-0.33f, 1.16f, -11};
constexpr Vec3 kRiderEffectAt{0, 1.88f, -6};

}  // namespace

ENGINE_COMPONENT(RotateObjectByUser);

void RotateObjectByUser::describe(Schema& schema) {
    schema.field("bike", bike);
    schema.field("_items", _items);
    schema.field("_names", _names);
    schema.field("_powerBars", _powerBars);
    schema.field("_next", _next);
    schema.field("_prev", _prev);
    schema.field("_buyItem", _buyItem);
    schema.field("_select", _select);
    schema.field("_selectSymbol", _selectSymbol);
    schema.field("_lockSymbol", _lockSymbol);
    schema.field("_itemCost", _itemCost);
    schema.field("_coinText", _coinText);
    schema.field("_particleEffect", _particleEffect);
    schema.method("After", [this] { swap(1); });
    schema.method("After1", [this] { swap(-1); });
    schema.method("CompletedRight", [this] { settle(); });
    schema.method("CompletedLeft", [this] { settle(); });
    schema.method("CompletedRotation", [this] { CompletedRotation(); });
}

void RotateObjectByUser::onEnable() {
    if (!_rotatingObj) _rotatingObj = this;
}

void RotateObjectByUser::onStart() {
    _purchase = object().get<PurchaseItem>();
    _parentToRotateByUser = object().children().at(0);
    startRot = _temp = _parentToRotateByUser->rotation();
    // Both buttons must be attached before show is called, as it slides them relative to the place
    // remembered here. The first item has nothing before it, so the previous button goes away at
    // once.
    next_.attach(*_next, 1);
    previous_.attach(*_prev, -1);
    previous_.show(false);
    _itemCost->fontSize = screenWidth() / 40;
    _coinText->fontSize = screenWidth() / 62;
    showItem();
}

void RotateObjectByUser::onFrame() {
    for (const Touch& touch : input().touches()) {
        if (touch.phase != TouchPhase::Began && touch.phase != TouchPhase::Moved) continue;
        // Six degrees a pixel make a drag of 60 pixels a full turn. Drags are gathered even while
        // an item changes, but CompletedRotation discards those.
        _temp *= turnAbout(-kUp, kDegreesPerPixel * touch.delta.x);
    }
    if (!canRotate) return;
    Object& turntable = *_parentToRotateByUser;
    // Covers part of the remaining way each frame, about a sixth at 60 frames a second, so the
    // turntable eases after the finger.
    turntable.setRotation(blend(turntable.rotation(), _temp, 10 * frameTime()));
}

void RotateObjectByUser::spin(int step) {
    const int coming = itemNumber + step;
    if (!canPress || coming < 0 || coming > lastItem()) return;
    canPress = canRotate = false;
    // A button with nothing more to lead to leaves as the spin begins; the opposite one returns
    // only in swap.
    if (coming == 0) previous_.show(false);
    if (coming == lastItem()) next_.show(false);
    instantiate(_particleEffect, {bike ? kBikeEffectAt : kRiderEffectAt, kNoRotation});
    rotateBy(object(), {.y = 720 * float(step),
                        .ease = Ease::linear,
                        .onComplete = step > 0 ? "CompletedRight" : "CompletedLeft"});
    callLater(step > 0 ? "After" : "After1", 0.5f);
}

// Once a step is made there is an item on the side it came from, so that side's button returns:
// going from item 0 to 1 brings back the previous button.
void RotateObjectByUser::swap(int step) {
    itemNumber += step;
    (step > 0 ? previous_ : next_).show(true);
    if (step < 0) _parentToRotateByUser->setAngles({0, kFront, 0});
    showItem();
}

void RotateObjectByUser::settle() {
    const float yaw = _parentToRotateByUser->angles().y;
    // Turns forward to the front from any yaw between 0 and 360: from 90 it adds 90, from 270 it
    // adds 270 and ends at 540, which is 180 again. A yaw of exactly 180, as swap sets on a step
    // back, gets a whole turn. The tween runs on the turntable, but its completion must reach this
    // component's object.
    rotateBy(*_parentToRotateByUser, {.y = kFront - yaw + (yaw < kFront ? 0 : 360),
                                      .time = 0.5f,
                                      .onComplete = "CompletedRotation",
                                      .onCompleteTarget = object()});
}

void RotateObjectByUser::CompletedRotation() {
    // Resets the drag target before onFrame may turn again, or the turntable would swing off
    // towards drags made during the change.
    _temp = startRot;
    canPress = canRotate = true;
}

void RotateObjectByUser::Selected() {
    Stock::of(bike).chosen = itemNumber;
    CheckUnlockStatus();
}

void RotateObjectByUser::Buy() {
    _purchase->BuyItem(itemNumber, bike);
    // Refreshes the buttons and the purse whether or not the sale went through.
    CheckUnlockStatus();
}

void RotateObjectByUser::showItem() const {
    for (const auto* objects : {&_items, &_names, &_powerBars}) {
        // _names and _powerBars must be at least as long as _items, which sets the count.
        for (int n = 0; n <= lastItem(); ++n) objects->at(n)->setActive(n == itemNumber);
    }
    CheckUnlockStatus();
}

// Must run after any change of item, ownership, choice or purse, for nothing else updates these
// buttons and texts.
void RotateObjectByUser::CheckUnlockStatus() const {
    const Stock stock = Stock::of(bike);
    const bool owned = stock.owned.at(itemNumber) != 0;
    _select->setEnabled(owned);
    _buyItem->setEnabled(!owned);
    _lockSymbol->setActive(!owned);
    _itemCost->setEnabled(!owned);
    _itemCost->text = std::to_string(stock.prices.at(itemNumber));
    _selectSymbol->setEnabled(itemNumber == stock.chosen);
    _coinText->text = std::to_string(totalCoins());
}

}  // namespace game::themed
