/*
 * Moves the garage camera toward the marks of the chosen view, or lends the picture to two other
 * cameras for a tour. attach must come first, since it sets the camera and the home position that
 * the rest relies on. glide does one step per call, while the tour waits between its steps.
 */
#include "game/singlemenu/camera_views.h"

#include <array>

#include "engine/render/camera.h"
#include "game/track/loopmove.h"

namespace game {
namespace {

/// From Bike on. Each has the marks NAMEpos, to stand at, and NAMEpoint, to look at.
constexpr std::array kSubjects{"Bike", "Helmet", "Jacket", "Pack", "Paint"};

void moveLightTo(const char* mark) {
    named("Light1").setPosition(named(mark).position());
}

void runSecondCamera(bool running) {
    named<Camera>("Cam2").setEnabled(running);
    named<Loopmove>("Cam2").setEnabled(running);
}

}  // namespace

void CameraViews::attach(Object& camera) {
    camera_ = camera;
    initpos = camera.position();
}

void CameraViews::glide() const {
    Vec3 stand = initpos;
    Vec3 point = named("Player").position();
    if (camview != Home) {
        // Helmet is 3, and less Bike, which is 2, it gives index 1. The enum and kSubjects must
        // keep the same order.
        const std::string subject = kSubjects.at(camview - Bike);
        stand = named(subject + "pos").position();
        point = named(subject + "point").position();
    }
    // Covers a share of the remaining way equal to the frame time, a tenth in 0.1 seconds, so the
    // camera slows as it arrives. The cap at 1 keeps a long frame from overshooting.
    camera_->setPosition(glm::mix(camera_->position(), stand, std::min(frameTime(), 1.0f)));
    camera_->lookAt(point);
}

Routine CameraViews::waitformaincam() {
    // Set before the first wait, so that no second tour is due while this one runs.
    toured_ = true;
    camera_->get<Camera>().setEnabled(false);
    runSecondCamera(false);
    co_await seconds(4);

    named("Cam1").setActive(false);
    runSecondCamera(true);
    moveLightTo("Point2");
    co_await seconds(5);

    named("Cam2").setActive(false);
    camera_->get<Camera>().setEnabled(true);
    moveLightTo("Point3");
}

void CameraViews::endTour() const {
    camera_->get<Camera>().setEnabled(true);  // it outranks the other two
    moveLightTo("Point1");
}

}  // namespace game
