#pragma once

#include <functional>
#include <iosfwd>

#include "drive/script.h"
#include "launch/session.h"

namespace drive {

/// Plays the real game from a script, with no window, as fast as it can (docs/driver.md).
class Driver {
public:
    /// `out` takes what the script prints.
    Driver(launch::Options options, std::ostream& out);

    /// Throws a ScriptError that names the first line that does not hold. A fault that the engine
    /// counts fails the line during which it happens.
    void run(std::istream& script);

    /// One tick, after all web requests in flight have been answered.
    void tick();
    void wait(float seconds);
    /// Ticks until the condition holds; false when it did not within the time.
    bool waitUntil(const std::function<bool()>& condition, float seconds);
    /// Ticks until a scene is open and its start steps have run.
    void settle();
    bool isSettled() const;

    /// Runs after every tick, for a test that looks at each moment of a script's ride.
    std::function<void()> afterTick;

    launch::Session& session() { return *session_; }
    const launch::Options& options() const { return options_; }
    std::ostream& out() { return out_; }
    /// Real time that the last scene change took, with the new scene's first tick.
    double loadMilliseconds() const { return loadMilliseconds_; }

private:
    struct TemporaryFolder {
        TemporaryFolder();
        ~TemporaryFolder();
        std::string path;
    };

    void runLine(const std::string& line);

    launch::Options options_;
    std::ostream& out_;
    std::optional<TemporaryFolder> temporaryFolder_;
    std::optional<launch::Session> session_;
    double loadMilliseconds_ = 0;
};

}  // namespace drive
