#pragma once

#include <fmt/core.h>

#include "engine/content/scenes.h"
#include "engine/physics/physics.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/render/mesh_renderer.h"
#include "engine/runtime/display.h"
#include "game/core/ride_state.h"
#include "game/themed/progress.h"
#include "game/themed/ride/game_manager.h"
#include "game/themed/ride/pitch.h"
#include "game/themed/static_variables.h"
#include "support/game_test.h"

namespace game::themed {

/// Pellwyn Ride's fifteen, in the order they are opened.
inline std::vector<std::string> levelNames() {
    std::vector<std::string> names;
    for (int theme = 1; theme <= kThemeCount; ++theme) {
        for (int level = 1; level <= kLevelsPerTheme; ++level) {
            names.push_back(fmt::format("Theme{}_Level{}", theme, level));
        }
    }
    return names;
}

/// All but the first, which teaches the throttle.
inline std::vector<std::string> laterLevels() {
    std::vector<std::string> names = levelNames();
    names.erase(names.begin());
    return names;
}

class RideFixture : public GameTest {
protected:
    // Each test is a run of its own, which reads the progress it stores.
    RideFixture() : GameTest({"--game", "themed"}) { UnlockSetter::setUnlockValues = false; }

    static MotorCycleControll& bike() { return *GameManager::_manager->_motorCycle; }
    static Vec3 position() { return bike().body->object().position(); }
    static float speed() { return bike().body->velocity().x; }
    static float pitch() { return pitchOf(bike().body->object()); }

    /// Whether the camera shows that point inside the picture.
    static bool isInPicture(Vec3 point) {
        const Vec3 seen = graphics().drawingCamera()->worldToScreen(point);
        return seen.z > 0 && seen.x >= 0 && seen.y >= 0 && seen.x <= float(screenWidth()) &&
               seen.y <= float(screenHeight());
    }

    /// Inside the picture with nothing solid between the camera and it, such as the lip of a
    /// gap or a ramp in front of it.
    static bool inSight(Vec3 point) {
        if (!isInPicture(point)) return false;
        const Vec3 eye = findTagged("MainCamera")->position();
        const float distance = glm::distance(eye, point);
        const auto hit = physics().raycast({eye, (point - eye) / distance}, distance);
        return !hit || hit->distance > distance - 0.5f;
    }

    /// Puts the bike in the air beside the track.
    void fallOff() {
        for (Object* part : bike().object().children()) {
            part->setPosition(part->position() + kForward * 15.0f);
        }
        play("hold\nawait LevelFail 6");
    }
};

/// Draws small, to count how much of the rider the camera shows.
class SeenRideFixture : public RideFixture {
protected:
    SeenRideFixture() { arguments.insert(arguments.end(), {"--size", "480x270"}); }

    /// How many pixels of the picture are the rider's, found by drawing it with and without him.
    /// Neither picture has his shadow, which would count where he himself is hidden.
    int riderPixels() {
        Display& display = driver().session().display();
        const std::vector<MeshRenderer*> parts = bike()._character->findAllBelow<MeshRenderer>();
        for (MeshRenderer* part : parts) part->castShadow = false;
        display.draw(false);
        const Image with = display.renderer().picture();
        for (MeshRenderer* part : parts) part->setEnabled(false);
        display.draw(false);
        for (MeshRenderer* part : parts) part->setEnabled(true), part->castShadow = true;
        const Image without = display.renderer().picture();
        int count = 0;
        for (size_t pixel = 0; pixel < with.pixels.size(); pixel += 4) {
            int difference = 0;
            for (size_t channel = 0; channel < 3; ++channel) {
                difference +=
                    std::abs(with.pixels[pixel + channel] - without.pixels[pixel + channel]);
            }
            count += difference > 24 ? 1 : 0;
        }
        return count;
    }

    /// About the pixels that he covers where nothing is in the way: some 0.8 square metres.
    int riderPixelsInTheOpen() {
        const Object& camera = *findTagged("MainCamera");
        const float distance = glm::distance(camera.position(), position());
        const float focal = 0.5f * float(screenHeight()) /
                            std::tan(glm::radians(0.5f * camera.get<Camera>().fieldOfView));
        return int(0.8f * focal * focal / (distance * distance));
    }
};

}  // namespace game::themed
