/*
 * Shows which of three level lengths was pressed by swapping pictures, and logs presses on the
 * form's other buttons. A second component carries a level's name and number as described fields,
 * with no behaviour of its own.
 */
#include "engine/base/log.h"
#include "engine/gui/screen_picture.h"
#include "game/core/buttons.h"

namespace game {

/// An older form for a new level. It lights the length that is pressed, and sets nothing.
class SelectLevelTheme : public PressHandler {
public:
    std::vector<TexturePtr> selectedTex;  // by length
    std::vector<TexturePtr> resetTex;

    void describe(Schema& schema) override {
        schema.field("selectedTex", selectedTex);
        schema.field("resetTex", resetTex);
    }

    void clickcontrol(const Vec2& point) override {
        constexpr std::array kLengths{"250Mts", "500Mts", "1000Mts"};
        for (const char* pressed : kLengths) {
            if (!isOver(pressed, point)) continue;
            // All three faces are set anew, so the length lit before goes dark without being
            // remembered. Pressing "500Mts" gives it selectedTex[1], and the others resetTex[0]
            // and resetTex[2].
            for (size_t i = 0; i < kLengths.size(); ++i) {
                // This compares addresses, not letters. It works because `pressed` is itself an
                // element of kLengths.
                const auto& faces = kLengths[i] == pressed ? selectedTex : resetTex;
                // Both lists need an entry for each length, as at() throws past the end.
                named<ScreenPicture>(kLengths[i]).texture = faces.at(i);
            }
        }
        for (const char* button : {"backSelTheme", "enterNameSrart", "iceTheme", "nightTheme",
                                   "skyTheme", "fantasyTheme", "desertTheme"}) {
            if (isOver(button, point)) logDebug("pressed {}", button);
        }
    }
};

/// Only holds a level's name and number.
class LevelEditor : public Component {
public:
    std::string LevelName;
    int _levelNumber = 0;

    void describe(Schema& schema) override {
        schema.field("LevelName", LevelName);
        schema.field("_levelNumber", _levelNumber);
    }
};

ENGINE_COMPONENT(SelectLevelTheme);
ENGINE_COMPONENT(LevelEditor);

}  // namespace game
