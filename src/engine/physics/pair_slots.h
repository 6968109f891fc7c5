#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace engine {

/// From a pair of collider ids to a number, by open addressing in one flat table: a pile of
/// thousands of pieces around a bike makes tens of thousands of pairs in one tick, and a table of
/// nodes would allocate each. Ids start at 1.
class PairSlots {
public:
    using Key = std::pair<uint64_t, uint64_t>;

    /// The number kept for `key`, or `absent`.
    uint32_t find(const Key& key, uint32_t absent) const;
    /// The number kept for `key`, which is `fresh` if the key was not there.
    uint32_t findOrAdd(const Key& key, uint32_t fresh, bool& added);
    void erase(const Key& key);
    /// Room for that many keys in all, so that they go in without the table growing step by step.
    void reserve(size_t keys);

private:
    struct Cell {
        Key key;  // {0, 0} while empty
        uint32_t value;
    };

    size_t home(const Key& key) const;
    /// Where `key` is, or the empty cell where it would go.
    size_t seek(const Key& key) const;
    void rebuild(size_t cells);

    std::vector<Cell> cells_;  // a power of two of them, at most three quarters full
    size_t used_ = 0;
};

}  // namespace engine
