#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// A user level and its text, which is what devices keep and the server hands out:
//
//     <levels skyno='2_1'><el name='Ramp' xx='12.5' yy='-3.25' rotz='90' /></levels>
namespace levelformat {

inline constexpr int kThemeCount = 5;
inline constexpr int kLengthCount = 3;
/// No number in a level text is further from zero.
inline constexpr float kLargestNumber = 100'000;
/// The most that a level server takes, and so the most that one may hand out.
inline constexpr size_t kLargestServedText = 256 * 1024;  // bytes
inline constexpr size_t kMostServedPieces = 2000;
/// No editor of this game lets a player place more than kMostServedPieces, and older ones, which
/// had no such limit, hardly a tenth of this by hand. A kept level of more is a damaged save; and
/// the time to build a scene grows faster than its pieces (minutes for 300,000).
inline constexpr size_t kMostKeptPieces = 10 * kMostServedPieces;

struct Piece {
    std::string name;  // one of kPieceNames
    float x = 0;
    float y = 0;
    float angle = 0;  // degrees about z

    bool operator==(const Piece&) const = default;
};

struct Level {
    int theme = 0;   // from 0
    int length = 1;  // from 1
    std::vector<Piece> pieces;

    bool operator==(const Level&) const = default;
};

/// One line. Numbers keep seven significant digits, and angles are brought into [0, 360).
std::string writeLevel(const Level& level);

/// Checks the whole text, which may come from anyone: a level that it gives can be built. When it
/// gives none, `problem` receives a one-line reason that quotes nothing of the text.
std::optional<Level> readLevel(std::string_view text, std::string* problem = nullptr);
/// As readLevel, for a level that this device keeps: an editor that let pieces stray too far may
/// have saved one with a number beyond kLargestNumber, and the level opens without such pieces.
/// `leftOut` counts them. One of more than kMostKeptPieces is refused.
std::optional<Level> readKeptLevel(std::string_view text, size_t& leftOut,
                                   std::string* problem = nullptr);
/// The limits of kLargestServedText and kMostServedPieces.
enum class ServedLimit { bytes, pieces };

/// A text read against a level server's limits, the one check for server and device alike.
struct ServedReading {
    std::optional<Level> level;
    std::optional<ServedLimit> broken;  // the text was refused for its size, not its content
    std::string problem;                // when there is no level, as readLevel gives it
};
/// The size is checked before the text is read, so an oversized one costs no parse.
ServedReading readWithinServedLimits(std::string_view text);

}  // namespace levelformat
