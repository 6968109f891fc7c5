#pragma once

#include <cstdint>
#include <memory>
#include <span>

#include "engine/base/node.h"

namespace engine {

/// An Ogg Vorbis file of one or two channels. Its length is known at once; its samples are decoded
/// on a thread, far faster than they play, so that long music does not hold up a scene.
class SoundClip {
public:
    /// An unreadable file is a Fault. Without `decode` the clip stays silent.
    SoundClip(const std::string& file, bool decode);
    ~SoundClip();

    /// Seconds, at pitch 1.
    float length() const { return float(frameCount_) / float(frameRate_); }

    /// A frame is one sample of each channel.
    size_t frameCount() const { return frameCount_; }
    int frameRate() const { return frameRate_; }
    size_t channels() const { return channels_; }
    /// The frames decoded so far. Safe on any thread.
    std::span<const int16_t> samples() const;

private:
    struct Decoder;

    size_t frameCount_ = 0;
    int frameRate_ = 0;
    size_t channels_ = 0;
    std::unique_ptr<Decoder> decoder_;
};

using Sound = std::shared_ptr<SoundClip>;

/// A resource of assets/sounds, shared by all who use it. A missing one is a Fault.
Sound loadSound(std::string_view path);
/// Written as its path.
void read(const Node& node, Sound& sound);

}  // namespace engine
