/*
 * Plays the platform's services for tests: calls are written to a list as text, and public fields
 * of RecordingServices decide what the networks, sharing and the camera answer. Adverts of network
 * A report to their callbacks at once, inside load() and show(). The advert on show is remembered
 * in the network, so that closeAdvertA() can later end it as a player would.
 */
#include "engine/platform/recording_services.h"

#include <utility>

#include "engine/world/ref.h"

namespace engine {
namespace {

/// Takes the callback by value, since it may dispose of the advert that holds it.
template <class Callback, class... Arguments>
void report(Callback callback, const Arguments&... arguments) {
    if (callback) callback(arguments...);
}

// Shares the network's `onShow` by reference, so the network must outlive its adverts.
class RecordingAdvert : public Advert, public Referable {
public:
    RecordingAdvert(std::string placementId, AdvertCallbacks callbacks,
                    Ref<RecordingAdvert>& onShow)
        : placementId_(std::move(placementId)), callbacks_(std::move(callbacks)), onShow_(onShow) {}
    ~RecordingAdvert() override { record_.calls.emplace_back("A dispose"); }

    void load() override {
        record_.calls.push_back("A load " + placementId_);
        // Set before the callback, which may ask isValid() or call show() right away.
        valid_ = record_.hasAdvertA;
        if (valid_) {
            report(callbacks_.loaded);
        } else {
            report(callbacks_.failed, "no advert");
        }
    }
    bool isValid() const override { return valid_; }
    void show() override {
        record_.calls.emplace_back("A show");
        // A loaded advert can be shown once. A second show() is recorded but reports no impression
        // until another load() succeeds.
        if (!std::exchange(valid_, false)) return;
        // Must come before the report: the callback may close or dispose of the advert, and no
        // member is touched after it.
        onShow_ = this;
        report(callbacks_.impression);
    }
    void close() const { report(callbacks_.closed); }

private:
    RecordingServices& record_ = recordingServices();
    std::string placementId_;
    AdvertCallbacks callbacks_;
    Ref<RecordingAdvert>& onShow_;
    bool valid_ = false;
};

void note(std::string call) {
    recordingServices().calls.push_back(std::move(call));
}

struct RecordingNetworkA : InterstitialNetworkA {
    bool initialised = false;
    Ref<RecordingAdvert> onShow;

    bool isInitialised() const override { return initialised; }
    void initialise() override {
        note("A initialise");
        initialised = true;
    }
    // Creation itself leaves no entry in the list; the advert's load, show and disposal do.
    std::unique_ptr<Advert> createAdvert(const std::string& placementId,
                                         AdvertCallbacks callbacks) override {
        return std::make_unique<RecordingAdvert>(placementId, std::move(callbacks), onShow);
    }
};

struct RecordingNetworkB : InterstitialNetworkB {
    void initialise(const std::string& key) override { note("B initialise " + key); }
    void checkIntegration() override { note("B check"); }
    void load() override { note("B load"); }
    // Read at the moment of the call, so a test can change the answer at any time, whether or not
    // load() was called.
    bool isReady() const override { return recordingServices().hasAdvertB; }
    void show() override { note("B show"); }
};

struct RecordingVideoNetwork : VideoNetwork {
    bool isReady(const std::string& /*placement*/) const override {
        return recordingServices().hasVideo;
    }
    void show(const std::string& placement) override { note("video show " + placement); }
};

struct RecordingCamera : CameraCapture {
    // value() throws if the picture is taken away while the camera is open.
    const CapturedPicture& picture() override { return recordingServices().cameraPicture.value(); }
};

}  // namespace

// Defined here so that the header need not know the recording classes.
struct RecordingServices::Networks {
    RecordingNetworkA a;
    RecordingNetworkB b;
    RecordingVideoNetwork video;
};

RecordingServices::RecordingServices() : networks_(std::make_unique<Networks>()) {}
// Defaulted here, where Networks is complete, as the unique_ptr needs for deleting it.
RecordingServices::~RecordingServices() = default;

void RecordingServices::closeAdvertA() {
    // The reference is cleared before the callback runs, so a second call does nothing and an
    // advert shown from within the callback stays remembered.
    if (const auto advert = std::exchange(networks_->a.onShow, nullptr)) advert->close();
}

InterstitialNetworkA& RecordingServices::networkA() {
    return networks_->a;
}

InterstitialNetworkB& RecordingServices::networkB() {
    return networks_->b;
}

VideoNetwork& RecordingServices::videoNetwork() {
    return networks_->video;
}

bool RecordingServices::share(const std::string& subject, const std::string& text,
                              const std::string& /*title*/) {
    note("share " + subject + ": " + text);
    // The test's setting is the result, and no clipboard is touched.
    return sharesToClipboard;
}

void RecordingServices::openPage(const std::string& address) {
    note("open " + address);
}

std::unique_ptr<CameraCapture> RecordingServices::openCamera(int /*width*/, int /*height*/,
                                                             int /*picturesPerSecond*/) {
    note("camera");
    // Without a picture there is no camera, as on a device that lacks one, but the attempt is
    // still recorded.
    return cameraPicture ? std::make_unique<RecordingCamera>() : nullptr;
}

}  // namespace engine
