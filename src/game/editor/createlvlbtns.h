#pragma once

#include "game/core/buttons.h"

namespace game {

/// The menu's form for a new level: creator, theme and length, then the offer of the tutorial. It
/// also answers the two buttons of the page of created levels.
class createlvlbtns : public PressHandler {
public:
    static inline float nametextposs = 0;  // the name field's x in pixels

    std::string playerNametext;

    static void Theme1() { chooseTheme(0); }
    static void Theme2() { chooseTheme(1); }
    static void Theme3() { chooseTheme(2); }
    static void Theme4() { chooseTheme(3); }
    static void Theme5() { chooseTheme(4); }
    static void distence1() { chooseLength(1); }
    static void distence2() { chooseLength(2); }
    static void distence3() { chooseLength(3); }

    /// Brings the form in over the page of created levels, where its BACK returns.
    static void openForm();

    void clickcontrol(const Vec2& point) override;

    void onStart() override;
    void onFrame() override;
    void onInterface() override;

private:
    static void chooseTheme(int theme);
    static void chooseLength(int length);
    Buttons formButtons();
    bool isComplete() const;
    void askAboutTutorial();

    bool asked_ = false;
};

}  // namespace game
