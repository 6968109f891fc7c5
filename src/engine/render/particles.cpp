/*
 * Simulates short-lived particles and turns the living ones into quads that face the camera.
 * Enabling registers the component in graphics().animated; advance then ages and moves the
 * particles, drops the spent ones and has emitDue throw new ones by burst and rate. Each is built
 * by makeParticle and kept in particles_, up to maxParticles, from which collect rebuilds mesh_
 * for the view at hand. Positions and velocities are in world space or the object's own, as
 * worldSpace says, and makeParticle, advance and collect have to agree on it.
 */
#include "engine/render/particles.h"

#include <numbers>

#include <glm/common.hpp>

#include "engine/render/color_math.h"
#include "engine/render/graphics.h"

namespace engine {
namespace {

constexpr float kLongestStride = 2;  // metres in a tick; more is a jump, which leaves no trail

using engine::mix;

// Lets `along` serve sizes as well as colours.
float mix(float from, float to, float fraction) {
    return blend(from, to, fraction);
}

/// The value a fraction of the way along evenly spaced keys.
template <class T>
T along(const std::vector<T>& keys, float fraction, const T& withoutKeys) {
    if (keys.empty()) return withoutKeys;
    const size_t last = keys.size() - 1;
    // With three keys and a fraction of 0.75, `place` is 1.5, so the result lies halfway between
    // keys 1 and 2. At fraction 1 both keys are the last one.
    const float place = fraction * float(last);
    const size_t before = std::min(size_t(place), last);
    return mix(keys[before], keys[std::min(before + 1, last)], place - float(before));
}

}  // namespace

ENGINE_COMPONENT(Particles);

void read(const Node& node, Particles::Shape& shape) {
    using enum Particles::Shape;
    readChoice(node, shape, {{"cone", Cone}, {"sphere", Sphere}, {"box", Box}});
}

void Particles::Burst::describe(Schema& schema) {
    schema.field("count", count);
    schema.field("time", time);
}

void Particles::describe(Schema& schema) {
    schema.field("texture", texture);
    schema.field("blend", blend);
    schema.field("lit", lit);
    schema.field("rate", rate);
    schema.field("bursts", bursts);
    schema.field("duration", duration);
    schema.field("loop", loop);
    schema.field("playOnStart", playOnStart);
    schema.field("destroyWhenDone", destroyWhenDone);
    schema.field("maxParticles", maxParticles);
    schema.field("shape", shape);
    schema.field("direction", direction);
    schema.field("angle", angle);
    schema.field("radius", radius);
    schema.field("box", box);
    schema.field("worldSpace", worldSpace);
    schema.field("life", life);
    schema.field("speed", speed);
    schema.field("size", size);
    schema.field("spin", spin);
    schema.field("gravity", gravity);
    schema.field("drag", drag);
    schema.field("stretch", stretch);
    schema.field("colors", colors);
    schema.field("sizeOverLife", sizeOverLife);
    schema.field("colorOverLife", colorOverLife);
}

void Particles::onEnable() {
    Drawable::onEnable();
    graphics().animated.push_back(this);
    random_ = Random(graphics().nextSeed());
    if (playOnStart) begin();
}

void Particles::onDisable() {
    Drawable::onDisable();
    std::erase(graphics().animated, this);
    particles_.clear();
    emitting_ = false;
    // Forgotten so that an effect switched on again elsewhere does not lay a trail from its old
    // place.
    lastPosition_.reset();
}

void Particles::begin() {
    // Leaves a running round untouched; otherwise a repeated play would restart it and fire its
    // bursts again.
    if (std::exchange(emitting_, true)) return;
    played_ = true;
    time_ = 0;
}

void Particles::play() {
    for (Particles* each : object().findAllBelow<Particles>()) each->begin();
}

void Particles::stop() {
    for (Particles* each : object().findAllBelow<Particles>()) each->emitting_ = false;
}

bool Particles::isPlaying() const {
    // A stopped loop is over at once, so that it can be played again while its last particles fade.
    return std::ranges::any_of(object().findAllBelow<Particles>(), [](const Particles* each) {
        return each->emitting_ || (!each->loop && each->count() > 0);
    });
}

void Particles::emit(int count) {
    // Points back to where the last tick ended, and is zero when there has been none since
    // enabling.
    const Vec3 stride = lastPosition_.value_or(object().position()) - object().position();
    const bool trails = worldSpace && glm::length(stride) < kLongestStride;
    for (int i = 0; i < count && int(particles_.size()) < maxParticles; ++i) {
        particles_.push_back(makeParticle());
        // Spread over the way travelled in this tick, or a fast emitter would leave clumps.
        if (trails) particles_.back().position += stride * random_.real();
    }
}

void Particles::advance(float seconds) {
    // Particles in the object's space need the world's down turned into that space, or they would
    // fall sideways in a tilted object.
    const Vec3 down = worldSpace ? -kUp : glm::conjugate(object().rotation()) * -kUp;
    // Exponential decay gives the same loss however the time is cut into ticks: a drag of 1 leaves
    // about 37% of the speed after a second.
    const float kept = std::exp(-drag * seconds);
    for (Particle& particle : particles_) {
        particle.age += seconds;
        particle.velocity = (particle.velocity + down * gravity * seconds) * kept;
        particle.position += particle.velocity * seconds;
        particle.angle += particle.spin * seconds;
    }
    // The spent go before new ones are thrown, which frees their room under maxParticles.
    std::erase_if(particles_,
                  [](const Particle& particle) { return particle.age >= particle.life; });

    if (emitting_) emitDue(seconds);
    // Set after emitDue, because emit measures the way travelled from the previous value.
    lastPosition_ = object().position();
    // played_ keeps an effect that has not begun yet from destroying its object, and isPlaying
    // makes it wait for the effects below.
    if (destroyWhenDone && played_ && particles_.empty() && !isPlaying()) object().destroy();
}

void Particles::emitDue(float seconds) {
    for (const Burst& burst : bursts) {
        // Half-open, so a burst that falls on the border of two ticks fires in the later one and
        // not twice.
        if (burst.time >= time_ && burst.time < time_ + seconds) emit(burst.count);
    }
    // A rate of 30 with ticks of 0.05 s owes 1.5: one particle now, 0.5 carried over, two on the
    // next tick. Whole particles that maxParticles turns away are not owed again.
    owed_ += rate * seconds;
    emit(int(owed_));
    owed_ -= std::floor(owed_);

    time_ += seconds;
    if (time_ < duration) return;
    time_ = 0;
    // A round that does not loop ends here, while its particles live on.
    emitting_ = loop;
}

/// Evenly spread within `spread` degrees of the z axis.
Vec3 Particles::drawDirection(float spread) {
    // Equal slices of a sphere along z have equal area, so an even draw of z gives even
    // directions. A spread of 180 covers the whole sphere, 90 half of it.
    const float z = random_.real(std::cos(glm::radians(spread)), 1);
    const float around = random_.real(0, 2 * std::numbers::pi_v<float>);
    return {Vec2(std::cos(around), std::sin(around)) * std::sqrt(std::max(1 - z * z, 0.0f)), z};
}

Particles::Particle Particles::makeParticle() {
    // A direction near the vertical would be almost parallel to kUp and leave the roll undefined,
    // so kForward replaces it.
    const Quat aim = lookRotation(direction, std::abs(direction.y) > 0.9f ? kForward : kUp);
    const Vec3 heading = aim * drawDirection(shape == Shape::Sphere ? 180 : angle);
    Vec3 position{};
    // Volume grows with the cube of the distance, so the cube root keeps particles from crowding
    // the centre. They fly outward along the same heading.
    if (shape == Shape::Sphere) position = heading * radius * std::cbrt(random_.real());
    if (shape == Shape::Cone) position = aim * Vec3(Vec2(drawDirection(90)) * radius, 0);
    if (shape == Shape::Box) {
        position = Vec3{random_.real(), random_.real(), random_.real()} * box - box * 0.5f;
    }

    return {.position = worldSpace ? object().toWorld(position) : position,
            .velocity = (worldSpace ? object().rotation() * heading : heading) * draw(speed),
            .color = colors.empty() ? kWhite : colors[random_.whole(0, int(colors.size()))],
            .size = draw(size),
            .angle = spin == Vec2() ? 0 : random_.real(0, 360),
            .spin = draw(spin),
            .age = 0,
            .life = std::max(draw(life), kTickSeconds)};
}

void Particles::collect(DrawList& list) {
    if (particles_.empty()) return;
    const View& view = list.view();
    const Mat4 toWorld = worldSpace ? Mat4(1) : object().matrix();
    const Vec3 viewRight = view.right();
    const Vec3 viewUp = view.up();

    mesh_.clear();
    for (const Particle& particle : particles_) {
        const float spent = particle.age / particle.life;
        const Vec3 center = transformPoint(toWorld, particle.position);
        const float half = particle.size * along(sizeOverLife, spent, 1.0f) / 2;

        // The w of 0 leaves out the object's position, which must not count as movement.
        const Vec3 travel = toWorld * Vec4(particle.velocity * stretch, 0);
        const Vec2 smear{glm::dot(travel, viewRight), glm::dot(travel, viewUp)};
        const float length = glm::length(smear);
        const float turn = glm::radians(particle.angle);
        // A visible smear sets the direction of the quad and overrides the particle's own angle.
        const Vec2 axis = length > 1e-4f ? smear / length : Vec2(std::cos(turn), std::sin(turn));
        // The smear adds its length to the quad's width: at 10 m/s across the view, a stretch of
        // 0.05 makes it 0.5 m longer.
        const Vec3 right = (viewRight * axis.x + viewUp * axis.y) * (half + length / 2);
        const Vec3 up = (viewUp * axis.x - viewRight * axis.y) * half;

        // One that is about to fill the screen fades, which spares both the eye and the frame rate.
        Color color = particle.color * along(colorOverLife, spent, kWhite);
        const float ahead = glm::dot(center - view.position, view.forward());
        // With `half` at 0.5 m it is invisible up to 0.75 m ahead and full from 2 m. The small
        // addend keeps the two edges apart when the size is 0. Those behind the camera get alpha 0
        // and are skipped.
        color.a *= glm::smoothstep(1.5f * half, 4 * half + 1e-4f, ahead);
        if (color.a < 0.01f) continue;
        mesh_.addQuad(
            {center - right + up, center + right + up, center + right - up, center - right - up},
            color);
    }
    material_ = {.texture = texture, .unlit = !lit, .blend = blend};
    // The quads are already in world space, hence the identity matrix.
    list.add(mesh_, material_, Mat4(1), {.castShadow = false});
}

}  // namespace engine
