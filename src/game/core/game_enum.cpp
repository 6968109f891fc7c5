#include "game/core/game_enum.h"

namespace game {

ENGINE_COMPONENT(gameEnum);

}  // namespace game
