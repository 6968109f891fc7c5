/*
 * Opens the default sound device through SDL and lets its thread pull samples from the mixer.
 * open() builds the speaker with standard error silenced, then either hands it over or logs why
 * there is none.
 */
#include "engine/audio/speaker.h"

#include <SDL.h>
#include <fcntl.h>
#include <unistd.h>

#include "engine/base/log.h"

namespace engine {
namespace {

/// Discards standard error while it lives. Finding no device, the system's sound library prints a
/// dozen lines that would bury our one.
class Hush {
public:
    Hush() {
        const int nowhere = ::open("/dev/null", O_WRONLY);
        dup2(nowhere, STDERR_FILENO);
        close(nowhere);
    }
    ~Hush() {
        dup2(saved_, STDERR_FILENO);
        close(saved_);
    }

private:
    // Initialised before the constructor's body runs, so it copies the real standard error before
    // that is replaced.
    int saved_ = dup(STDERR_FILENO);
};

}  // namespace

std::unique_ptr<Speaker> Speaker::open() {
    std::unique_ptr<Speaker> speaker;
    {
        // The block ends the hush before the warning is logged. Until then standard error is
        // discarded for the whole process.
        const Hush hush;
        speaker.reset(new Speaker);
    }
    if (speaker->device_ != 0) return speaker;
    logWarning("There is no sound device, so the game plays without sound ({}).", SDL_GetError());
    return nullptr;
}

Speaker::Speaker() : started_(SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
    if (!started_) return;
    const SDL_AudioSpec format{.freq = kFrameRate,
                               .format = AUDIO_F32SYS,
                               .channels = 2,
                               .samples = 1024,  // frames at a time: 23 ms
                               .callback = &Speaker::fill,
                               .userdata = &mixer_};
    // With no place given for the obtained format, SDL converts to the one asked for, so fill()
    // can count on stereo floats. A device opens paused, and 0 means failure.
    device_ = SDL_OpenAudioDevice(nullptr, SDL_FALSE, &format, nullptr, 0);
    if (device_ != 0) SDL_PauseAudioDevice(device_, SDL_FALSE);
}

Speaker::~Speaker() {
    // Closing the device ends the callbacks, which use mixer_, before that member is destroyed.
    if (device_ != 0) SDL_CloseAudioDevice(device_);
    if (started_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void Speaker::fill(void* mixer, uint8_t* bytes, int count) {
    // `count` is in bytes: 1024 stereo frames are 8192 bytes, or 2048 floats.
    const std::span output(reinterpret_cast<float*>(bytes), size_t(count) / sizeof(float));
    static_cast<Mixer*>(mixer)->mix(output);
}

}  // namespace engine
