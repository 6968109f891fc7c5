#pragma once

#include <stdexcept>

namespace engine {

/// A step used something that is not there. The step ends, the fault is logged and counted, and
/// the game goes on.
class Fault : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The program cannot go on: a broken asset, no display, a data folder in use. The message is
/// written for the person at the keyboard.
class FatalError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace engine
