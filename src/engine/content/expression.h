#pragma once

#include <functional>

#include "engine/base/node.h"

namespace engine {

/// Works out arithmetic such as "0.1 + 0.2 * floor(n / 3)": numbers, names, + - * / %, brackets
/// and floor, sin and cos (of degrees). A mistake fails at `source`.
double evaluate(std::string_view expression, const Node& source,
                const std::function<double(std::string_view name)>& valueOf);

/// The length of the name that `text` starts with, or 0.
size_t nameLength(std::string_view text);

}  // namespace engine
