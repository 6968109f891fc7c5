#include "engine/physics/pair_slots.h"

#include <algorithm>

namespace engine {

size_t PairSlots::home(const Key& key) const {
    // Ids come one after another: the multiplication spreads them over the high bits.
    const uint64_t mixed = (key.first * 0x9e3779b97f4a7c15u ^ key.second) * 0xff51afd7ed558ccdu;
    return size_t(mixed >> 32) & (cells_.size() - 1);
}

size_t PairSlots::seek(const Key& key) const {
    size_t at = home(key);
    while (cells_[at].key != key && cells_[at].key.first != 0) at = (at + 1) & (cells_.size() - 1);
    return at;
}

uint32_t PairSlots::find(const Key& key, uint32_t absent) const {
    if (cells_.empty()) return absent;
    const Cell& cell = cells_[seek(key)];
    return cell.key.first == 0 ? absent : cell.value;
}

uint32_t PairSlots::findOrAdd(const Key& key, uint32_t fresh, bool& added) {
    if ((used_ + 1) * 4 > cells_.size() * 3) reserve(used_ + 1);
    Cell& cell = cells_[seek(key)];
    added = cell.key.first == 0;
    if (added) {
        cell = {key, fresh};
        ++used_;
    }
    return cell.value;
}

void PairSlots::erase(const Key& key) {
    if (cells_.empty()) return;
    const size_t mask = cells_.size() - 1;
    size_t hole = seek(key);
    if (cells_[hole].key.first == 0) return;
    --used_;
    // Each later cell of the run moves into the hole unless its home lies after the hole, so that
    // every key stays reachable from its home without a gap.
    for (size_t at = (hole + 1) & mask; cells_[at].key.first != 0; at = (at + 1) & mask) {
        const size_t distance = (at - home(cells_[at].key)) & mask;
        if (distance >= ((at - hole) & mask)) {
            cells_[hole] = cells_[at];
            hole = at;
        }
    }
    cells_[hole] = {};
}

void PairSlots::reserve(size_t keys) {
    size_t cells = std::max<size_t>(cells_.size(), 64);
    while (keys * 4 > cells * 3) cells *= 2;
    if (cells != cells_.size()) rebuild(cells);
}

void PairSlots::rebuild(size_t cells) {
    const std::vector<Cell> old = std::exchange(cells_, std::vector<Cell>(cells));
    for (const Cell& cell : old) {
        if (cell.key.first != 0) cells_[seek(cell.key)] = cell;
    }
}

}  // namespace engine
