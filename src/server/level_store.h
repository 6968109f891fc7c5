#pragma once

#include <mutex>
#include <optional>
#include <span>
#include <vector>

#include "database/database.h"

namespace server {

inline constexpr int64_t kSecondsPerDay = 24 * 60 * 60;

struct NewLevel {
    std::string code;
    std::string creator;
    std::string text;
};

/// A registered level, as lists show it.
struct Listing {
    std::string code;
    std::string creator;
    int64_t plays = 0;
};

/// Every level, in one SQLite file. Safe on any thread; reads never wait for writes. Times are
/// seconds since 1970. The caller has checked codes, names and texts.
class LevelStore {
public:
    /// The folder is made if need be. A file that cannot be read is kept aside under a new name,
    /// and the store starts empty.
    explicit LevelStore(const std::string& folder);
    ~LevelStore();

    /// Where an unreadable file was put; empty when there was none.
    const std::string& keptAside() const { return keptAside_; }

    /// Registers all of these at once, if the store has no levels yet.
    void fillIfEmpty(std::span<const NewLevel> levels);

    /// Keeps a text for a day, for registration. False when its code is taken by another text.
    bool upload(std::string_view code, std::string_view text, int64_t now);
    /// False when nothing was uploaded under the code. Once it has returned true, the level
    /// outlasts a power cut. The first creator stays.
    bool registerLevel(std::string_view code, std::string_view creator, int64_t now);

    // The rest see registered levels only.

    std::optional<std::string> text(std::string_view code);
    /// False when there is no such level.
    bool countPlay(std::string_view code);
    /// Most played first; of equals, the older.
    std::vector<Listing> mostPlayed(int skip, int count);
    /// Chosen at the first call of each UTC day and then kept: of the hundred most played, the one
    /// that has waited longest for its turn. Nothing while there are no levels.
    std::optional<Listing> dailyLevel(int64_t now);

private:
    struct Reader;
    struct Writer;
    /// A lazy commit outlasts a kill, but only a durable one waits for the disk.
    enum class Commit { Lazy, Durable };

    void open();
    template <class Work>
    auto read(const Work& work);
    template <class Work>
    bool write(Commit commit, const Work& work);

    std::string file_;
    std::string keptAside_;
    std::mutex writing_;
    std::unique_ptr<Writer> writer_;
    std::mutex lending_;
    std::vector<std::unique_ptr<Reader>> idleReaders_;
};

}  // namespace server
