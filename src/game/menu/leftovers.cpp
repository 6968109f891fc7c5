#include "game/core/buttons.h"

namespace game {
namespace {

/// Sits on the settings bar and acts on nothing: its buttons are MenuNavigation's, or their own.
class SettingsBtns : public Component {
public:
    void BtnClicksdown(const Vec2& /*point*/) {}
};

}  // namespace

ENGINE_COMPONENT(SettingsBtns);

}  // namespace game
