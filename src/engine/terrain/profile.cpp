/*
 * Turns points joined by smooth, arc or straight segments into a chain of stations close enough
 * together to pass for a curve. The constructor goes through the segments in order and hands the
 * heading at the end of one to the next, while flatten cuts each curve into short, nearly straight
 * steps. A second pass adds up distances and sets directions, and `at` searches by those
 * distances. read turns away the lists that this arithmetic cannot take.
 */
#include "engine/terrain/profile.h"

#include <functional>
#include <limits>

namespace engine {
namespace {

using Segment = ProfilePoint::Segment;
using Curve = std::function<Vec2(float fraction)>;

constexpr float kLongestStep = 2.5f;  // metres
constexpr float kSharpestTurn = glm::radians(2.5f);
constexpr int kMostHalvings = 10;

/// Radians, anticlockwise.
float turnBetween(const Vec2& from, const Vec2& to) {
    return std::atan2(from.x * to.y - from.y * to.x, glm::dot(from, to));
}

Vec2 turned(const Vec2& vector, float radians) {
    return vector * std::cos(radians) + Vec2(-vector.y, vector.x) * std::sin(radians);
}

/// The heading with which a smooth segment arrives at points[index].
Vec2 smoothArrival(const std::vector<ProfilePoint>& points, size_t index) {
    const Vec2 before = points[index].position - points[index - 1].position;
    const Vec2 level(before.x < 0 ? -1 : 1, 0);
    // Level means no slope in the direction of travel; the last point ends that way.
    if (index + 1 == points.size()) return level;
    const Vec2 after = points[index + 1].position - points[index].position;
    // Arriving along the straight that follows avoids a kink where they join.
    if (points[index + 1].segment == Segment::Straight) return glm::normalize(after);
    // At a crest or a dip the slopes differ in sign, and a level heading keeps the curve from
    // passing the point's height. This also rules out a zero y in the divisions below.
    if (points[index + 1].segment == Segment::Arc || before.y * after.y <= 0) return level;
    // The harmonic mean of the two slopes never overshoots either neighbour.
    const float run = (before.x / before.y + after.x / after.y) / 2;
    // Averages run over rise: slopes of 1 and 1/3 give (1 + 3) / 2 = 2, a slope of 1/2. The sign
    // of before.y turns the vector round for a descent.
    return glm::normalize(Vec2(run, 1)) * std::copysign(1.0f, before.y);
}

Curve smoothCurve(const Vec2& from, const Vec2& leaving, const Vec2& to, const Vec2& arriving) {
    // A cubic Bezier curve with its inner control points a third of the distance along each
    // heading, which must have length 1.
    const float reach = glm::distance(from, to) / 3;
    return [=](float t) {
        const float s = 1 - t;
        return from * (s * s * s) + (from + leaving * reach) * (3 * s * s * t) +
               (to - arriving * reach) * (3 * s * t * t) + to * (t * t * t);
    };
}

/// `half` is the turn from the first heading to the chord: half of the whole turn.
Curve arcCurve(const Vec2& from, const Vec2& chord, float half) {
    return [=](float t) {
        // The chord to the point at t is shorter than the whole chord and turned back towards the
        // first heading. For a quarter circle from (0, 0) to (10, 10), t = 0.5 gives a share of
        // 0.54 at 22.5 degrees, which is (7.07, 2.93). Near zero the sines would divide 0 by 0, so
        // t stands in and the curve is a straight line.
        const float share = std::abs(half) < 1e-4f ? t : std::sin(half * t) / std::sin(half);
        return from + turned(chord, half * (t - 1)) * share;
    };
}

/// Adds the curve's points after `from`, up to and including `to`.
void flatten(const Curve& curve, float from, float to, int halvings, std::vector<Station>& out) {
    const Vec2 start = curve(from);
    const Vec2 chord = curve(to) - start;
    // Two probes, since the middle of an S lies on its chord.
    const auto strays = [&](float share) {
        const Vec2 probe = curve(blend(from, to, share)) - start;
        // On an arc the bend at a probe is half of what the whole piece turns, hence half the
        // limit.
        return std::abs(turnBetween(probe, chord - probe)) > kSharpestTurn / 2;
    };
    // A level straight of 10 metres is halved twice, into four steps of 2.5. The cap holds a
    // segment to 1024 steps.
    if (halvings < kMostHalvings &&
        (glm::length(chord) > kLongestStep || strays(0.25f) || strays(0.75f))) {
        flatten(curve, from, (from + to) / 2, halvings + 1, out);
        flatten(curve, (from + to) / 2, to, halvings + 1, out);
    } else {
        out.push_back({.position = start + chord});
    }
}

ProfilePoint readPoint(const Node& node) {
    const std::vector<Node>& values = node.asList();
    if (values.size() != 2 && values.size() != 3) node.fail("expected [x, y] or [x, y, segment]");
    ProfilePoint point{{readAs<float>(values[0]), readAs<float>(values[1])}};
    if (values.size() == 3) {
        readChoice(values[2], point.segment, {{"smooth", Segment::Smooth}, {"arc", Segment::Arc}});
    }
    return point;
}

}  // namespace

Profile::Profile(const std::vector<ProfilePoint>& points) {
    stations_.push_back({.position = points.front().position});
    // The track sets out level, towards rising x, unless its first segment is straight.
    Vec2 heading(1, 0);
    for (size_t i = 1; i < points.size(); ++i) {
        const Vec2 from = points[i - 1].position;
        const Vec2 chord = points[i].position - from;
        if (points[i].segment == Segment::Smooth) {
            const Vec2 arriving = smoothArrival(points, i);
            flatten(smoothCurve(from, heading, points[i].position, arriving), 0, 1, 0, stations_);
            heading = arriving;
        } else {
            const float half = points[i].segment == Segment::Arc ? turnBetween(heading, chord) : 0;
            flatten(arcCurve(from, chord, half), 0, 1, 0, stations_);
            // An arc turns as far again after its chord's direction as before it. For a straight,
            // half is 0 and the heading is the chord's.
            heading = turned(glm::normalize(chord), half);
        }
    }

    for (size_t i = 1; i < stations_.size(); ++i) {
        Station& before = stations_[i - 1];
        const Vec2 step = stations_[i].position - before.position;
        stations_[i].distance = before.distance + glm::length(step);
        stations_[i].direction = glm::normalize(step);
        // An inner station ends up facing halfway between the steps on either side: level and then
        // 10 degrees up gives 5. The first has no step before it and so takes the whole turn; the
        // last keeps the direction of its step.
        const float share = i == 1 ? 1 : 0.5f;
        before.direction = turned(before.direction, turnBetween(before.direction, step) * share);
    }
}

Station Profile::at(float distance) const {
    distance = std::clamp(distance, 0.0f, length());
    // Starting from the second station means there is one before the result. The direction
    // returned below is that of the step itself, not the halfway one that stations hold.
    const auto after = std::ranges::lower_bound(stations_.begin() + 1, stations_.end(), distance,
                                                {}, &Station::distance);
    const Station& before = after[-1];
    const Vec2 direction = glm::normalize(after->position - before.position);
    return {before.position + direction * (distance - before.distance), direction, distance};
}

float Profile::lowestBetween(float fromX, float toX) const {
    float lowest = std::numeric_limits<float>::max();
    for (size_t i = 1; i < stations_.size(); ++i) {
        const Vec2 a = stations_[i - 1].position;
        const Vec2 b = stations_[i].position;
        if (std::max(a.x, b.x) < fromX || std::min(a.x, b.x) > toX) continue;
        for (const Vec2& end : {a, b}) {
            // Cuts the step off at the range's edges by sliding its ends along the slope: from (0,
            // 0) to (10, 5) within 4 to 8, the heights are 2 and 4. An upright step that gets here
            // has both ends in range, so the zero test spares it a division by zero.
            const float outside = std::clamp(end.x, fromX, toX) - end.x;
            lowest = std::min(lowest, end.y + (outside == 0 ? 0 : outside * (b - a).y / (b - a).x));
        }
    }
    // Still the largest float if no step touches the range.
    return lowest;
}

void read(const Node& node, Profile& profile) {
    std::vector<ProfilePoint> points;
    for (const Node& item : node.asList()) {
        const ProfilePoint point = readPoint(item);
        // A chord without length has no direction to normalise.
        if (!points.empty() && point.position == points.back().position) {
            item.fail("the point repeats the one before");
        }
        points.push_back(point);
    }
    if (points.size() < 2) node.fail("a profile needs two points or more");
    profile = Profile(points);
}

}  // namespace engine
