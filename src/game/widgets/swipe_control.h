#pragma once

#include <array>

#include "game/core/game.h"

namespace engine {
struct Touch;
}

namespace game {

/// Turns drags inside an area into a value on two axes that comes to rest on whole numbers, one for
/// each page. Areas and distances are in local pixels, which `matrix` maps to the interface's.
class SwipeControlXY : public Component {
public:
    /// The pointer's last release ended a tap that began in the area of a control.
    static inline bool canClickable = false;

    bool controlEnabled = true;
    bool skipAutoSetup = false;         // otherwise Setup runs 0.2 s after the start
    bool allowInput = true;             // without it the value still glides
    bool clickEdgeToSwitch = true;      // a tap on an edge area turns one page along x
    Vec2 pxDistBetweenValues{200, 50};  // 0 switches an axis off
    Vec2 startValue{};
    Vec2 currentValue{};  // the page aimed at
    Vec2 maxValue{10, 10};
    Vec2 smoothValue{};     // the value to show
    Vec2 maxSpeed{20, 20};  // pages per second
    Rect activeArea;
    Rect leftEdgeRectForClickSwitch;
    Rect rightEdgeRectForClickSwitch;
    Mat4 matrix{1};
    bool debug = false;

    void Setup();
    void SetActiveArea(const Rect& myRect) { activeArea = myRect; }
    /// The two halves of the rectangle.
    void CalculateEdgeRectsFromActiveArea(const Rect& myRect);
    void CalculateEdgeRectsFromActiveArea() { CalculateEdgeRectsFromActiveArea(activeArea); }
    void SetEdgeRects(const Rect& leftRect, const Rect& rightRect);

    void describe(Schema& schema) override;
    void onStart() override;
    void onPhysicsStep() override;
    void onInterface() override;

private:
    using History = std::array<Vec2, 5>;  // shown values during a drag, newest first

    static Vec2 GetAvgValue(const History& arr);
    static void FillArrayWithValue(History& arr, const Vec2& val) { arr.fill(val); }

    void followPointer();
    void followTouch(const Touch& touch);
    void locate(const Vec2& screenPoint);
    void drag(bool began);
    void pushHistory();
    void turnPageAtEdge();
    void aimAhead();
    void glide();

    Vec2 partFactor{1, 1};  // value per local pixel
    bool touched = false;
    bool mouseStartArea = false;
    std::array<bool, 20> fingerStartArea{};  // by finger id; higher ids are ignored
    Vec2 pos{};                              // the pointer or finger last looked at
    Vec2 tPos{};                             // the same in local pixels
    Vec2 mStartPos{};                        // tPos at the pointer's press
    Vec2 smoothStartPos{};
    History history_{};
    Vec2 velocity_{};
    float unscaledStamp = 0;
};

}  // namespace game
