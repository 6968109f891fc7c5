#pragma once

#include "server/level_store.h"

// What the server takes from the game's assets. Anything wrong there is an engine::FatalError.
namespace server {

/// The levels of a new store: starters/creators.yaml maps each code to a creator name, and
/// starters/CODE.xml is the text. None when there is no such list.
std::vector<NewLevel> readStarterLevels(const std::string& assetFolder);
std::string readTermsPage(const std::string& assetFolder);

}  // namespace server
