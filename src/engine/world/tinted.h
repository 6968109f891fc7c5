#pragma once

#include "engine/base/color.h"

namespace engine {

/// A component with a colour that a fade can change.
class Tinted {
public:
    virtual Color tint() const = 0;
    virtual void setTint(const Color& color) = 0;

protected:
    ~Tinted() = default;
};

}  // namespace engine
