#pragma once

#include "engine/render/animated.h"
#include "engine/render/model.h"
#include "engine/world/behaviour.h"

namespace engine {

/// Plays a model's keyframe clips on the objects of the same names below its own.
class Animator : public Component, public Animated {
public:
    ModelPtr model;
    std::string startClip;          // played whenever it is switched on
    std::vector<std::string> once;  // these clips hold their last pose; the others repeat
    float speed = 1;

    /// Asking for the clip that is playing changes nothing. An unknown name is a Fault.
    void play(std::string_view clip) { crossFade(clip, 0); }
    /// Blends from the present pose into a clip.
    void crossFade(std::string_view clip, float seconds = 0.3f);
    void stop() { clip_ = nullptr; }
    bool isPlaying(std::string_view clip) const { return clip_ && clip_->name == clip; }

    void describe(Schema& schema) override;
    void onEnable() override;
    void onDisable() override;
    void advance(float seconds) override;

private:
    struct Target {
        const Clip::Track* track;
        Ref<Object> object;
        Vec4 fadeFrom;
    };

    const Clip* clip_ = nullptr;
    std::vector<Target> targets_;
    float time_ = 0;
    float fadeTime_ = 0;
    float fadeLeft_ = 0;
};

}  // namespace engine
