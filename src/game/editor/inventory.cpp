/*
 * Draws the palette and turns a press on it into a piece that is placed and selected. The pressed
 * button's name goes into `Tempstr`, checkButtonsClick matches it to a piece, and creatObject
 * makes that piece, lists it and gives it to the controller. Selecting it hides the bar until the
 * selection ends. `InventoryMoving` is cleared in a frame that has a touch, and set again by a
 * drag near the bar, a scroll button or a piece button.
 */
#include "game/editor/inventory.h"

#include <fmt/core.h>

#include "engine/content/templates.h"
#include "engine/gui/gui.h"
#include "engine/input/input.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "game/core/buttons.h"
#include "game/editor/leveleditorsound.h"
#include "game/editor/main_view.h"
#include "game/editor/rt_camera_controller.h"
#include "game/editor/rt_controller.h"
#include "game/editor/tutorial_check.h"
#include "levelformat/piece_names.h"

namespace game {
namespace {

constexpr float kReach = 12;  // metres along the pointer's ray at which a piece appears

// These are pixels of a screen 1280 wide.
constexpr float kArrowRoom = 54;  // at each end of the bar
constexpr float kViewHeight = 120;
constexpr float kScrollStep = 100;

std::string buttonName(int button) {
    return "button" + std::to_string(button);
}

// The divisions of the width are whole-number ones. At 1280 wide, buttons are 85 pixels square and
// 106 apart, so button 2 starts at 58 + 212 = 270.
Rect buttonArea(int button) {
    const int width = screenWidth();
    return {width / 22 + width / 12 * button, 10 * layoutScale(), width / 15, width / 15};
}

}  // namespace

ENGINE_COMPONENT(Inventory);

TexturePtr Inventory::icon(int button) {
    const std::string_view piece = levelformat::kPieceNames.at(button);
    // The booster's picture is filed under a different name from the piece, and the others share
    // theirs.
    return loadTexture("Inventory/" + std::string(piece == "Booster" ? "rocket" : piece));
}

void Inventory::describe(Schema& schema) {
    schema.field("pieceCount", pieceCount);
    schema.field("bg", bg);
    schema.field("nextbtnStyle", nextbtnStyle);
    schema.field("prevbtnStyle", prevbtnStyle);
}

void Inventory::onStart() {
    for (int button = 0; button < kButtons; ++button) gSty[button].background = icon(button);
}

size_t Inventory::piecesPlaced() {
    // Counts only the entries that still refer to an object, so the list's size may be larger than
    // the result.
    return size_t(std::ranges::count_if(MainView::allobjs,
                                        [](const Ref<Object>& piece) { return bool(piece); }));
}

// The scroll view follows the drag by itself.
void Inventory::onFrame() {
    showPieceCount();
    // Without a touch, `InventoryMoving` keeps its last value.
    if (input().touches().empty()) return;
    const Touch& touch = input().touches().front();
    InventoryMoving = false;
    // Catches drags in the top part of the screen, where the bar lies: above about 554 on a screen
    // 720 high.
    if (touch.phase == TouchPhase::Moved && touch.position.y > screenHeight() / 1.3) holdCamera();
}

void Inventory::holdCamera() {
    InventoryMoving = true;
    RTCameraController::me->cameraSliderOnn(false);
}

void Inventory::onInterface() {
    // Hidden while a piece is in hand, decided before it is drawn: what this pass draws covers
    // the screen for the presses of the next frame.
    if (IsTestingModeEnabled || RTController::selectedObject) return;
    const int width = screenWidth();
    const float scale = layoutScale();
    gui().box({10 * scale, 0, width - width / 35, screenHeight() / 6.8}, "", bg);

    const float margin = kArrowRoom * scale;
    const Rect view{margin, 0, width - 2 * margin, kViewHeight * scale};
    const Rect last = buttonArea(kButtons - 1);
    // The content starts at the view's left edge and ends 4 scaled pixels past the last button. At
    // 1280 wide and a scale of 1 it is 2072 + 85 + 4 - 54 = 2107 wide against a view of 1172,
    // which leaves a scroll range of 935.
    const Rect content{margin, 0, last.x + last.width + 4 * scale - margin, view.height};
    scrollPosition = gui().beginScrollView(view, scrollPosition, content);
    for (int button = 0; button < kButtons; ++button) {
        if (!gui().button(buttonArea(button), "", gSty[button])) continue;
        Tempstr = buttonName(button);
        // A paused editor makes no piece, but the loop goes on so that the remaining buttons are
        // drawn and the scroll view is closed.
        if (EditortargetState::ispaused) continue;
        checkButtonsClick();
        InventoryMoving = true;
    }
    gui().endScrollView();
    drawScrollButtons(content.width - view.width);
}

void Inventory::showPieceCount() const {
    const size_t count = piecesPlaced();
    constexpr size_t kMost = levelformat::kMostServedPieces;
    if (count < kCountShownFrom || IsTestingModeEnabled) {
        pieceCount->text.clear();
    } else {
        pieceCount->text = count < kMost ? fmt::format("{} of {} pieces", count, kMost)
                                         : fmt::format("{} pieces: the level is full", kMost);
    }
}

void Inventory::drawScrollButtons(float range) {
    const float scale = layoutScale();
    const auto scrollButton = [&](float x, const GuiStyle& style, float step) {
        // The one call both draws the button and reports a press, so returning here still leaves
        // it on the screen.
        if (!gui().button({x, 100 * scale, 50 * scale, 50 * scale}, "", style)) return;
        playClick();
        scrollPosition.x += step * scale;
        holdCamera();
    };
    if (scrollPosition.x < range) {
        scrollButton(float(screenWidth()) - 180 * scale, nextbtnStyle, kScrollStep);
    }
    if (scrollPosition.x > 0) scrollButton(50 * scale, prevbtnStyle, -kScrollStep);
}

void Inventory::checkButtonsClick() {
    for (int button = 0; button < kButtons; ++button) {
        // The button names are all different, so at most one piece is made. "button7" gives the
        // piece at index 7.
        if (Tempstr == buttonName(button)) creatObject(levelformat::kPieceNames.at(button));
    }
}

void Inventory::creatObject(std::string_view name) {
    // A level server would refuse the level, and the player would learn it only at the end.
    if (piecesPlaced() >= levelformat::kMostServedPieces) return playUiSound("denied");
    editorSound().Checksound(Leveleditorsound::kCreate);
    const Ray raay = mainCamera().screenRay(input().pointer());
    point = raay.at(kReach);
    // The tutorial can turn the piece down, and this comes before anything is made or any button
    // hidden.
    if (tutorial() && !tutorial()->requestPiece(name)) return;
    showViewButtons(false);
    if (!levelformat::isPieceName(name)) return;

    // Every piece but the curve appears 2 metres below the pointer's point: a y of 5 becomes 3.
    const float drop = name == "Curve90" ? 0 : 2;
    // The ray's depth is dropped, so that all pieces start in the plane z = 0.
    Object& piece = instantiate(name, {.position = Vec3(point.x, point.y - drop, 0)});
    piece.setName(std::string(name));
    piece.setTag("Inventory");
    MainView::allobjs.emplace_back(piece);
    RTController::InventortList.emplace_back(piece);
    named<RTController>("RTControllers").placeAt(piece.position());
    // A selected piece makes onInterface return early, which takes the bar away from the next pass
    // on.
    RTController::selectedObject = RTController::highLightedObject = tempp = piece;
}

}  // namespace game
