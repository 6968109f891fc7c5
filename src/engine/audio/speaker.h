#pragma once

#include "engine/audio/mixer.h"

namespace engine {

/// The sound device, which plays what its mixer makes.
class Speaker {
public:
    /// Null, with a line in the log, when there is no device.
    static std::unique_ptr<Speaker> open();
    ~Speaker();

    Mixer& mixer() { return mixer_; }

private:
    static constexpr int kFrameRate = 44100;

    Speaker();
    static void fill(void* mixer, uint8_t* bytes, int count);

    Mixer mixer_{kFrameRate};
    bool started_;
    uint32_t device_ = 0;
};

}  // namespace engine
