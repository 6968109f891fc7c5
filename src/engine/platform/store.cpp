/*
 * Reads come from one map in memory, and a write that alters a value also notes it in a second map
 * of changes. A commit hands those changes over whole to the StoreFile, whose thread writes them.
 * With no folder there is no StoreFile, and the second map stays empty.
 */
#include "engine/platform/store.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <utility>

#include "engine/base/errors.h"
#include "engine/platform/store_file.h"

namespace engine {

Store::Store(const std::string& folder, const std::string& lock) {
    if (!folder.empty()) file_ = std::make_unique<StoreFile>(folder, lock, values_);
}

Store::~Store() {
    // Only queues the changes. The destructor of `file_`, which runs next, waits for the attempt
    // to write them.
    commit();
}

bool Store::wasUnreadable() const {
    return file_ && file_->wasMovedAside();
}

bool Store::wasUnopened() const {
    return file_ && file_->wasUnopened();
}

template <class T>
const T* Store::find(std::string_view key) const {
    const auto found = values_.find(key);
    // A value of the other kind also gives null, since `get_if` checks the kind.
    return found == values_.end() ? nullptr : std::get_if<T>(&found->second);
}

int Store::getInt(std::string_view key, int fallback) const {
    const int* value = find<int>(key);
    return value ? *value : fallback;
}

void Store::addInt(std::string_view key, int amount) {
    constexpr int64_t kMost = std::numeric_limits<int>::max();
    constexpr int64_t kLeast = std::numeric_limits<int>::min();
    // Added in 64 bits, 2147483647 + 1 is 2147483648, which the clamp brings back to 2147483647.
    setInt(key, int(std::clamp(int64_t(getInt(key)) + amount, kLeast, kMost)));
}

std::string Store::getText(std::string_view key, std::string_view fallback) const {
    const std::string* value = find<std::string>(key);
    return value ? *value : std::string(fallback);
}

std::string Store::printed(std::string_view key) const {
    const int* number = find<int>(key);
    return number ? std::to_string(*number) : getText(key);
}

void Store::set(std::string_view key, StoredValue value) {
    const auto found = values_.find(key);
    // An equal value notes no change, so setting it again causes no write.
    if (found != values_.end() && found->second == value) return;
    values_[std::string(key)] = value;
    if (file_) changes_[std::string(key)] = std::move(value);
}

void Store::commit() {
    // Changes are noted only when there is a file, so `file_` is not null here.
    if (!changes_.empty()) file_->queue(std::exchange(changes_, {}));
}

bool Store::flush() {
    commit();
    return !file_ || file_->flush();
}

bool Store::isFailingToSave() const {
    return file_ && file_->isFailing();
}

std::string standardDataFolder(std::string_view program) {
    // A relative path is passed over. With "/data" the program "game" gets "/data/game".
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data == '/') {
        return std::filesystem::path(data) / program;
    }
    if (const char* home = std::getenv("HOME"); home && *home) {
        return std::filesystem::path(home) / ".local/share" / program;
    }
    throw FatalError("There is no home folder to keep data in. Name a data folder.");
}

}  // namespace engine
