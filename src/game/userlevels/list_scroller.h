#pragma once

#include "engine/content/templates.h"
#include "game/core/game.h"

namespace game {

/// A list of tiles that is dragged and flung along one axis. Its positions are relative to the
/// parents, so a menu may put a list anywhere and fill it wherever it is parked.
class ListScroller : public Component {
public:
    Template refObj;  // the tile
    /// The range of the moved object, also when it moves along y. `maxXLimit` wins when they cross.
    float minXLimit = 0;
    float maxXLimit = 0;
    std::vector<Ref<Object>> iconArray;  // the tiles made

    void describe(Schema& schema) override;
    void onStart() override;
    void onFrame() override;

protected:
    static constexpr int kAlongX = 0;
    static constexpr int kAlongY = 1;

    explicit ListScroller(int axis) : axis_(axis) {}

    virtual Object& moved() const = 0;
    /// Whether a press there starts a drag.
    virtual bool isInBand(const Vec2& pointer) const = 0;
    Object& addTile(Object& holder, int number, const Vec2& place);

private:
    int axis_;
    bool mousedown = false;
    float inix = 0;      // the pointer along the axis, a frame ago
    float outspeed = 0;  // screen fractions a frame
};

}  // namespace game
