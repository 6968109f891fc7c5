#pragma once

#include "game/core/game.h"

namespace game {

/// Flies the menu's camera between the marks of the garage.
class CameraViews {
public:
    enum View { Home = 1, Bike, Helmet, Jacket, Pack, Paint };

    View camview = Home;

    /// Where the camera now stands is its home.
    void attach(Object& camera);
    /// One frame's share of the way.
    void glide() const;

    /// The tour uses up its two cameras, so it runs once in a scene.
    bool isTourDue() const { return !toured_; }
    /// Leaves the view to "Cam1" and then "Cam2", for nine seconds in all.
    Routine waitformaincam();
    /// Takes the view back for a close look, and turns the light on the bike.
    void endTour() const;

private:
    Ref<Object> camera_;
    Vec3 initpos{};
    bool toured_ = false;
};

}  // namespace game
