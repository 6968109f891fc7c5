#pragma once

#include <string_view>

namespace game::themed {

/// What every button of Pellwyn Ride does, by the name of its picture's object.
struct ClickEventManager {
    /// An unknown or empty name does nothing.
    static void CheckGUIClick(std::string_view clickedGUI);
};

}  // namespace game::themed
