#pragma once

#include "game/core/editor_state.h"

namespace game {

/// The handle: picks a piece, and moves, turns or deletes it. Its child "TranslatingPlane" is the
/// disc that moves and "RotatingPlane" the ring that turns. A scene lists it before the camera pan,
/// so that a press on empty space starts a drag at once.
class RTController : public Component, public RTControllerState {
public:
    static inline Ref<Object> currentSelectedObject;  // picked by the last press
    static inline Ref<Object> highLightedObject;      // the handle's piece; outlasts the selection
    static inline Ref<Object> selectedObject;
    static inline bool ControllerOnScreen = false;  // from a move or turn until it is parked

    // The angles about x and y that a turn gives.
    float rotX = 0;
    float rotY = 0;

    /// Takes a piece out of the level.
    void remove(Object& piece);
    /// Puts the handle away and gives the view's own controls back.
    void letGo();
    /// Puts the handle on a point of the track.
    void placeAt(const Vec3& point);

    void describe(Schema& schema) override;
    void onFrame() override;
    /// Once the camera has moved.
    void onLateFrame() override { lineUpFace(); }

private:
    void release();
    void press(const Vec2& pointer);
    void pick(const Vec2& pointer);
    void beginTurn(const Vec2& pointer);
    void beginMove(const Vec2& pointer);
    void turn(const Vec2& pointer);
    void move(const Vec2& pointer);
    void park();
    void lineUpFace();
    /// Degrees about the ring's middle, as the screen shows it.
    float angleOf(const Vec2& pointer) const;
    void setAlpha(std::string_view plane, float alpha);

    bool isRotating = false;
    bool isTranslating = false;
    float rotoffset = 0;  // the piece's angle less the pointer's
    Vec2 transOffset{};   // from the pointer to the piece, in metres
};

}  // namespace game
