/*
 * Pages through the chosen theme's level pictures by sliding them between a shown height and a
 * parking height. Start-up and both paging methods go through showPage, which moves the pictures
 * and then brings names, locks and paging buttons into line with the page. Which pictures and
 * locks appear depends on StaticVariables::currentTheme, which must be set before this screen
 * starts.
 */
#include "game/themed/screens/level_selection.h"

#include "engine/content/scenes.h"
#include "engine/platform/screen.h"
#include "game/themed/progress.h"

namespace game::themed {
namespace {

constexpr int kPerPage = 3;
constexpr int kPictureCount = 2 * kPerPage;
constexpr float kShownAt = 0.3f;
// The first page leaves past one edge and the second past the opposite one, so the two seem to
// push each other along.
constexpr std::array kParkedAt{-0.3f, 1.3f};  // by page

}  // namespace

ENGINE_COMPONENT(LevelSelection);

void LevelSelection::describe(Schema& schema) {
    schema.field("_locks", _locks);
    schema.field("_levelNames", _levelNames);
    schema.field("_targetLevelsImages", _targetLevelsImages);
    schema.field("_T1Images", _T1Images);
    schema.field("_T2Images", _T2Images);
    schema.field("_T3Images", _T3Images);
    schema.field("_prev", _prev);
    schema.field("_next", _next);
    schema.field("_text", _text);
    schema.method("PrevLevels", [this] { PrevLevels(); });
    schema.method("NextLevels", [this] { NextLevels(); });
}

void LevelSelection::CheckLevelUnlockStatus() {
    if (isChosenLevelOpen()) loadScene("LoadingScene");
}

void LevelSelection::onStart() {
    SetFontSize();
    // Hides the second page while PrevLevels sends it to its parking height for the first time.
    // showPage enables these pictures when their page comes up and does not disable them again.
    for (int k = kPerPage; k < kPictureCount; ++k) _targetLevelsImages.at(k)->setEnabled(false);
    PrevLevels();
    SetLevelImages();
}

void LevelSelection::showPage(int page) {
    for (int k = 0; k < kPictureCount; ++k) {
        ScreenPicture& picture = *_targetLevelsImages.at(k);
        // Picture 4 is on page 4 / 3 = 1 and second in its row, 4 % 3 = 1, so it starts 0.1 s
        // after picture 3.
        const bool isOnPage = k / kPerPage == page;
        const float delay = 0.1f * float(k % kPerPage);
        // There are five levels but six pictures, so the last picture has no name to switch.
        if (k < kLevelsPerTheme) _levelNames.at(k)->setEnabled(isOnPage);
        stopTweens(picture.object());  // or a quick turn back is dropped as a repeat
        if (isOnPage) {
            picture.setEnabled(true);
            moveTo(picture.object(), {.y = kShownAt, .delay = delay});
        } else {
            moveTo(picture.object(), {.y = kParkedAt.at(k / kPerPage),
                                      .time = 0.5f,
                                      .delay = delay,
                                      .ease = Ease::linear});
        }
    }
    SetLocks(page);
    _prev->setEnabled(page == 1);
    _next->setEnabled(page == 0);
}

void LevelSelection::SetLocks(int page) const {
    const auto& open = StaticVariables::unlockedLevels.at(StaticVariables::currentTheme);
    for (int k = 0; k < kLevelsPerTheme; ++k) {
        // A lock needs both conditions: without the page test, the locks of the other page would
        // stay on the screen after its pictures had slid away.
        _locks.at(k)->setEnabled(k / kPerPage == page && open.at(k) != 1);
    }
}

void LevelSelection::SetLevelImages() const {
    const auto& images =
        *std::array{&_T1Images, &_T2Images, &_T3Images}.at(StaticVariables::currentTheme);
    // Each theme's list must hold at least six textures, one for the picture that is no level too,
    // or at() throws.
    for (int k = 0; k < kPictureCount; ++k) _targetLevelsImages.at(k)->texture = images.at(k);
}

void LevelSelection::SetFontSize() const {
    for (const auto& text : _text) text->fontSize = screenWidth() / 40;
}

}  // namespace game::themed
