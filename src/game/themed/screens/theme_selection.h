#pragma once

#include "game/themed/screens/side_button.h"

namespace game::themed {

/// The theme screen, on its camera, which pans along one world at a time. The worlds lie one below
/// another. The camera's first child throws the bats that hide the jump between them.
class WorldThemeSelction : public Component {
public:
    std::vector<Ref<ScreenPicture>> _themeNames;
    Ref<ScreenPicture> _next, _back;

    void ChangeToNext() { change(1); }
    void ChangeToBack() { change(-1); }

    void describe(Schema& schema) override;
    void onStart() override;

private:
    void change(int step);
    void Completed();
    void showTitle() const;
    void pan() const;

    Ref<Object> _batParticel;
    SideButton next_, back_;
    bool canPress = true;
    float y = 0;  // the camera's height in the chosen world
};

}  // namespace game::themed
