#pragma once

#include <condition_variable>
#include <mutex>
#include <thread>

#include "database/database.h"
#include "engine/platform/folder_lock.h"
#include "engine/platform/store.h"

namespace engine {

/// The disk side of the Store: an SQLite file, and the thread that writes to it.
class StoreFile {
public:
    using Values = TextMap<StoredValue>;

    /// Fills `values` with what was saved. `lock` names the lock of the program that saves.
    StoreFile(const std::filesystem::path& folder, const std::string& lock, Values& values);
    ~StoreFile();

    bool wasMovedAside() const { return movedAside_; }
    bool wasUnopened() const { return unopened_; }
    /// Changes that wait are written together with later ones, and never split.
    void queue(Values changes);
    /// Waits for one attempt at everything queued. False when it failed.
    bool flush();
    /// The last attempt failed, and what it held waits for the next.
    bool isFailing();

private:
    Values read();
    void moveAside(std::string_view problem);
    void leaveUnopened(std::string_view problem);
    void keepWriting();
    bool write(const Values& changes);

    std::optional<FolderLock> lock_;
    std::string file_;
    bool movedAside_ = false;
    bool unopened_ = false;  // nothing is read from the file or written to it
    std::optional<database::Connection> connection_;  // the writer's, once it runs

    std::mutex mutex_;
    std::condition_variable changed_;
    Values queued_;
    bool failing_ = false;
    int flushesAsked_ = 0;
    int flushesDone_ = 0;
    bool closing_ = false;
    std::thread writer_;
};

}  // namespace engine
