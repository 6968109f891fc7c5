#pragma once

#include "engine/base/service.h"

namespace engine {

/// The size of the game's picture in pixels. It is fixed at launch, because layouts are worked out
/// once; a window of another size shows the picture scaled.
class Screen : public Service<Screen> {
public:
    explicit Screen(int width = 1280, int height = 720) : width_(width), height_(height) {}

    int width() const { return width_; }
    int height() const { return height_; }

private:
    int width_;
    int height_;
};

inline int screenWidth() {
    return Screen::current().width();
}
inline int screenHeight() {
    return Screen::current().height();
}

}  // namespace engine
