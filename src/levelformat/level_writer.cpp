/*
 * Writes a level as one line of XML; names go in as they stand, unescaped, so each must be a known
 * piece name.
 */
#include <fmt/core.h>

#include "engine/base/math.h"
#include "levelformat/level.h"

namespace levelformat {
namespace {

/// 12.5, 1.234568, 1.234568E+07, 1E-05; never "-0".
std::string numberText(float number) {
    return number == 0 ? "0" : fmt::format("{:.7G}", double(number));
}

std::string angleText(float degrees) {
    const std::string text = numberText(engine::wrapAngle(degrees));
    // A float of about 359.99997 lies below 360, yet its seven digits read "360", which is outside
    // [0, 360).
    return text == "360" ? "0" : text;  // rounded up from just below
}

}  // namespace

std::string writeLevel(const Level& level) {
    std::string text = fmt::format("<levels skyno='{}_{}'>", level.theme, level.length);
    for (const Piece& piece : level.pieces) {
        text += fmt::format("<el name='{}' xx='{}' yy='{}' rotz='{}' />", piece.name,
                            numberText(piece.x), numberText(piece.y), angleText(piece.angle));
    }
    return text + "</levels>";
}

}  // namespace levelformat
