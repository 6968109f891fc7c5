#include "engine/physics/pair_slots.h"

#include <map>
#include <random>

#include <gtest/gtest.h>

namespace engine {
namespace {

// Pairs made and dropped in a random order, as touches begin and end among the pieces of a pile:
// the table keeps what a plain map keeps, whether it holds a few or thousands, so that every key
// stays reachable after the ones beside it in the table have gone.
TEST(PairSlots, KeepsWhatAMapKeepsThroughAddsAndErasesInAnyOrder) {
    for (const uint64_t ids : {3u, 40u, 3000u}) {
        SCOPED_TRACE(ids);
        std::mt19937 chance(7);
        std::uniform_int_distribution<uint64_t> id(1, ids);
        PairSlots slots;
        std::vector<PairSlots::Key> keyOfStep;  // what each number was kept for
        const auto keyOf = [&](uint32_t step) { return keyOfStep[step]; };
        std::map<PairSlots::Key, uint32_t> expected;
        for (uint32_t step = 0; step < 20000; ++step) {
            const PairSlots::Key key{id(chance), id(chance)};
            keyOfStep.push_back(key);
            if (chance() % 3 == 0) {
                slots.erase(key, keyOf);
                expected.erase(key);
                continue;
            }
            bool added = false;
            const uint32_t value = slots.findOrAdd(key, step, added, keyOf);
            const auto [kept, isNew] = expected.try_emplace(key, step);
            ASSERT_EQ(added, isNew);
            ASSERT_EQ(value, kept->second);
        }
        for (const auto& [key, value] : expected)
            ASSERT_EQ(slots.find(key, UINT32_MAX, keyOf), value);
        for (int probe = 0; probe < 2000; ++probe) {
            const PairSlots::Key key{id(chance), id(chance)};
            const auto kept = expected.find(key);
            ASSERT_EQ(slots.find(key, UINT32_MAX, keyOf),
                      kept == expected.end() ? UINT32_MAX : kept->second);
        }
    }
}

}  // namespace
}  // namespace engine
