#pragma once

#include "engine/gui/screen_picture.h"
#include "game/core/game.h"
#include "levelformat/level.h"

namespace game {

/// What the level server's client shows over any scene. While one of them is up, the screen below
/// is dimmed and takes no presses.
class ServerPopups {
public:
    Ref<ScreenPicture> loadingscreen;
    Ref<ScreenPicture> errorPopup;
    Ref<ScreenPicture> neterrorokbtn;
    Ref<ScreenPicture> invalidCodePopup;
    Ref<ScreenPicture> codeerrorokbtn;
    Ref<ScreenPicture> UpdatePopup;
    Ref<ScreenPicture> updateBtn;
    Ref<ScreenPicture> CloseBtn;
    Ref<Object> shade;
    TexturePtr refusedFace;   // the network popup's face when the server answered with a refusal
    TexturePtr unopenedFace;  // and when the game's own server could not open its levels
    TexturePtr tooManyPiecesFace;  // when a level is refused for one of the limits of every server
    TexturePtr tooLargeFace;
    TexturePtr tooManyToOpenFace;  // the invalid-code popup's, when a download passes one of them
    TexturePtr tooLargeToOpenFace;

    void ShowLoading() const { loadingscreen->object().setActive(true); }
    void HideLoading() const { loadingscreen->object().setActive(false); }

protected:
    void describePopups(Schema& schema);

    /// The heights are those of the popup and of its button.
    void showNetworkError(float y = 0.27f, float buttonY = 0.28f);
    /// The network popup, telling that the server was reached but would not take the level, or
    /// that the level passes a limit that it holds to, which it names.
    void showPublishRefused(float y, float buttonY,
                            std::optional<levelformat::ServedLimit> limit = {});
    void hideNetworkError();
    /// The invalid-code popup, or, for a level that a server gave but that passes a limit of the
    /// game's, the limit that it passes.
    void showInvalidCode(std::optional<levelformat::ServedLimit> limit = {});
    void hideInvalidCode();
    void showUpdate();
    void hideUpdate();
    /// For the late step, so that the press that closes a popup does not reach what was below it.
    void updateShade() const;

private:
    void showErrorPopup(const TexturePtr& face, float y, float buttonY);

    TexturePtr unreachableFace_;  // as the scene has it
    TexturePtr invalidCodeFace_;
    bool networkErrorUp_ = false;
    bool invalidCodeUp_ = false;
    bool updateUp_ = false;
};

}  // namespace game
