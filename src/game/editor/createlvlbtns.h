#pragma once

#include "game/core/buttons.h"

namespace game {

/// The menu's form for a new level: creator, theme and length, then the offer of the tutorial. It
/// also answers the two buttons of the page of created levels.
class createlvlbtns : public PressHandler {
public:
    static inline float nametextposs = 0;  // the name field's x in pixels

    std::string playerNametext;

    void clickcontrol(const Vec2& point) override;

    void onStart() override;
    void onFrame() override;
    void onInterface() override;

private:
    Buttons formButtons();
    bool isComplete() const;
    void askAboutTutorial();

    bool asked_ = false;
};

}  // namespace game
