#pragma once

#include <algorithm>
#include <array>
#include <string_view>

namespace levelformat {

/// Every piece that a level may hold; each is also the name of a template. The first twenty are the
/// editor's palette, in its order.
inline constexpr std::array<std::string_view, 22> kPieceNames{
    "BoxBiglThin",   "BoxSmallThin",  "Curve90",   "One4CircleSmall", "One4Circle",
    "Ramp",          "InsideCurve",   "SmallCone", "HalfCircle",      "BoxAngle",
    "BoxSmallThick", "BoxBiglThick",  "HalfRamp",  "BigCone",         "CurveConeSmall",
    "CurveConeLong", "CircleRotater", "circle",    "Booster",         "bomb",
    "SavePoint",     "Dynamite"};

/// Case matters.
inline bool isPieceName(std::string_view name) {
    return std::ranges::find(kPieceNames, name) != kPieceNames.end();
}

}  // namespace levelformat
