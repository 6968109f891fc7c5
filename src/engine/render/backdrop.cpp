/*
 * Builds a sky once, as up to four layers of coloured meshes, and hands them out as batches for
 * each picture. The constructor keeps the sky and fills the dome, then the stars, disc and clouds
 * if the sky asks for them. Stars, disc and clouds are flat cards placed by card(), while the dome
 * carries the gradient and the disc's glow in its vertex colours. After that nothing is rebuilt:
 * batches() only turns the clouds by the time it is given.
 */
#include "engine/render/backdrop.h"

#include <glm/common.hpp>

#include "engine/base/random.h"
#include "engine/render/color_math.h"

namespace engine {
namespace {

constexpr int kDomeSectors = 48;
constexpr std::array<float, 17> kDomeRings{0,  1.5f, 3,  5,  7,  9.5f, 12, 15, 18,
                                           22, 26,   31, 37, 44, 52,   68, 90};
constexpr float kGlowWidth = 20;  // degrees from the disc at which its glow has fallen to a third
constexpr float kDiscPictureSpan = 3;  // the pictures are this many discs wide, to hold the halo
constexpr int kCloudPictures = 4;      // one above the other in their file
constexpr float kCloudFlatness = 0.3f;

/// The corners of a card that faces the middle of the sky; its size is in degrees.
std::array<Vec3, 4> card(const Vec2& angles, const Vec2& size) {
    const Vec3 center = skyDirection(angles);
    const Quat facing = lookRotation(center);
    // The card touches the unit sphere at its middle, so half its width is the tangent of half the
    // angle: 90 degrees across would give 1.
    const Vec3 right = facing * kRight * std::tan(glm::radians(size.x / 2));
    const Vec3 up = facing * kUp * std::tan(glm::radians(size.y / 2));
    return {center - right + up, center + right + up, center + right - up, center - right - up};
}

Color domeColor(const Sky& sky, const Vec2& angles) {
    const Color plain = sky.colorAt(angles.y);
    if (sky.disc.size <= 0) return plain;
    const float cosine = glm::dot(skyDirection(angles), skyDirection(sky.disc.at));
    // Rounding can push the cosine just past 1, where acos gives NaN, hence the clamp.
    const float away = glm::degrees(std::acos(std::clamp(cosine, -1.0f, 1.0f))) / kGlowWidth;
    // The horizon itself must stay the colour of the fog.
    const float glow = std::exp(-away * away) * glm::smoothstep(0.0f, 6.0f, angles.y);
    // The glow's alpha is only its strength. At 20 degrees from the disc and 3 above the horizon,
    // the weight is 0.37 * 0.5, about 0.18, times that alpha.
    return mix(plain, sky.disc.glow.withAlpha(1), glow * sky.disc.glow.a);
}

}  // namespace

Backdrop::Backdrop(SkyPtr sky) : sky_(std::move(sky)) {
    buildDome();
    buildStars();
    if (sky_->disc.size > 0) buildDisc();
    if (sky_->clouds.count > 0) buildClouds();
}

void Backdrop::buildDome() {
    dome_.material.blend = Blend::Opaque;
    Mesh& mesh = dome_.mesh;
    std::vector<uint32_t>& indices = mesh.submeshes.emplace_back().indices;
    for (const float elevation : kDomeRings) {
        const auto ring = uint32_t(mesh.positions.size());
        for (uint32_t sector = 0; sector < kDomeSectors; ++sector) {
            // Sectors are counted from the disc's bearing, so one column of vertices runs straight
            // through it and catches the peak of the glow.
            const Vec2 angles{sky_->disc.at.x + 360.0f * float(sector) / kDomeSectors, elevation};
            mesh.positions.push_back(skyDirection(angles));
            mesh.colors.push_back(domeColor(*sky_, angles));
            // The lowest ring has none beneath it to join with.
            if (ring == 0) continue;
            const uint32_t here = ring + sector;
            // The last sector joins up with the first. In the second ring, sector 47 has here = 95
            // and next = 48, and the vertices below them are 47 and 0.
            const uint32_t next = ring + (sector + 1) % kDomeSectors;
            indices.insert(indices.end(), {here, next, next - kDomeSectors, here,
                                           next - kDomeSectors, here - kDomeSectors});
        }
    }
}

void Backdrop::buildStars() {
    if (sky_->stars > 0) stars_.material.texture = loadTexture("sky/star");
    Random random;
    for (int i = 0; i < sky_->stars; ++i) {
        // Taking the arcsine of an even spread of heights scatters stars evenly over the sphere
        // instead of crowding them at the top. The limits give about 3 to 58 degrees.
        const Vec2 angles{random.real(0, 360), glm::degrees(std::asin(random.real(0.05f, 0.85f)))};
        // The cube makes bright stars rare: a draw of 0.5 gives 0.125.
        const float brightness = std::pow(random.real(), 3.0f);
        const Color hue = mix({0.75f, 0.85f, 1}, {1, 0.93f, 0.8f}, random.real());
        const float haze = glm::smoothstep(2.0f, 14.0f, angles.y);
        // No star may shine through the disc. The test follows the random draws, so a skipped star
        // does not shift the ones after it.
        if (glm::distance(angles, sky_->disc.at) < sky_->disc.size) continue;
        stars_.mesh.addQuad(card(angles, Vec2(blend(0.35f, 0.9f, brightness))),
                            hue.withAlpha(blend(0.6f, 1.0f, brightness) * haze));
    }
}

void Backdrop::buildDisc() {
    const Sky::Disc& disc = sky_->disc;
    disc_.material.texture = loadTexture(disc.moon ? "sky/moon" : "sky/sun");
    disc_.mesh.addQuad(card(disc.at, Vec2(disc.size * kDiscPictureSpan)), disc.color);
}

void Backdrop::buildClouds() {
    const Sky::Clouds& clouds = sky_->clouds;
    clouds_.material.texture = loadTexture("sky/clouds");
    Random random(1);
    for (int i = 0; i < clouds.count; ++i) {
        // The golden ratio scatters the heights so that neighbours never share one.
        const float height = glm::fract(float(i) * 0.618f);
        // Each cloud keeps to the first 70 percent of its own slot, so 12 clouds start within 21
        // degrees of each multiple of 30. Squaring the height crowds them toward the lower limit.
        const Vec2 angles{(float(i) + random.real(0, 0.7f)) * 360 / float(clouds.count),
                          blend(clouds.height.x, clouds.height.y, height * height)};
        // Low clouds are far away: smaller, and paler in the haze.
        const float width = clouds.size * blend(0.6f, 1.15f, height) * random.real(0.8f, 1.2f);
        const float alpha = clouds.color.a * blend(0.7f, 1.0f, height);

        // Cloud 5 takes picture 1, which starts at 0.25 of the file and is 0.25 high.
        Rect frame{0, float(i % kCloudPictures) / kCloudPictures, 1, 1.0f / kCloudPictures};
        // A negative width starting from the right edge mirrors the picture, for more variety from
        // few pictures.
        if (random.whole(0, 2) == 0) frame = {1, frame.y, -1, frame.height};
        clouds_.mesh.addQuad(card(angles, {width, width * kCloudFlatness}),
                             clouds.color.withAlpha(alpha), frame);
        // card() lists the lower corners last, so the final two colours are the cloud's underside.
        std::fill_n(clouds_.mesh.colors.rbegin(), 2, clouds.shade.withAlpha(alpha));
    }
}

std::vector<Batch> Backdrop::batches(float time) const {
    std::vector<Batch> batches;
    for (const Layer* layer : {&dome_, &stars_, &disc_, &clouds_}) {
        if (layer->mesh.positions.empty()) continue;
        const float turn = layer == &clouds_ ? time * sky_->clouds.drift : 0;
        const Mat4 matrix = composeMatrix({}, turnAbout(kUp, turn), Vec3(1));
        // The batch points into this Backdrop, which must outlive the drawing.
        batches.push_back({&layer->mesh, 0, &layer->material, false, false, {matrix}});
    }
    return batches;
}

}  // namespace engine
