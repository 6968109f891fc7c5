#pragma once

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/base/math.h"

namespace drive {

/// A line did not hold, or made no sense.
class ScriptError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The words of one line of a script, taken from the front. Taking one too many is a ScriptError.
class Words {
public:
    /// Blanks part words except in double quotes, and "#" starts a comment.
    explicit Words(std::string_view line);

    bool empty() const { return next_ == words_.size(); }
    bool nextIsNumber() const;
    /// Takes the next word if it is this one.
    bool accept(std::string_view word);

    std::string text();
    int whole();
    float number();
    engine::Vec2 point();
    engine::Vec3 position();
    /// All that are left, joined by single blanks.
    std::string rest();

private:
    std::vector<std::string> words_;
    size_t next_ = 0;
};

}  // namespace drive
