/*
 * Slides the level server's popups in and out and dims the screen behind them. Each show or hide
 * method sets its flag at once and then starts half-second moves; updateShade reads the flags, so
 * the shade follows the decision and not the popup's place on its way. The network and
 * invalid-code popups each serve several messages by changing their texture.
 */
#include "game/userlevels/server_popups.h"

#include "engine/tween/tween.h"
#include "game/userlevels/server_address.h"

namespace game {
namespace {

/// Where the scene parks the network and invalid-code popups: far enough down that a picture of
/// the widest shape shows nothing of them, though their sizes follow its width.
constexpr float kParked = -1;

/// Also while the game is frozen, as it is when the editor's pause panel saves the level.
void move(const Ref<ScreenPicture>& picture, float y, Ease ease = Ease::easeOutExpo) {
    moveTo(picture->object(), {.y = y, .time = 0.5f, .ease = ease, .ignoreTimeScale = true});
}

}  // namespace

void ServerPopups::describePopups(Schema& schema) {
    schema.field("loadingscreen", loadingscreen);
    schema.field("errorPopup", errorPopup);
    schema.field("neterrorokbtn", neterrorokbtn);
    schema.field("invalidCodePopup", invalidCodePopup);
    schema.field("codeerrorokbtn", codeerrorokbtn);
    schema.field("UpdatePopup", UpdatePopup);
    schema.field("updateBtn", updateBtn);
    schema.field("CloseBtn", CloseBtn);
    schema.field("shade", shade);
    schema.field("refusedFace", refusedFace);
    schema.field("unopenedFace", unopenedFace);
    schema.field("tooManyPiecesFace", tooManyPiecesFace);
    schema.field("tooLargeFace", tooLargeFace);
    schema.field("tooManyToOpenFace", tooManyToOpenFace);
    schema.field("tooLargeToOpenFace", tooLargeToOpenFace);
}

void ServerPopups::showNetworkError(float y, float buttonY) {
    // The scene's own texture is kept before showErrorPopup first replaces it. Taken any later, it
    // could be the face of another message. showPublishRefused does the same, as either method may
    // be the first to run.
    if (!unreachableFace_) unreachableFace_ = errorPopup->texture;
    showErrorPopup(hasNoServer() && unopenedFace ? unopenedFace : unreachableFace_, y, buttonY);
}

void ServerPopups::showPublishRefused(float y, float buttonY,
                                      std::optional<levelformat::ServedLimit> limit) {
    if (!unreachableFace_) unreachableFace_ = errorPopup->texture;
    // The choice goes from general to particular, and a face that is not set never replaces one
    // that is. With the limit on pieces but no tooManyPiecesFace, refusedFace stays, and without
    // that the scene's own texture.
    TexturePtr face = refusedFace ? refusedFace : unreachableFace_;
    if (limit == levelformat::ServedLimit::pieces && tooManyPiecesFace) face = tooManyPiecesFace;
    if (limit == levelformat::ServedLimit::bytes && tooLargeFace) face = tooLargeFace;
    showErrorPopup(face, y, buttonY);
}

void ServerPopups::showErrorPopup(const TexturePtr& face, float y, float buttonY) {
    errorPopup->texture = face;
    networkErrorUp_ = true;
    move(errorPopup, y);
    move(neterrorokbtn, buttonY);
}

void ServerPopups::hideNetworkError() {
    networkErrorUp_ = false;
    move(errorPopup, kParked, Ease::easeInExpo);
    move(neterrorokbtn, kParked, Ease::easeInExpo);
}

void ServerPopups::showInvalidCode(std::optional<levelformat::ServedLimit> limit) {
    if (!invalidCodeFace_) invalidCodeFace_ = invalidCodePopup->texture;
    // Starts from the scene's texture on each call, so the face of a limit shown earlier does not
    // linger when the next code is merely invalid.
    TexturePtr face = invalidCodeFace_;
    if (limit == levelformat::ServedLimit::pieces && tooManyToOpenFace) face = tooManyToOpenFace;
    if (limit == levelformat::ServedLimit::bytes && tooLargeToOpenFace) face = tooLargeToOpenFace;
    invalidCodePopup->texture = face;
    invalidCodeUp_ = true;
    move(invalidCodePopup, 0.27f);
    move(codeerrorokbtn, 0.28f);
}

void ServerPopups::hideInvalidCode() {
    invalidCodeUp_ = false;
    move(invalidCodePopup, kParked, Ease::easeInExpo);
    move(codeerrorokbtn, kParked, Ease::easeInExpo);
}

void ServerPopups::showUpdate() {
    updateUp_ = true;
    move(UpdatePopup, 0.62f, Ease::easeInExpo);
    move(updateBtn, 0.66f, Ease::easeInExpo);
    move(CloseBtn, 0.8f, Ease::easeInExpo);
}

void ServerPopups::hideUpdate() {
    updateUp_ = false;
    // These three have parking heights of their own instead of kParked. A change to a shown height
    // in showUpdate needs no change here, since the moves name only where they end.
    move(UpdatePopup, -0.45f, Ease::easeInExpo);
    move(updateBtn, -0.48f, Ease::easeInExpo);
    move(CloseBtn, -0.65f, Ease::easeInExpo);
}

void ServerPopups::updateShade() const {
    // The loading screen has no flag, as ShowLoading and HideLoading only switch its object, so
    // its active state is asked for. One reason is enough: closing one popup keeps the shade while
    // another is still up.
    shade->setActive(networkErrorUp_ || invalidCodeUp_ || updateUp_ ||
                     loadingscreen->object().active());
}

}  // namespace game
