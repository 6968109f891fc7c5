#pragma once

#include <fmt/core.h>

#include "drive/hands.h"
#include "engine/render/camera.h"
#include "game/editor/main_view.h"
#include "support/game_test.h"

/// Works the editor by the pointer alone, on a screen of 1280 x 720.
class EditorTest : public GameTest {
protected:
    using Vec2 = engine::Vec2;

    static constexpr Vec2 kSky{640, 580};
    static constexpr Vec2 kBin{1145, 560};
    static constexpr Vec2 kPause{1240, 560};
    static constexpr Vec2 kTestRide{120, 46};
    static constexpr Vec2 kEdit{690, 46};
    static constexpr float kDeck = -5;

    void openEditor() { play("load LevelEditor\nwait 2"); }
    void tap(const Vec2& point) { drive::tap(driver(), point); }
    void drag(const Vec2& from, const Vec2& to) { drive::drag(driver(), from, to, 0.2f); }

    static engine::Vec3 view() { return engine::named("Camera").position(); }
    static Vec2 onScreen(const engine::Vec3& point) {
        return engine::mainCamera().worldToScreen(point);
    }

    /// Presses one of the buttons that the unscrolled palette shows.
    engine::Object& make(int button) {
        tap({100 + 106 * button, 668});
        driver().tick();
        return *game::MainView::allobjs.back();
    }

    /// Drags a piece to a place, and lets go of it.
    void put(engine::Object& piece, const Vec2& place) {
        drag(onScreen(piece.position()), onScreen({place, 0}));
        tap(kSky);
    }

    /// Drags the sky so that the view's middle is at `x`, which must be on screen.
    void panTo(float x) { drag(onScreen({x, 12, 0}), onScreen({view().x, 12, 0})); }
};
