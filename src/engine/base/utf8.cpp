/*
 * Converts between UTF-8 bytes and code points, taking a sequence's length from its lead byte or
 * from the size of the code.
 */
#include "engine/base/utf8.h"

#include <bit>
#include <cstdint>

namespace engine {

std::u32string decodeUtf8(std::string_view text) {
    std::u32string codes;
    for (size_t i = 0; i < text.size();) {
        const auto lead = uint8_t(text[i++]);
        const int length = std::countl_one(lead);
        // For E2 82 AC the three leading ones leave 2 of the lead; 02 and 2C are then shifted in
        // to make 20AC.
        char32_t code = lead & (0x7f >> length);
        int taken = 1;
        // Stops at a byte that continues nothing, which then starts the next sequence.
        for (; taken < length && i < text.size() && (text[i] & 0xc0) == 0x80; ++taken) {
            code = code << 6 | (text[i++] & 0x3f);
        }
        const bool whole = length == 0 || (length >= 2 && length <= 4 && taken == length);
        codes += whole ? code : U'?';
    }
    return codes;
}

std::string encodeUtf8(std::u32string_view codes) {
    std::string text;
    for (const char32_t code : codes) {
        int trailing = (code >= 0x80) + (code >= 0x800) + (code >= 0x10000);
        // With two trailing bytes the low byte of the shifted marker is E0; the cast to char drops
        // the rest.
        const unsigned marker = trailing ? 0xff80 >> trailing : 0;
        text += char(marker | code >> 6 * trailing);
        while (trailing-- > 0) text += char(0x80 | (code >> 6 * trailing & 0x3f));
    }
    return text;
}

}  // namespace engine
