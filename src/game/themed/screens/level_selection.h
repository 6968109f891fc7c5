#pragma once

#include "engine/gui/screen_picture.h"
#include "engine/gui/screen_text.h"
#include "game/core/game.h"

namespace game::themed {

/// The chosen theme's levels, on two pages of three pictures. The sixth picture is no level.
class LevelSelection : public Component {
public:
    std::vector<Ref<ScreenPicture>> _locks, _levelNames, _targetLevelsImages;
    std::vector<TexturePtr> _T1Images, _T2Images, _T3Images;
    Ref<ScreenPicture> _prev, _next;
    std::vector<Ref<ScreenText>> _text;

    /// Sets off for the chosen level if it is open.
    static void CheckLevelUnlockStatus();
    void PrevLevels() { showPage(0); }
    void NextLevels() { showPage(1); }

    void describe(Schema& schema) override;
    void onStart() override;

private:
    void showPage(int page);
    void SetLocks(int page) const;
    void SetLevelImages() const;
    void SetFontSize() const;
};

}  // namespace game::themed
