/*
 * Fills a batch with what carries a track and what lines it, each function sampling the profile
 * for itself. Frames and trackside props are spaced by distance along the curve, stacks by x. Legs
 * and stacks end a clearance below the deck, so that they do not poke through it. Stacks and
 * trackside props share the caller's random numbers, so one draw more or less changes what is
 * placed after it.
 */
#include "engine/terrain/supports.h"

namespace engine {
namespace {

constexpr float kDeckClearance = 0.3f;
constexpr float kLipLength = 0.35f;
constexpr float kLipLift = 0.015f;
constexpr float kBraceShare = 0.55f;  // of a leg's width
constexpr int kMostStoreys = 6;       // taller frames get taller storeys, to bound their triangles
constexpr float kLevelRise = 0.08f;   // metres across a prop, below which track counts as level
constexpr float kPropSlope = 0.55f;   // the sine of the steepest slope with props beside it

/// The joints of the leg behind the track, from the deck down.
using Leg = std::vector<Vec3>;

Leg legAt(const Station& station, const Frame& frame, float bottom, float storey) {
    const Vec2 top = station.position - station.normal() * kDeckClearance;
    Leg leg{{top, frame.z}};
    // Each metre down moves a joint out by the splay, so all joints lie on one line and a single
    // beam can make the leg.
    const auto joint = [&](float y) {
        leg.emplace_back(top.x, y, frame.z + (top.y - y) * frame.splay);
    };
    if (frame.depth) {
        joint(top.y - *frame.depth);
    } else {
        // Joints sit at whole storeys above the floor. The 0.3 leaves out one that would crowd the
        // deck: with storeys of 3 above a floor at 0, a top at 10 gets joints at 9, 6, 3 and 0,
        // but a top at 9.5 starts at 6.
        for (int level = int((top.y - bottom) / storey - 0.3f); level >= 0; --level) {
            joint(bottom + float(level) * storey);
        }
    }
    return leg;
}

Vec3 mirrored(const Vec3& point) {
    return {point.x, point.y, -point.z};
}

}  // namespace

void addFrame(Batch& batch, const Profile& profile, const Frame& frame, float bottom) {
    const MaterialPtr material = materialNamed("matte");
    const auto brace = [&](const Vec3& from, const Vec3& to) {
        batch.addBeam(material, from, to, frame.width * kBraceShare, frame.braceColor);
    };
    const auto braceBothSides = [&](const Vec3& from, const Vec3& to) {
        brace(from, to);
        brace(mirrored(from), mirrored(to));
    };

    const auto height = [](const Station& station) { return station.position.y; };
    const float tallest = height(std::ranges::max(profile.stations(), {}, height)) - bottom;
    // Storeys of 3 under a track 30 high become 5.
    const float storey = std::max(frame.storey, tallest / kMostStoreys);
    const float span = profile.length() - 2 * frame.width;
    // A span of 23 with a leg every 5 gets 5 bays of 4.6, and so 6 pairs of legs.
    const int bays = std::max(1, int(std::round(span / frame.every)));
    Leg before;
    for (int bay = 0; bay <= bays; ++bay) {
        const Station station = profile.at(frame.width + span * float(bay) / float(bays));
        Leg leg = legAt(station, frame, bottom, storey);
        if (leg.size() < 2) continue;
        batch.addBeam(material, leg.front(), leg.back(), frame.width, frame.color);
        batch.addBeam(material, mirrored(leg.front()), mirrored(leg.back()), frame.width,
                      frame.color);
        std::ranges::reverse(leg);  // Neighbours share their storeys counted from the floor.
        for (size_t i = 0; i + 1 < leg.size(); ++i) {
            // Flips from storey to storey and from bay to bay, so that the diagonals zigzag.
            const size_t zigzag = (i + size_t(bay)) % 2;
            brace(leg[i + zigzag], mirrored(leg[i + 1 - zigzag]));
            // The first leg has none before it, and beside a shorter one the upper storeys have no
            // joint to tie to.
            if (i + 1 >= before.size()) continue;
            braceBothSides(before[i], leg[i]);
            braceBothSides(before[i + zigzag], leg[i + 1 - zigzag]);
        }
        before = std::move(leg);
    }
}

void addStack(Batch& batch, const Profile& profile, const Stack& stack, float bottom,
              Random& random) {
    const float start = profile.stations().front().position.x;
    const float length = profile.stations().back().position.x - start;
    const int columns = int(length / stack.size.x);
    for (int column = 0; column < columns; ++column) {
        const float x = start + length * (float(column) + 0.5f) / float(columns);
        // Taken across the column's whole width, so that a dip between its sides is not pierced.
        const float top =
            profile.lowestBetween(x - stack.size.x / 2, x + stack.size.x / 2) - kDeckClearance;
        for (const float z : stack.rows) {
            // Whole pieces only: 2.5 m of room takes two of 1 m.
            for (float y = bottom; y + stack.size.y <= top; y += stack.size.y) {
                batch.add({.mesh = stack.mesh.pick(random).get(),
                           .position = {x, y, z + random.real(-0.05f, 0.05f)}});
            }
        }
    }
}

void addLips(Batch& batch, const Profile& profile, float halfWidth, const Color& color) {
    const auto corner = [&](float distance, float z) {
        const Station station = profile.at(distance);
        // Lifted off the riding surface, as two faces in one plane would flicker.
        return Corner{{station.position + station.normal() * kLipLift, z}, {}, color};
    };
    for (const float from : {0.0f, profile.length() - kLipLength}) {
        const float to = from + kLipLength;
        batch.add(materialNamed("matte"), Quad{corner(from, -halfWidth), corner(from, halfWidth),
                                               corner(to, halfWidth), corner(to, -halfWidth)});
    }
}

void addTrackside(Batch& batch, const Profile& profile, const TracksideRow& row, Random& random,
                  std::span<const Vec2> clear) {
    for (int number = 0; number < row.countIn(profile.length()); ++number) {
        // A run of 3 and 2 keeps copies 0 to 2 and skips 3 and 4, which draw no random numbers.
        // With 0 and 0 the remainder is not a number, so the test fails and none is skipped here.
        if (std::fmod(float(number), row.run.x + row.run.y) >= row.run.x) continue;
        Prop prop = row.pick(number, profile.length(), random);
        // The chord across the prop's own length, so that fence rails meet on a curve.
        const float half = std::max(1.0f, prop.mesh->bounds().size().x * prop.scale / 2);
        const Vec2 behind = profile.at(prop.position.x - half).position;
        const Vec2 ahead = profile.at(prop.position.x + half).position;
        const Vec2 foot = profile.at(prop.position.x).position;
        const Vec2 slope = glm::normalize(ahead - behind);
        // Adding up both halves catches crests and dips: a foot 0.05 above two equally high ends
        // counts as 0.1.
        const bool uneven = std::abs(ahead.y - foot.y) + std::abs(foot.y - behind.y) > kLevelRise;
        // A slope.x below 0 is track running backwards, as in the top of a loop.
        if (slope.x < 0 || std::abs(slope.y) > kPropSlope || (row.level && uneven)) continue;
        // After the pick, so that a clearing moves none of the props beyond it.
        const auto covers = [&](const Vec2& stretch) {
            return foot.x >= stretch.x && foot.x <= stretch.y;
        };
        if (std::ranges::any_of(clear, covers)) continue;
        if (row.tilt) {
            // Multiplied from the left, so that the tilt comes after the prop's own yaw.
            prop.rotation = turnAbout(kForward, glm::degrees(std::asin(slope.y))) * prop.rotation;
        }
        // Up to here position.x was a distance along the curve; now it becomes a true x.
        prop.position = {foot.x, foot.y + prop.position.y, prop.position.z};
        batch.add(prop);
    }
}

}  // namespace engine
