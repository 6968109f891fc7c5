#pragma once

#include "engine/world/component.h"

namespace launch {

/// Where a screen would have the notices that stay over every scene sit, on a screen where their
/// usual place, the top middle, would cover something. It marks the top middle of the notice: its
/// object's x and y are fractions of the screen, and `shift` is in the scaled pixels of a layout
/// (y up). A child of a page slides with it, and the notice with both. On a picture or below one,
/// it is a place only while the nearest such picture can be seen.
class NoticePlace : public engine::Component {
public:
    engine::Vec2 shift{};

    /// Where the notice's top middle goes, in fractions of the screen.
    engine::Vec2 point() const;

    void describe(engine::Schema& schema) override;
    void onCreate() override;
    void onDestroy() override;
};

/// The frontmost running NoticePlace whose point lies on the screen, the last made of those as far
/// front, or null for the notice's own place.
const NoticePlace* noticePlaceInSight();

}  // namespace launch
