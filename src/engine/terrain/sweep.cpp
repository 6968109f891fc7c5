/*
 * Turns a cross-section into quads: each strip reaches from the edge before it to its own, from
 * station to station and on both sides of the track. Sweep::edge alone decides where an edge lies,
 * from the station, the strip and the side, so neighbouring quads share their corners exactly. The
 * strips' order matters, as each takes what it leaves unset from the one before.
 */
#include "engine/terrain/sweep.h"

#include "engine/terrain/noise.h"

namespace engine {
namespace {

// Down to this depth a section leans with the slope, so that trim keeps its thickness on a ramp.
// Below it, it hangs plumb; otherwise it would fold over itself under every crest.
constexpr float kLeaningDepth = 0.45f;
constexpr float kFacetLength = 2.6f;
constexpr float kFlareLength = 10;

struct Sweep {
    const Profile& profile;
    float bottom;
    float flare;

    /// Where a strip ends; `side` is 1 behind the track and -1 in front of it.
    Vec3 edge(const Station& station, const Strip& strip, float side) const {
        // At a y of -2, 0.45 goes along the normal and the other 1.55 straight down.
        const float leaning = std::max(strip.at.y, -kLeaningDepth);
        const float z = side > 0 ? strip.at.x : strip.front.value_or(strip.at.x);
        Vec3 point(station.position + station.normal() * leaning, z);
        point.y += strip.at.y - leaning;
        // Drop is a share of the way to the bottom: from 10 above it, a drop of 0.5 with a spread
        // of 0.2 goes down 5 and out 1.
        const float dropped = std::max(0.0f, point.y - bottom) * strip.drop;
        point += Vec3(0, -dropped, dropped * strip.spread);
        if (strip.rough > 0) {
            const int row = int(side * (strip.at.x * 90 + strip.drop * 50 - strip.at.y * 10 + 2));
            const float along = station.position.x / kFacetLength;
            // Only ever down, so that no lump rises above the riding surface.
            point.y -= strip.rough * 0.5f * (1 + facetNoise(along, row));
            // Limited by z, so that a point on the centreline stays there and both sides still
            // meet.
            point.z += std::min(strip.rough, point.z) * facetNoise(along, row + 1);
        }
        point.x += flareAt(station, std::max(0.0f, station.position.y - point.y - kLeaningDepth));
        point.z *= side;
        return point;
    }

    float flareAt(const Station& station, float depth) const {
        const float reach = std::min(kFlareLength, profile.length() / 2);
        const auto nearness = [&](float distance) { return std::max(0.0f, 1 - distance / reach); };
        // The shift is greatest at the ends and fades to nothing at `reach`. Pulling inward stops
        // at 0.8 of it, so that on level track stations 1 m apart keep at least 0.2 m and never
        // swap places.
        return std::max(flare * depth, -0.8f * reach) *
               (nearness(profile.length() - station.distance) - nearness(station.distance));
    }
};

bool isWall(const Strip& from, const Strip& to) {
    // Falling 1 over a width of 1.5 is steeper than one in two and makes a wall; rising does not.
    return to.drop > 0 || from.at.y - to.at.y > std::abs(to.at.x - from.at.x) / 2;
}

}  // namespace

void sweep(const Profile& profile, const std::vector<Strip>& section, float bottom, float flare,
           const QuadSink& sink) {
    const Sweep shape{profile, bottom, flare};
    const std::vector<Station>& stations = profile.stations();
    Strip inner;
    for (Strip outer : section) {
        if (!outer.material) outer.material = inner.material;
        // A strip without a colour starts in the one that the last strip ended in; the first
        // starts white.
        if (!outer.color) outer.color = inner.fade.value_or(kWhite);
        if (!outer.fade) outer.fade = outer.color;

        const bool wall = isWall(inner, outer);
        const auto corner = [&](const Station& station, const Strip& strip, float side) {
            const Vec3 point = shape.edge(station, strip, side);
            return Corner{point, wall ? Vec2(point.x, -point.y) : Vec2(station.distance, point.z),
                          &strip == &inner ? *outer.color : *outer.fade};
        };
        for (size_t i = 1; i < stations.size(); ++i) {
            for (const float side : {1.0f, -1.0f}) {
                // Mirroring reverses a quad's winding; swapping the stations turns it back.
                const Station& from = stations[side > 0 ? i - 1 : i];
                const Station& to = stations[side > 0 ? i : i - 1];
                sink(outer.material, {corner(from, inner, side), corner(from, outer, side),
                                      corner(to, outer, side), corner(to, inner, side)});
            }
        }

        const auto closeEnd = [&](const Station& end, float side) {
            Quad cap{corner(end, inner, side), corner(end, inner, -side), corner(end, outer, -side),
                     corner(end, outer, side)};
            for (Corner& each : cap) each.uv = {each.position.z, -each.position.y};
            sink(outer.material, cap);
        };
        // Edges of equal height and drop would give a cap without area, roughness aside.
        if (outer.at.y != inner.at.y || outer.drop != inner.drop) {
            closeEnd(stations.front(), 1);
            closeEnd(stations.back(), -1);
        }
        inner = outer;
    }
}

}  // namespace engine
