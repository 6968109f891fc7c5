#include <fmt/core.h>
#include <malloc.h>

#include "support/game_test.h"

namespace {

/// Megabytes that the program has taken from the heap and not given back, its driver's copies of
/// meshes and pictures among them. Not the resident size: that also counts memory freed but kept by
/// the heap for later, which grows with how the heap came to be split, and pages of libraries that
/// the system may drop when memory runs short and read in again. It grew by up to 6 MB in runs
/// whose heap held the same to 0.3 MB, by as much as the heap kept of what was freed.
double heldMegabytes() {
    const struct mallinfo2 heap = mallinfo2();
    return double(heap.uordblks + heap.hblkhd) / 1e6;
}

class ALongPlay : public GameTest {
protected:
    /// Opens scenes of every kind in turn, the menu, two levels, a result screen and the editor,
    /// each drawn once.
    void changeScenes(int from, int to) {
        static const std::array kScenes{"Menu", "LEVEL1", "NewLevelComplete", "LevelEditor",
                                        "LEVEL7"};
        std::string script;
        for (int change = from; change < to; ++change) {
            script += fmt::format("load {}\nwait 0.2\nshot {}/picture.png\n",
                                  kScenes[change % kScenes.size()], testing::TempDir());
        }
        play(script);
    }
};

/// What a scene makes for its pictures, such as the pools of its still things and their copies on
/// the driver's side, goes with it: a player who plays for an evening does not run out of memory.
/// Before, every change kept 1.6 MB more.
TEST_F(ALongPlay, HoldsNoMoreMemoryAfterAHundredSceneChangesThanAfterTwenty) {
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
    GTEST_SKIP() << "the sanitizers keep a heap of their own, which the system's does not see";
#endif
    changeScenes(0, 20);
    const double afterTwenty = heldMegabytes();
    changeScenes(20, 100);
    EXPECT_LT(heldMegabytes() - afterTwenty, 15) << "MB more than the " << afterTwenty;
}

}  // namespace
