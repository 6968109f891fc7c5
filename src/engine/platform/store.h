#pragma once

#include <memory>
#include <variant>

#include "engine/base/service.h"
#include "engine/base/text.h"

namespace engine {

class StoreFile;
using StoredValue = std::variant<int, std::string>;

/// Saved progress: whole numbers and texts by key. Reads come from memory. What one tick writes
/// reaches the disk together or not at all, so a purchase is never half saved.
class Store : public Service<Store> {
public:
    /// Kept in `folder`, which is made if need be; with no folder nothing is saved. A folder whose
    /// lock of the name `lock` another copy of the program holds is a FatalError. Programs that
    /// hold locks of other names share the folder's store, each writing only the keys it changed,
    /// so they keep apart by keeping to keys of their own. An unreadable store is moved aside; one
    /// that cannot be opened is left alone.
    explicit Store(const std::string& folder = {}, const std::string& lock = "lock");
    /// Saves what has not been saved yet.
    ~Store();

    /// Whether the saved progress was moved aside, so that this store began empty.
    bool wasUnreadable() const;
    /// Whether the saved progress, or its folder, could not be opened at all: a folder in its
    /// place, a file or folder that this user may not read or write, or one that another program
    /// holds. Then this store began empty, saves nothing, and leaves the file as it was.
    bool wasUnopened() const;

    bool has(std::string_view key) const { return values_.contains(key); }
    /// A missing key, or one that holds the other kind, reads as the fallback.
    int getInt(std::string_view key, int fallback = 0) const;
    std::string getText(std::string_view key, std::string_view fallback = {}) const;
    /// The value of either kind as a text; empty when the key is missing.
    std::string printed(std::string_view key) const;

    void setInt(std::string_view key, int value) { set(key, value); }
    /// Adds to a whole number (a missing key holds 0), stopping at the largest or smallest one
    /// that the store holds rather than wrapping round.
    void addInt(std::string_view key, int amount);
    void setText(std::string_view key, std::string_view value) { set(key, std::string(value)); }

    bool hasUncommitted() const { return !changes_.empty(); }
    /// Hands the changes since the last commit to a writer thread; does not wait for the disk. A
    /// write that fails is tried again until it succeeds.
    void commit();
    /// Commits and waits. False when the disk refused.
    bool flush();
    /// The disk refused the last commit, which waits to be tried again with the later ones.
    bool isFailingToSave() const;

private:
    void set(std::string_view key, StoredValue value);
    template <class T>
    const T* find(std::string_view key) const;

    TextMap<StoredValue> values_;
    TextMap<StoredValue> changes_;
    std::unique_ptr<StoreFile> file_;
};

inline Store& store() {
    return Store::current();
}

/// Where this user's programs keep their data, followed by `program`. It may not exist yet.
std::string standardDataFolder(std::string_view program);

}  // namespace engine
