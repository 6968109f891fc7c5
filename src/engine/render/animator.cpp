/*
 * Moves objects along the keyframes of one clip at a time. crossFade picks the clip, resets the
 * clock and stores for each track whose node it finds the object and its present value. advance
 * then samples those tracks at the new time, mixes the result with the stored value while the fade
 * lasts, and writes it back. Being enabled puts the Animator on the list in graphics(), and being
 * disabled takes it off.
 */
#include "engine/render/animator.h"

#include "engine/base/errors.h"
#include "engine/render/graphics.h"

namespace engine {
namespace {

using enum Clip::Property;

Vec4 valueOf(const Object& object, Clip::Property property) {
    if (property == Position) return {object.localPosition(), 0};
    if (property == Scale) return {object.localScale(), 0};
    const Quat turn = object.localRotation();
    return {turn.x, turn.y, turn.z, turn.w};
}

void setValue(Object& object, Clip::Property property, const Vec4& value) {
    if (property == Position) return object.setLocalPosition(value);
    if (property == Scale) return object.setLocalScale(value);
    // A blend of two unit quaternions is shorter than one, so it is normalized before use. The
    // constructor takes w first, though the Vec4 keeps it last.
    object.setLocalRotation(glm::normalize(Quat(value.w, value.x, value.y, value.z)));
}

Vec4 between(Clip::Property property, const Vec4& from, const Vec4& to, float fraction) {
    // A quaternion and its negative are the same turn; flipping one when the dot product is
    // negative takes the shorter way.
    const bool longWayRound = property == Rotation && glm::dot(from, to) < 0;
    return blend(from, longWayRound ? -to : to, fraction);
}

Vec4 sample(const Clip::Track& track, float time) {
    // Finds the first key later than the time. With keys at 0, 1 and 3 and time 2, next is 2 and
    // the fraction 0.5.
    const size_t next = std::ranges::upper_bound(track.times, time) - track.times.begin();
    if (next == 0) return track.values.front();
    if (next == track.times.size()) return track.values.back();
    const float fraction =
        (time - track.times[next - 1]) / (track.times[next] - track.times[next - 1]);
    return between(track.property, track.values[next - 1], track.values[next], fraction);
}

}  // namespace

ENGINE_COMPONENT(Animator);

void Animator::describe(Schema& schema) {
    schema.field("model", model);
    schema.field("startClip", startClip);
    schema.field("once", once);
    schema.field("speed", speed);
}

void Animator::onEnable() {
    graphics().animated.push_back(this);
    if (!startClip.empty()) play(startClip);
}

void Animator::onDisable() {
    std::erase(graphics().animated, this);
    stop();
}

void Animator::crossFade(std::string_view clip, float seconds) {
    if (isPlaying(clip)) return;
    if (!model) throw Fault("the Animator of '" + object().name() + "' has no model");
    const auto found = std::ranges::find(model->clips, clip, &Clip::name);
    if (found == model->clips.end()) throw Fault("no clip '" + std::string(clip) + "'");

    clip_ = &*found;
    time_ = 0;
    fadeTime_ = fadeLeft_ = seconds;
    targets_.clear();
    for (const Clip::Track& track : clip_->tracks) {
        Object* target = object().findChild(track.node);
        if (target) targets_.push_back({&track, target, valueOf(*target, track.property)});
    }
}

void Animator::advance(float seconds) {
    if (!clip_) return;
    time_ += seconds * speed;
    fadeLeft_ -= seconds;
    const bool repeats = std::ranges::find(once, clip_->name) == once.end();
    // Rounding down also wraps backward play: at -0.5 in a clip of length 2, the time becomes 1.5.
    if (repeats && clip_->length > 0) time_ -= clip_->length * std::floor(time_ / clip_->length);

    const float weight = fadeLeft_ > 0 ? 1 - fadeLeft_ / fadeTime_ : 1;
    for (const auto& [track, target, fadeFrom] : targets_) {
        if (!target) continue;
        setValue(*target, track->property,
                 between(track->property, fadeFrom, sample(*track, time_), weight));
    }
    // Stops only after the last pose is written and the fade is over.
    if (!repeats && time_ >= clip_->length && fadeLeft_ <= 0) stop();
}

}  // namespace engine
