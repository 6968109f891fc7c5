#pragma once

#include <functional>
#include <memory>
#include <string>

// What the game asks of the advertising networks. Callbacks arrive on the main thread.
namespace engine {

/// Any of these may be left empty, and any may dispose of the advert.
struct AdvertCallbacks {
    std::function<void()> loaded;
    std::function<void(const std::string& error)> failed;
    std::function<void()> impression;
    std::function<void()> clicked;
    std::function<void()> closed;
    std::function<void()> activityDestroyed;
};

/// One full-screen advert of network A. Destroying it disposes of it and ends its callbacks.
class Advert {
public:
    virtual ~Advert() = default;
    virtual void load() = 0;
    /// Loaded and not yet shown.
    virtual bool isValid() const = 0;
    virtual void show() = 0;
};

/// Hands out an advert object for each load.
class InterstitialNetworkA {
public:
    virtual ~InterstitialNetworkA() = default;
    virtual bool isInitialised() const = 0;
    virtual void initialise() = 0;
    virtual std::unique_ptr<Advert> createAdvert(const std::string& placementId,
                                                 AdvertCallbacks callbacks) = 0;
};

/// Keeps its one advert itself.
class InterstitialNetworkB {
public:
    virtual ~InterstitialNetworkB() = default;
    virtual void initialise(const std::string& applicationKey) = 0;
    /// Reports to the log.
    virtual void checkIntegration() = 0;
    virtual void load() = 0;
    virtual bool isReady() const = 0;
    virtual void show() = 0;
};

class VideoNetwork {
public:
    virtual ~VideoNetwork() = default;
    virtual bool isReady(const std::string& placement) const = 0;
    /// Shows the placement's content, if that is an advert.
    virtual void show(const std::string& placement) = 0;
};

}  // namespace engine
