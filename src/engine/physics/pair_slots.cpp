#include "engine/physics/pair_slots.h"

#include <algorithm>

namespace engine {

uint32_t PairSlots::tagOf(const Key& key) {
    // Ids come one after another: the multiplications spread them over the high bits.
    const uint64_t mixed = (key.first * 0x9e3779b97f4a7c15u ^ key.second) * 0xff51afd7ed558ccdu;
    return std::max(uint32_t(mixed >> 32), uint32_t(1));
}

void PairSlots::drop(size_t hole) {
    if (cells_[hole].tag == 0) return;
    --used_;
    const size_t mask = cells_.size() - 1;
    // Each later cell of the run moves into the hole unless its home lies after the hole, so that
    // every key stays reachable from its home without a gap.
    for (size_t at = (hole + 1) & mask; cells_[at].tag != 0; at = (at + 1) & mask) {
        if (((at - home(cells_[at].tag)) & mask) >= ((at - hole) & mask)) {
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
        if (cell.tag == 0) continue;
        size_t at = home(cell.tag);
        while (cells_[at].tag != 0) at = (at + 1) & (cells_.size() - 1);
        cells_[at] = cell;
    }
}

}  // namespace engine
