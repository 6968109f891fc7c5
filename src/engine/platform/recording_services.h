#pragma once

#include <optional>

#include "engine/platform/services.h"

namespace engine {

/// Stand-ins for scripts and tests: they note what was asked, and nothing leaves the program.
class RecordingServices : public Services {
public:
    /// In order: "A initialise", "A load ID", "A show", "A dispose", "B initialise KEY", "B check",
    /// "B load", "B show", "video show PLACEMENT", "share SUBJECT: TEXT", "open ADDRESS", "camera".
    std::vector<std::string> calls;

    bool hasAdvertA = false;  // whether a load succeeds; it reports at once either way
    bool hasAdvertB = false;
    bool hasVideo = false;
    bool sharesToClipboard = true;                 // as a desktop does
    std::optional<CapturedPicture> cameraPicture;  // none: there is no camera

    RecordingServices();
    ~RecordingServices() override;

    /// The player closes the advert of network A that is on show.
    void closeAdvertA();

    InterstitialNetworkA& networkA() override;
    InterstitialNetworkB& networkB() override;
    VideoNetwork& videoNetwork() override;
    bool share(const std::string& subject, const std::string& text,
               const std::string& title) override;
    void openPage(const std::string& address) override;
    std::unique_ptr<CameraCapture> openCamera(int width, int height,
                                              int picturesPerSecond) override;

private:
    struct Networks;
    std::unique_ptr<Networks> networks_;
};

/// The present services, which must be the recording ones.
inline RecordingServices& recordingServices() {
    return dynamic_cast<RecordingServices&>(services());
}

}  // namespace engine
