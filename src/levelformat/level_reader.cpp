/*
 * Turns the text of a level into a Level, or into a one-line reason why not. The text is parsed as
 * XML, one walk gathers the header and the pieces, and then the header is checked before the
 * pieces, in the order of the text. A check that fails throws Problem, which read catches and
 * turns into an empty result. The strict and the kept reading share that path and differ by
 * whether a counter is passed; the served reading wraps the strict one in its size limits.
 */
#include <cmath>
#include <set>
#include <stdexcept>

#include <fmt/core.h>
#include <pugixml.hpp>

#include "engine/base/text.h"
#include "levelformat/level.h"
#include "levelformat/piece_names.h"

namespace levelformat {
namespace {

struct Problem : std::runtime_error {
    using std::runtime_error::runtime_error;
};

constexpr const char* kNotWellFormed = "the text is not well-formed XML";

/// Collects the elements that matter, however deep they lie, without recursion.
struct Elements : pugi::xml_tree_walker {
    pugi::xml_node header;
    std::vector<pugi::xml_node> pieces;

    bool for_each(pugi::xml_node& node) override {
        std::set<std::string_view> attributes;
        for (const pugi::xml_attribute attribute : node.attributes()) {
            // XML allows an attribute once per element, but the parser keeps a second, and a
            // lookup by name would quietly take the first.
            if (!attributes.insert(attribute.name()).second) throw Problem(kNotWellFormed);
        }
        const std::string_view name = node.name();
        if (name == "el") pieces.push_back(node);
        // The first levels element in document order wins; el elements count wherever they lie,
        // even outside it.
        if (name == "levels" && !header) header = node;
        return true;
    }
};

/// A character reference to the zero character, which no document may hold. The parser would
/// take it, and cut the attribute short there.
bool refersToZero(std::string_view text) {
    for (size_t at = text.find("&#"); at != std::string_view::npos; at = text.find("&#", at + 2)) {
        size_t digits = at + 2;
        if (digits < text.size() && (text[digits] == 'x' || text[digits] == 'X')) ++digits;
        const size_t end = text.find_first_not_of('0', digits);
        // "&#x00;" is caught: the zeros end at the semicolon. "&#048;" stops at the 4 and passes,
        // and "&#;" has no zero at all.
        if (end != digits && end < text.size() && text[end] == ';') return true;
    }
    return false;
}

/// The parser forgives a zero byte, a reference to one, a second root and text beside the root, so
/// those are checked here. A document type is refused because it could declare entities.
void parse(std::string_view text, pugi::xml_document& document) {
    // The fragment option keeps text beside the root as a node, and the doctype option keeps the
    // document type, so both show up in the checks below. Comments and the XML declaration are
    // dropped by default, so they may precede the root.
    constexpr unsigned kOptions = pugi::parse_default | pugi::parse_fragment | pugi::parse_doctype;
    if (!document.load_buffer(text.data(), text.size(), kOptions, pugi::encoding_utf8)) {
        throw Problem(kNotWellFormed);
    }
    const pugi::xml_node root = document.first_child();
    if (root.type() == pugi::node_doctype) throw Problem("a level has no document type");
    if (root.type() != pugi::node_element || root.next_sibling() ||
        text.find('\0') != std::string_view::npos || refersToZero(text)) {
        throw Problem(kNotWellFormed);
    }
}

Level readHeader(pugi::xml_node header) {
    // Without a header the node is null and its attribute reads as "", so that case ends in the
    // same refusal. front and back need split to give at least one part. "2_1" is theme 2, length
    // 1; the count of parts refuses "2" and "2_1_3".
    const std::vector<std::string> parts = engine::split(header.attribute("skyno").value(), '_');
    const std::optional<int> theme = engine::parseInt(parts.front());
    const std::optional<int> length = engine::parseInt(parts.back());
    if (parts.size() != 2 || !theme || !length) {
        throw Problem("there is no levels element whose skyno is two integers joined by _");
    }
    if (*theme < 0 || *theme >= kThemeCount) throw Problem("there is no such theme");
    if (*length < 1 || *length > kLengthCount) throw Problem("there is no such length");
    return {*theme, *length};
}

std::string outOfRange(size_t number, const char* attribute) {
    return fmt::format("piece {} needs {} as a number within {}", number, attribute,
                       kLargestNumber);
}

/// `number` counts pieces from 1, for messages. Its numbers may lie out of range.
Piece readPiece(pugi::xml_node element, size_t number) {
    const auto real = [&](const char* attribute) {
        const std::optional<float> value = engine::parseFloat(element.attribute(attribute).value());
        if (value) return *value;
        // Text that is no number refuses even a kept level; only pieces with numbers too far out
        // are left out.
        throw Problem(outOfRange(number, attribute));
    };
    const std::string name = element.attribute("name").value();
    if (!isPieceName(name)) throw Problem(fmt::format("piece {} has no known name", number));
    const float x = real("xx");
    const float y = real("yy");
    const float angle = real("rotz");
    return {name, x, y, angle};
}

/// The attribute of the first number of the piece that lies out of range, if any.
const char* farNumber(const Piece& piece) {
    // Negated so that NaN, which fails every comparison, counts as far. Exactly 100,000 is still
    // in range.
    const auto isFar = [](float value) { return !(std::abs(value) <= kLargestNumber); };
    if (isFar(piece.x)) return "xx";
    if (isFar(piece.y)) return "yy";
    if (isFar(piece.angle)) return "rotz";
    return nullptr;
}

/// With no `leftOut`, a piece out of range refuses the level.
std::optional<Level> read(std::string_view text, std::string* problem, size_t* leftOut) {
    try {
        pugi::xml_document document;
        parse(text, document);
        Elements elements;
        document.traverse(elements);
        Level level = readHeader(elements.header);
        // Counted before any piece is read, so far ones count too: 20,000 pass, 20,001 do not.
        if (leftOut && elements.pieces.size() > kMostKeptPieces) {
            throw Problem(
                fmt::format("a level kept on a device has at most {} pieces", kMostKeptPieces));
        }
        for (size_t number = 1; number <= elements.pieces.size(); ++number) {
            Piece piece = readPiece(elements.pieces[number - 1], number);
            if (const char* far = farNumber(piece); far && !leftOut) {
                throw Problem(outOfRange(number, far));
            } else if (far) {
                ++*leftOut;
            } else {
                level.pieces.push_back(std::move(piece));
            }
        }
        return level;
    } catch (const Problem& found) {
        if (problem) *problem = found.what();
        return {};
    }
}

}  // namespace

std::optional<Level> readLevel(std::string_view text, std::string* problem) {
    return read(text, problem, nullptr);
}

std::optional<Level> readKeptLevel(std::string_view text, size_t& leftOut, std::string* problem) {
    // read only adds to the counter. After a refusal it holds the pieces passed over until then,
    // so it describes a level only when one is given.
    leftOut = 0;
    return read(text, problem, &leftOut);
}

ServedReading readWithinServedLimits(std::string_view text) {
    ServedReading reading;
    const auto refuse = [&](ServedLimit limit, std::string problem) {
        reading.level.reset();
        reading.broken = limit;
        reading.problem = std::move(problem);
        return reading;
    };
    if (text.size() > kLargestServedText) {
        return refuse(ServedLimit::bytes,
                      fmt::format("a level has at most {} bytes", kLargestServedText));
    }
    reading.level = readLevel(text, &reading.problem);
    // Checked only on a level that is valid throughout: with 2,001 pieces and one unknown name,
    // the name is the problem and `broken` stays empty.
    if (reading.level && reading.level->pieces.size() > kMostServedPieces) {
        return refuse(ServedLimit::pieces,
                      fmt::format("a level has at most {} pieces", kMostServedPieces));
    }
    return reading;
}

}  // namespace levelformat
