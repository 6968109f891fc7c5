#include <fstream>

#include <fmt/core.h>
#include <unistd.h>

#include "support/game_test.h"

namespace {

/// Megabytes that the process holds in memory now.
double residentMegabytes() {
    size_t pages = 0;
    size_t resident = 0;
    std::ifstream("/proc/self/statm") >> pages >> resident;
    return double(resident) * double(sysconf(_SC_PAGESIZE)) / 1e6;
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
/// Before, every change kept about 2.7 MB.
TEST_F(ALongPlay, HoldsNoMoreMemoryAfterAHundredSceneChangesThanAfterTwenty) {
#ifdef __SANITIZE_ADDRESS__
    GTEST_SKIP() << "the address sanitizer holds on to freed memory for a while";
#endif
    changeScenes(0, 20);
    const double afterTwenty = residentMegabytes();
    changeScenes(20, 100);
    EXPECT_LT(residentMegabytes() - afterTwenty, 15) << "MB more than the " << afterTwenty;
}

}  // namespace
