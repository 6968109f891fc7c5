#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace engine {

/// From a pair of collider ids to a number, by open addressing in one flat table: a pile of
/// thousands of pieces around a bike makes tens of thousands of pairs in one tick, and a table of
/// nodes would allocate each. The table keeps only a tag of each key, so that it stays small; the
/// caller keeps the keys, and `keyOf(number)` gives the key that a number was kept for.
class PairSlots {
public:
    using Key = std::pair<uint64_t, uint64_t>;

    /// The number kept for `key`, or `absent`.
    template <class KeyOf>
    uint32_t find(const Key& key, uint32_t absent, const KeyOf& keyOf) const {
        if (cells_.empty()) return absent;
        const Cell& cell = cells_[seek(key, keyOf)];
        return cell.tag == 0 ? absent : cell.value;
    }
    /// The number kept for `key`, which is `fresh` if the key was not there.
    template <class KeyOf>
    uint32_t findOrAdd(const Key& key, uint32_t fresh, bool& added, const KeyOf& keyOf) {
        if ((used_ + 1) * 4 > cells_.size() * 3) reserve(used_ + 1);
        Cell& cell = cells_[seek(key, keyOf)];
        added = cell.tag == 0;
        if (added) {
            cell = {tagOf(key), fresh};
            ++used_;
        }
        return cell.value;
    }
    template <class KeyOf>
    void erase(const Key& key, const KeyOf& keyOf) {
        if (!cells_.empty()) drop(seek(key, keyOf));
    }
    /// Room for that many keys in all, so that they go in without the table growing step by step.
    void reserve(size_t keys);

private:
    struct Cell {
        uint32_t tag;  // 0 while empty
        uint32_t value;
    };

    static uint32_t tagOf(const Key& key);
    size_t home(uint32_t tag) const { return tag & (cells_.size() - 1); }
    /// Where `key` is, or the empty cell where it would go.
    template <class KeyOf>
    size_t seek(const Key& key, const KeyOf& keyOf) const {
        const uint32_t tag = tagOf(key);
        size_t at = home(tag);
        while (cells_[at].tag != 0 && (cells_[at].tag != tag || keyOf(cells_[at].value) != key)) {
            at = (at + 1) & (cells_.size() - 1);
        }
        return at;
    }
    /// Empties that cell, if it is full.
    void drop(size_t cell);
    void rebuild(size_t cells);

    std::vector<Cell> cells_;  // a power of two of them, at most three quarters full
    size_t used_ = 0;
};

}  // namespace engine
