#pragma once

#include <sstream>

#include <gtest/gtest.h>

#include "drive/driver.h"
#include "engine/world/behaviour.h"

/// Runs the whole game, with the scenes of tests/assets added. A test plays it by script and looks
/// at its objects and statics in between. The first play() launches it, with `arguments`.
class GameTest : public testing::Test {
protected:
    explicit GameTest(std::vector<const char*> arguments = {}) : arguments(std::move(arguments)) {}

    /// Returns what the script printed. A line that does not hold throws, which fails the test.
    std::string play(const std::string& script) {
        std::istringstream lines(script);
        printed_.str("");
        driver().run(lines);
        return printed_.str();
    }

    drive::Driver& driver() {
        if (!driver_) {
            arguments.insert(arguments.begin(), {"test", "--assets", "tests/assets"});
            const auto options = launch::parseOptions(launch::Program::Driver,
                                                      int(arguments.size()), arguments.data());
            driver_.emplace(options.value(), printed_);
        }
        return *driver_;
    }

    std::vector<const char*> arguments;

private:
    std::ostringstream printed_;
    std::optional<drive::Driver> driver_;
};
