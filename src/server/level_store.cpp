/*
 * Keeps levels in a single SQLite file, with one writing connection behind a mutex and a pool of
 * reading connections. A level comes in two steps: upload() stores its text as waiting, and
 * registerLevel() clears that mark and adds the row that lists, play counts and the daily choice
 * use. Public methods reach the database through read() or write(), which do the locking. open()
 * takes no lock, as it runs only in the constructor.
 */
#include "server/level_store.h"

#include <filesystem>

#include "engine/base/log.h"
#include "server/level_tables.h"

namespace server {
namespace {

// The query must select code, creator and plays in this order.
std::vector<Listing> listings(database::Rows rows) {
    std::vector<Listing> found;
    while (rows.next()) {
        found.push_back({std::string(rows.text(0)), std::string(rows.text(1)), rows.integer(2)});
    }
    return found;
}

std::optional<std::string> firstText(database::Rows rows) {
    if (!rows.next()) return {};
    return std::string(rows.text(0));
}

}  // namespace

LevelStore::LevelStore(const std::string& folder)
    : file_(std::filesystem::path(folder) / "levels.db") {
    std::error_code ignored;  // opening the file reports it
    std::filesystem::create_directories(folder, ignored);
    // Asked before open(), which may create the file.
    const bool isNew = !std::filesystem::exists(file_, ignored);
    try {
        open();
    } catch (const database::Error& error) {
        if (error.isDiskTrouble()) {
            // A full disk leaves a new file empty, which the next start would take for damage.
            if (isNew) database::removeEmpty(file_);
            throw;
        }
        keptAside_ = database::keepAside(file_);
        engine::logWarning(
            "The levels are unreadable ({}). They are kept as {}; the level server "
            "starts afresh.",
            error.what(), keptAside_);
        // The bad file has been moved away, so this makes a new one. A second failure leaves the
        // constructor.
        open();
    }
}

void LevelStore::open() {
    database::refuseEmpty(file_);
    database::Connection connection(file_);
    connection.refuseReadOnly();
    connection.execute(kSchema);
    connection.checkWhole();
    // Comes after the schema, since the Writer's statements name its tables.
    writer_ = std::make_unique<Writer>(std::move(connection));
}

LevelStore::~LevelStore() = default;

/// Lends `work` a connection of its own. There come to be as many as threads that read at once.
template <class Work>
auto LevelStore::read(const Work& work) {
    // The lock is held only to take a reader and to give it back, not during the work. If the work
    // throws, the reader is closed instead of going back to the pool.
    std::unique_ptr<Reader> reader;
    if (const std::lock_guard lock(lending_); !idleReaders_.empty()) {
        reader = std::move(idleReaders_.back());
        idleReaders_.pop_back();
    }
    if (!reader) reader = std::make_unique<Reader>(file_);
    // The result must own its data, because another thread may use this reader as soon as it is
    // back.
    auto result = work(*reader);
    const std::lock_guard lock(lending_);
    idleReaders_.push_back(std::move(reader));
    return result;
}

/// Runs `work` as one transaction and passes on its answer.
template <class Work>
bool LevelStore::write(Commit commit, const Work& work) {
    const std::lock_guard lock(writing_);
    // Set before the transaction, as SQLite does not change this setting inside one, and set each
    // time, as the connection keeps the last value.
    writer_->connection.execute(commit == Commit::Durable ? "PRAGMA synchronous = FULL"
                                                          : "PRAGMA synchronous = NORMAL");
    bool answer = false;
    // A false answer undoes nothing: texts that dropWaiting deleted stay deleted.
    writer_->connection.transaction([&] { answer = work(*writer_); });
    return answer;
}

void LevelStore::fillIfEmpty(std::span<const NewLevel> levels) {
    write(Commit::Lazy, [&](Writer& writer) {
        if (writer.anyLevel.query().next()) return false;
        for (const NewLevel& level : levels) {
            // The time 0 is never seen as an old upload, since keepText clears it in the same
            // transaction.
            writer.addText.run(level.code, 0, level.text);
            writer.keepText.run(level.code);
            writer.addLevel.run(level.code, level.creator);
        }
        return true;
    });
}

bool LevelStore::upload(std::string_view code, std::string_view text, int64_t now) {
    return write(Commit::Lazy, [&](Writer& writer) {
        // Frees expired codes before the check below. With `now` at 200000, texts waiting since
        // before 113600 go.
        writer.dropWaiting.run(now - kSecondsPerDay);
        const std::optional<std::string> stored = firstText(writer.storedText.query(code));
        // The same text may come again, which renews its day if it is still waiting.
        if (stored && *stored != text) return false;
        writer.addText.run(code, now, text);
        return true;
    });
}

bool LevelStore::registerLevel(std::string_view code, std::string_view creator, int64_t now) {
    return write(Commit::Durable, [&](Writer& writer) {
        writer.dropWaiting.run(now - kSecondsPerDay);
        // A level that is already registered passes too, and the statements below then change
        // nothing.
        if (!writer.storedText.query(code).next()) return false;
        writer.keepText.run(code);
        writer.addLevel.run(code, creator);
        return true;
    });
}

std::optional<std::string> LevelStore::text(std::string_view code) {
    return read([&](Reader& reader) { return firstText(reader.text.query(code)); });
}

bool LevelStore::countPlay(std::string_view code) {
    return write(Commit::Lazy, [&](Writer& writer) { return writer.countPlay.query(code).next(); });
}

std::vector<Listing> LevelStore::mostPlayed(int skip, int count) {
    return read([&](Reader& reader) { return listings(reader.mostPlayed.query(count, skip)); });
}

std::optional<Listing> LevelStore::dailyLevel(int64_t now) {
    // Whole days since 1970, so the day changes at midnight UTC: 172799 gives 1 and 172800 gives
    // 2.
    const int64_t day = now / kSecondsPerDay;
    const auto find = [&](Reader& reader) { return listings(reader.daily.query(day)); };
    std::vector<Listing> chosen = read(find);
    if (chosen.empty()) {
        write(Commit::Durable, [&](Writer& writer) {
            writer.chooseDaily.run(day);
            return true;
        });
        // Read back instead of taken from the write, as another thread may have chosen first and
        // its choice stands.
        chosen = read(find);
    }
    if (chosen.empty()) return {};
    return chosen.front();
}

}  // namespace server
