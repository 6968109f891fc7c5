#pragma once

namespace engine {

/// Something that Graphics moves on once a tick, after the tweens.
class Animated {
public:
    virtual void advance(float seconds) = 0;

protected:
    ~Animated() = default;
};

}  // namespace engine
