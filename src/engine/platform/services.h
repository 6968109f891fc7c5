#pragma once

#include <cstdint>
#include <vector>

#include "engine/base/service.h"
#include "engine/platform/adverts.h"

namespace engine {

struct CapturedPicture {
    struct Pixel {
        uint8_t r = 0;
        uint8_t g = 0;
        uint8_t b = 0;
        uint8_t a = 255;
    };

    int width = 0;
    int height = 0;
    std::vector<Pixel> pixels;  // row by row, from the bottom left
};

/// A running camera of the device.
class CameraCapture {
public:
    virtual ~CameraCapture() = default;
    /// The latest picture. Its size may differ from the one asked for.
    virtual const CapturedPicture& picture() = 0;
};

/// What a phone offers beyond screen and sound. See DesktopServices and RecordingServices.
class Services : public Service<Services> {
public:
    virtual ~Services() = default;

    virtual InterstitialNetworkA& networkA() = 0;
    virtual InterstitialNetworkB& networkB() = 0;
    virtual VideoNetwork& videoNetwork() = 0;

    /// Offers a text to other programs; `title` heads the list to choose from. True when there is
    /// no such list and the text went to the clipboard instead, which the player cannot see.
    virtual bool share(const std::string& subject, const std::string& text,
                       const std::string& title = {}) = 0;
    /// Opens a web or store page outside the game.
    virtual void openPage(const std::string& address) = 0;
    /// Null when the device has no camera.
    virtual std::unique_ptr<CameraCapture> openCamera(int width, int height,
                                                      int picturesPerSecond) = 0;
};

inline Services& services() {
    return Services::current();
}

}  // namespace engine
