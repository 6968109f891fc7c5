#pragma once

#include "game/core/editor_state.h"

namespace game {

/// Runs the scene "LEVEL_USERS": builds the level last asked for and answers a crash.
class Crashsetup : public Component, public CrashsetupState {
public:
    static inline Ref<Crashsetup> mee;

    /// Starts another test bike, at the last save point if there is one. Nothing uses it.
    Routine resetBikea();

    void describe(Schema& schema) override;
    void onStart() override;
    void onLateFrame() override;
};

}  // namespace game
