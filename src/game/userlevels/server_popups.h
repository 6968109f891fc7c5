#pragma once

#include "engine/gui/screen_picture.h"
#include "game/core/game.h"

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

    void ShowLoading() const { loadingscreen->object().setActive(true); }
    void HideLoading() const { loadingscreen->object().setActive(false); }

protected:
    void describePopups(Schema& schema);

    /// The heights are those of the popup and of its button.
    void showNetworkError(float y = 0.27f, float buttonY = 0.28f);
    void hideNetworkError();
    void showInvalidCode();
    void hideInvalidCode();
    void showUpdate();
    void hideUpdate();
    /// For the late step, so that the press that closes a popup does not reach what was below it.
    void updateShade() const;

private:
    bool networkErrorUp_ = false;
    bool invalidCodeUp_ = false;
    bool updateUp_ = false;
};

}  // namespace game
