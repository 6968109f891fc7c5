#pragma once

#include "game/core/game.h"

namespace game {

/// The world around a user level. Shows the chosen theme, and sinks with the lowest piece, so that
/// no track is ever built underground.
class CourseScenery : public Component {
public:
    std::vector<Ref<Object>> themes;  // switched off, in the order of MenuState::skyboxnumber

    void describe(Schema& schema) override { schema.field("themes", themes); }
    void onCreate() override;
    void onLateFrame() override;
};

/// The height of the lowest placed piece, or `ceiling` when none is below that.
float lowestPieceHeight(float ceiling);

}  // namespace game
