/*
 * Builds one tile of land from contours, noise and shades, and draws it three times side by side
 * around the camera. onStart crosses the rows from gridLines with evenly spaced columns, and
 * addFacet gives each triangle its heights and colours. The noise repeats after the length of the
 * tile, so neighbouring tiles meet without a step. Once built, the tile is only placed anew by
 * collect.
 */
#include "engine/terrain/landscape.h"

#include "engine/base/errors.h"
#include "engine/terrain/noise.h"

namespace engine {
namespace {

constexpr float kFacetGrowth = 0.2f;  // away from the track, facets are this share of their z deep

/// The two entries of a sorted list that `value` lies between, and how far along it lies.
template <class T>
std::tuple<const T&, const T&, float> bracket(const std::vector<T>& list, float T::*key,
                                              float value) {
    // The list must not be empty. Beyond either end the outermost entry counts twice, so the land
    // runs on level. In between, before's key <= value < after's key, so the division has no zero
    // below it even if two keys are equal: keys 10 and 30 with value 15 give 0.25.
    const auto after = std::ranges::upper_bound(list, value, {}, key);
    if (after == list.begin()) return {list.front(), list.front(), 0};
    if (after == list.end()) return {list.back(), list.back(), 0};
    const T& before = after[-1];
    return {before, *after, (value - before.*key) / ((*after).*key - before.*key)};
}

}  // namespace

ENGINE_COMPONENT(Landscape);

void read(const Node& node, Landscape::Contour& contour) {
    const Vec3 values = readAs<Vec3>(node);
    contour = {values.x, values.y, values.z};
}

void read(const Node& node, Landscape::Shade& shade) {
    if (node.asList().size() != 2) node.fail("expected [height, colour]");
    shade = {readAs<float>(node.items[0]), readAs<Color>(node.items[1])};
}

void Landscape::describe(Schema& schema) {
    schema.field("material", material);
    schema.field("contours", contours);
    schema.field("shades", shades);
    schema.field("hills", hills);
    schema.field("facet", facet);
    schema.field("lakes", lakes);
    schema.field("smooth", smooth);
}

float Landscape::heightAt(float x, float z) const {
    const float bed = bedAt(x, z);
    return std::max(bed, lakes.value_or(bed));
}

float Landscape::bedAt(float x, float z) const {
    if (contours.empty()) return 0;
    const auto [near, far, share] = bracket(contours, &Contour::z, z);
    // A whole number of hills must fit the period, or the tiles would not join: 40 metres gives 12
    // hills, while 50 gives 9, each a little over 53 metres long.
    const int count = std::max(1, int(kSceneryPeriod / hills));
    const Vec2 point = Vec2(x, z) * (float(count) / kSceneryPeriod);
    // The finer layer runs at twice the scale, so its period doubles too. The weights add up to
    // 1.1, so a relief of 5 can move the land by up to 5.5.
    const float roll =
        0.75f * rollingNoise(point, count) + 0.35f * rollingNoise(point * 2.0f + 7.5f, count * 2);
    return blend(near.height, far.height, share) + blend(near.relief, far.relief, share) * roll;
}

Color Landscape::shadeAt(float height) const {
    if (shades.empty()) return kWhite;
    const auto [low, high, share] = bracket(shades, &Shade::height, height);
    return {blend(low.color.r, high.color.r, share), blend(low.color.g, high.color.g, share),
            blend(low.color.b, high.color.b, share)};
}

std::vector<float> Landscape::gridLines() const {
    std::vector<float> lines;
    for (size_t i = 1; i < contours.size(); ++i) {
        float z = contours[i - 1].z;
        while (z < contours[i].z) {
            lines.push_back(z);
            // With a facet of 10 the rows are 7 deep until z is 35 from the track, and at 100 they
            // are 20 deep.
            const float depth = std::max(facet * 0.7f, std::abs(z) * kFacetGrowth);
            // Each contour gets a row of its own, and a short remainder joins the last step
            // instead of leaving a sliver: from 0 to 20 in steps of 7 the lines are 0, 7, 14, 20.
            z = z + depth * 1.5f > contours[i].z ? contours[i].z : z + depth;
        }
    }
    lines.push_back(contours.back().z);
    return lines;
}

void Landscape::addFacet(const std::array<Vec2, 3>& plan) {
    std::array<Corner, 3> corners;
    float meanBed = 0;
    for (size_t i = 0; i < corners.size(); ++i) {
        const float bed = bedAt(plan[i].x, plan[i].y);
        const Vec3 point(plan[i].x, std::max(bed, lakes.value_or(bed)), plan[i].y);
        // Shaded by the bed and not by the water's surface, so a lake's colour can follow its
        // depth.
        corners[i] = {point, plan[i], shadeAt(bed)};
        meanBed += bed / 3;
    }
    if (!smooth) {
        for (Corner& corner : corners) corner.color = shadeAt(meanBed);
    }
    tile_.add(material, corners);
}

void Landscape::onStart() {
    // A facet of 0 would also leave gridLines stuck at z = 0, where its step would be 0.
    if (!material || contours.size() < 2 || facet <= 0) {
        throw Fault("a Landscape needs a material, two contours and a facet above 0");
    }
    const std::vector<float> lines = gridLines();
    const int columns = std::max(1, int(kSceneryPeriod / facet));
    const float width = kSceneryPeriod / float(columns);
    for (size_t row = 1; row < lines.size(); ++row) {
        const float near = lines[row - 1];
        const float far = lines[row];
        for (int column = 0; column < columns; ++column) {
            const float left = float(column) * width;
            const float right = float(column + 1) * width;
            // The corners are ordered so that the normal from addFace points up, given that rows
            // go by rising z.
            addFacet({{{left, near}, {left, far}, {right, far}}});
            addFacet({{{left, near}, {right, far}, {right, near}}});
        }
    }
    tile_.finish();
}

void Landscape::collect(DrawList& list) {
    const Vec3 origin = object().position();
    // The tile that the camera is over: at 1000 metres from the origin it is number 2, so 1, 2 and
    // 3 are offered. The outer two reach at least a full period to either side, which is also the
    // batch's range.
    const float under = std::floor((list.view().position.x - origin.x) / kSceneryPeriod);
    for (const float tile : {under - 1, under, under + 1}) {
        const Vec3 place = origin + kRight * (tile * kSceneryPeriod);
        // The tiles lie where they are, however the camera moves.
        tile_.collect(list, composeMatrix(place, kNoRotation, Vec3(1)),
                      {.castShadow = false, .still = true});
    }
}

}  // namespace engine
