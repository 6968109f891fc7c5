/*
 * Stands in for a phone's services on a desktop. The advertising networks are empty objects that
 * accept calls and have nothing to show, while sharing and opening pages go to SDL. Failures there
 * end as warnings in the log, and share() also returns false.
 */
#include "engine/platform/desktop_services.h"

#include <SDL.h>

#include "engine/base/log.h"

namespace engine {
namespace {

// Answers a load with a failure straight away, inside load() itself, so a caller must be ready for
// the callback before load() returns.
class NoAdvert : public Advert {
public:
    explicit NoAdvert(AdvertCallbacks callbacks) : callbacks_(std::move(callbacks)) {}

    void load() override {
        // A copy, since the callback may dispose of this advert.
        if (const auto failed = callbacks_.failed) failed("there are no adverts on a desktop");
    }
    bool isValid() const override { return false; }
    void show() override {}

private:
    AdvertCallbacks callbacks_;
};

// Counts as initialised from the start, so a caller that checks first can go on to create an
// advert and learn of the failure from its callback.
class EmptyNetworkA : public InterstitialNetworkA {
public:
    bool isInitialised() const override { return true; }
    void initialise() override {}
    std::unique_ptr<Advert> createAdvert(const std::string& /*placementId*/,
                                         AdvertCallbacks callbacks) override {
        return std::make_unique<NoAdvert>(std::move(callbacks));
    }
};

// load() reports nothing back; isReady() staying false is how a caller sees that there is no
// advert.
class EmptyNetworkB : public InterstitialNetworkB {
public:
    void initialise(const std::string& /*applicationKey*/) override {}
    void checkIntegration() override { logDebug("There are no adverts on a desktop."); }
    void load() override {}
    bool isReady() const override { return false; }
    void show() override {}
};

class EmptyVideoNetwork : public VideoNetwork {
public:
    bool isReady(const std::string& /*placement*/) const override { return false; }
    void show(const std::string& /*placement*/) override {}
};

// Owns the networks as members, so the references it hands out last as long as this object.
class DesktopServices : public Services {
public:
    InterstitialNetworkA& networkA() override { return networkA_; }
    InterstitialNetworkB& networkB() override { return networkB_; }
    VideoNetwork& videoNetwork() override { return videoNetwork_; }

    bool share(const std::string& /*subject*/, const std::string& text,
               const std::string& /*title*/) override {
        // SDL returns 0 on success.
        if (SDL_SetClipboardText(text.c_str()) == 0) return true;
        logWarning("Cannot copy to the clipboard: {}", SDL_GetError());
        return false;
    }

    void openPage(const std::string& address) override {
        if (address.empty()) return logWarning("No address is set for that page.");
        if (SDL_OpenURL(address.c_str()) != 0) {
            logWarning("Cannot open {}: {}", address, SDL_GetError());
        }
    }

    std::unique_ptr<CameraCapture> openCamera(int /*width*/, int /*height*/,
                                              int /*picturesPerSecond*/) override {
        // Null tells the caller that there is no camera.
        return nullptr;
    }

private:
    EmptyNetworkA networkA_;
    EmptyNetworkB networkB_;
    EmptyVideoNetwork videoNetwork_;
};

}  // namespace

std::unique_ptr<Services> makeDesktopServices() {
    return std::make_unique<DesktopServices>();
}

}  // namespace engine
