#include "engine/platform/store_file.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "engine/base/log.h"

namespace engine {
namespace {

constexpr std::chrono::seconds kRetryInterval{2};

/// The file may hold wider numbers than the game counts in, from another program: cut to the
/// game's range they would wrap round, a fortune of coins to a debt.
int nearestInt(int64_t number) {
    return int(std::clamp<int64_t>(number, std::numeric_limits<int>::min(),
                                   std::numeric_limits<int>::max()));
}

}  // namespace

StoreFile::StoreFile(const std::filesystem::path& folder, const std::string& lock, Values& values)
    : file_(folder / "progress.db") {
    try {
        lock_.emplace(folder, lock);
        values = read();
    } catch (const FolderLock::Unusable& error) {
        leaveUnopened(error.what());
    } catch (const database::Error& error) {
        if (error.isDiskTrouble()) {
            leaveUnopened(fmt::format("Cannot read {}: {}", file_, error.what()));
        } else {
            moveAside(error.what());
        }
    }
    writer_ = std::thread([this] { keepWriting(); });
}

StoreFile::~StoreFile() {
    if (!flush()) logError("The latest progress could not be saved to {}.", file_);
    {
        const std::lock_guard lock(mutex_);
        closing_ = true;
    }
    changed_.notify_all();
    writer_.join();
}

void StoreFile::queue(Values changes) {
    {
        const std::lock_guard lock(mutex_);
        changes.merge(queued_);  // of two values for a key, merge keeps its own
        queued_ = std::move(changes);
    }
    changed_.notify_all();
}

bool StoreFile::flush() {
    std::unique_lock lock(mutex_);
    ++flushesAsked_;
    changed_.notify_all();
    changed_.wait(lock, [this] { return flushesDone_ == flushesAsked_; });
    return queued_.empty();
}

// Makes nothing, so that the game also starts on a full disk.
StoreFile::Values StoreFile::read() {
    Values values;
    if (std::error_code ignored; !std::filesystem::exists(file_, ignored)) return values;
    database::refuseEmpty(file_);
    database::Connection connection(file_);
    if (!database::Statement(connection, "SELECT 1 FROM sqlite_schema").query().next()) {
        return values;
    }
    connection.checkWhole();  // a copy broken off, or a full disk, can cut it short
    // A table made elsewhere may hold a key twice: the one written last, which a plain scan
    // meets last, is the one that holds.
    database::Statement select(connection, "SELECT key, value FROM progress");
    for (database::Rows rows = select.query(); rows.next();) {
        values.insert_or_assign(std::string(rows.text(0)),
                                rows.isInteger(1) ? StoredValue(nearestInt(rows.integer(1)))
                                                  : StoredValue(std::string(rows.text(1))));
    }
    return values;
}

void StoreFile::moveAside(std::string_view problem) {
    std::string aside;
    try {
        aside = database::keepAside(file_);
    } catch (const std::filesystem::filesystem_error&) {
        return leaveUnopened(fmt::format("Cannot read or move {}: {}", file_, problem));
    }
    movedAside_ = true;
    logWarning("The saved progress is unreadable ({}). It is kept as {}; the game starts afresh.",
               problem, aside);
}

// A save there would write this run's values over those that could not be read, the defaults that
// the menus fill in among them, should the file come within reach while the game runs.
void StoreFile::leaveUnopened(std::string_view problem) {
    unopened_ = true;
    logWarning("{}. The game plays on without saving, and leaves the saved progress as it is.",
               problem);
}

void StoreFile::keepWriting() {
    const auto isUrgent = [this] { return closing_ || flushesDone_ != flushesAsked_; };
    std::unique_lock lock(mutex_);
    while (true) {
        if (failing_) changed_.wait_for(lock, kRetryInterval, isUrgent);
        changed_.wait(lock, [&] { return isUrgent() || !queued_.empty(); });
        if (closing_) return;

        const int flushes = flushesAsked_;
        Values changes = std::exchange(queued_, {});
        lock.unlock();
        const bool failed = !changes.empty() && !write(changes);
        lock.lock();
        failing_ = failed;
        if (failing_) queued_.merge(changes);
        flushesDone_ = flushes;
        changed_.notify_all();
    }
}

bool StoreFile::isFailing() {
    const std::lock_guard lock(mutex_);
    return failing_ || unopened_;
}

bool StoreFile::write(const Values& changes) {
    if (unopened_) return false;
    std::error_code error;
    const bool existed = std::filesystem::exists(file_, error);
    try {
        // SQLite would write to a link to a device, where nothing is kept.
        if (existed && !std::filesystem::is_regular_file(file_, error)) {
            throw database::Error("it is not a file", 0);
        }
        if (!connection_) connection_.emplace(file_);
        connection_->transaction([&] {
            connection_->execute(
                "CREATE TABLE IF NOT EXISTS progress (key TEXT PRIMARY KEY, value)");
            // Not REPLACE: a table made elsewhere may not keep its keys unique, and a value
            // added beside the old one would never be read.
            database::Statement remove(*connection_, "DELETE FROM progress WHERE key = ?");
            database::Statement add(*connection_, "INSERT INTO progress VALUES (?, ?)");
            for (const auto& change : changes) {
                remove.run(change.first);
                std::visit([&](const auto& value) { add.run(change.first, value); }, change.second);
            }
        });
        return true;
    } catch (const database::Error& problem) {
        if (!failing_)
            logWarning("Cannot save to {}: {}. Will keep trying.", file_, problem.what());
        // A connection that SQLite opened read-only stays so after the file is mended.
        connection_.reset();
        // Opening made the file, and a full disk left it empty: the next start would take it
        // for a damaged save.
        if (!existed && std::filesystem::file_size(file_, error) == 0) {
            std::filesystem::remove(file_, error);
        }
        return false;
    }
}

}  // namespace engine
