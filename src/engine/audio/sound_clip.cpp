/*
 * Opens an Ogg Vorbis file, reads its length and format at once, and leaves the samples to a
 * thread of the clip's own. That thread is the only writer: it fills the buffer from the front and
 * then raises `decoded`, and samples() shows readers just the part below that mark. loadSound()
 * and read() get shared clips from the audio service and turn a missing one into a Fault.
 */
#include "engine/audio/sound_clip.h"

#include <atomic>
#include <bit>
#include <thread>

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include "engine/audio/audio.h"
#include "engine/base/errors.h"

namespace engine {

struct SoundClip::Decoder {
    OggVorbis_File file{};
    std::unique_ptr<int16_t[]> samples;  // NOLINT(*-c-arrays): a vector would be zeroed first
    std::atomic<size_t> decoded = 0;     // samples; those below it never change again
    std::jthread thread;

    explicit Decoder(const std::string& path) {
        if (ov_fopen(path.c_str(), &file) != 0) throw Fault(path + " is no Ogg Vorbis sound");
    }
    ~Decoder() {
        // Assigning an empty thread asks the old one to stop and joins it. This must come before
        // ov_clear(), since the thread reads from the file.
        thread = {};
        ov_clear(&file);
    }

    void start(size_t sampleCount) {
        samples = std::make_unique_for_overwrite<int16_t[]>(sampleCount);  // NOLINT(*-c-arrays)
        thread = std::jthread([this, sampleCount](const std::stop_token& stop) {
            while (decoded < sampleCount && !stop.stop_requested()) decodeSome(sampleCount);
        });
    }

    // Handles at most 4096 samples, so a request to stop is soon seen. ov_read() may give less
    // than wanted: 4096 bytes move the mark by 2048 samples. On an error or an early end the mark
    // moves by the whole batch, so the loop still comes to its end.
    void decodeSome(size_t sampleCount) {
        constexpr int kBigEndian = std::endian::native == std::endian::big;
        constexpr int kSigned = 1;
        constexpr size_t kBatch = 4096;
        int16_t* next = &samples[decoded];
        const size_t wanted = std::min(kBatch, sampleCount - decoded);
        const long bytes = ov_read(&file, reinterpret_cast<char*>(next), int(wanted * sizeof *next),
                                   kBigEndian, sizeof *next, kSigned, nullptr);
        // What a damaged file lacks is silence.
        if (bytes <= 0) std::fill_n(next, wanted, 0);
        decoded += bytes <= 0 ? wanted : size_t(bytes) / sizeof *next;
    }
};

SoundClip::SoundClip(const std::string& file, bool decode)
    : decoder_(std::make_unique<Decoder>(file)) {
    const vorbis_info* info = ov_info(&decoder_->file, -1);
    const int64_t frames = ov_pcm_total(&decoder_->file, -1);
    // Refusing empty sounds here lets the mixer take frameCount() - 1 as the last frame.
    if (frames <= 0 || info->channels > 2) throw Fault(file + " is no mono or stereo sound");
    frameCount_ = size_t(frames);
    frameRate_ = int(info->rate);
    channels_ = size_t(info->channels);
    if (decode) {
        decoder_->start(frameCount_ * channels_);
    } else {
        // `info` belongs to the open file, so its values are copied before this closes it.
        decoder_.reset();
    }
}

SoundClip::~SoundClip() = default;

std::span<const int16_t> SoundClip::samples() const {
    if (!decoder_) return {};
    // The span does not grow with the decoding; ask again to see more.
    return {decoder_->samples.get(), decoder_->decoded};
}

Sound loadSound(std::string_view path) {
    Sound sound = audio().findSound(path);
    if (!sound) throw Fault("there is no sound '" + std::string(path) + "'");
    return sound;
}

void read(const Node& node, Sound& sound) {
    try {
        sound = loadSound(node.asText());
    } catch (const Fault& fault) {
        node.fail(fault.what());
    }
}

}  // namespace engine
