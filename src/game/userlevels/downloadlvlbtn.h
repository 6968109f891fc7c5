#pragma once

#include "engine/gui/style.h"
#include "game/core/buttons.h"
#include "game/core/menu_pages.h"

namespace game {

/// Sits on the page menu's download page: draws its level-code field and answers its buttons.
class Downloadlvlbtn : public PressHandler, public DownloadlvlbtnState {
public:
    static inline Ref<Downloadlvlbtn> meee;

    std::string LevelNametext;
    GuiStyle username_style;  // also that of the creator's name in the create form

    void clickcontrol(const Vec2& point) override;
    void downloadslideposs() {}

    void describe(Schema& schema) override { schema.field("username_style", username_style); }
    void onStart() override;
    void onInterface() override;
};

}  // namespace game
