#include "launch/session.h"

#include <filesystem>
#include <sstream>

#include <gmock/gmock.h>

#include "engine/platform/settings.h"
#include "engine/platform/store.h"
#include "support/game_test.h"
#include "support/temporary_folder.h"

namespace {

// The game's own level server reads its starter levels on a thread of its own while the main
// thread reads the first scenes and, here, the notice about unreadable progress. Both make data
// nodes; only the thread sanitizer's build sees them meet.
TEST(Session, ItsLevelServerStartsBesideTheFirstScenes) {
    const TemporaryFolder data;
    data.write("progress.db", "not a database");
    const std::vector<const char*> arguments{"test", "--data-dir", data.path().c_str()};
    const auto options =
        launch::parseOptions(launch::Program::Driver, int(arguments.size()), arguments.data());

    launch::Session session(launch::Program::Driver, options.value());
    session.tick();
    EXPECT_THAT(engine::setting("server"), testing::StartsWith("http://127.0.0.1:"));
}

/// A base before the game's, so that the folder is made first.
struct DataFolder {
    TemporaryFolder data;
};

class UnsavedProgress : public DataFolder, public GameTest {
protected:
    UnsavedProgress() : GameTest({"--data-dir", data.path().c_str()}) {
        std::filesystem::create_symlink("/dev/null", data.path() + "/progress.db");
    }
};

// Progress written to a link to the null device is lost, whoever runs the game. The menu's first
// entry already writes, and the word stays over every scene until a save gets through.
TEST_F(UnsavedProgress, IsToldFromTheFirstFailedSaveToTheFirstGoodOne) {
    play(R"(
        await Menu
        wait 2
        expect visible "Unsaved notice" 1
        tap GetCoins
        wait 1.2
        tap freeCoinsLike
        tap freeCoinsLike
        wait 2.1
        expect text Earnedcash 1000
        expect visible "Unsaved notice" 1
        tap backStorePage
        wait 1
        tap PlaylvlBtn
        wait 1.3
        tap Level1
        wait 1.2
        tap upgradePlay
        await LEVEL1
        expect visible "Unsaved notice" 1
    )");
    std::filesystem::remove(data.path() + "/progress.db");
    ASSERT_TRUE(engine::store().flush());
    play(R"(
        wait 0.1
        expect exists "Unsaved notice" 0
    )");
}

// A folder in the place of the save, in either game: each plays on from nothing, says so from the
// start and over every scene after, and leaves the folder as it is. It stopped at once before, with
// a line on standard error that a player who starts it from a desktop icon never sees.
TEST(UnopenedProgress, IsToldInEitherGameAndLeftAsItIs) {
    for (const char* game : {"main", "themed"}) {
        SCOPED_TRACE(game);
        const TemporaryFolder data;
        const std::filesystem::path save = data.path() + "/progress.db";
        std::filesystem::create_directory(save);
        const std::vector<const char*> arguments{"test", "--assets",   "tests/assets",     "--game",
                                                 game,   "--data-dir", data.path().c_str()};
        const auto options =
            launch::parseOptions(launch::Program::Driver, int(arguments.size()), arguments.data());
        std::ostringstream printed;
        drive::Driver driver(options.value(), printed);
        std::istringstream script(R"(
            wait 1
            expect visible "Unopened progress notice" 1
            expect visible "Unsaved notice" 1
            await Menu
            wait 2
            expect visible "Unsaved notice" 1
        )");
        driver.run(script);
        EXPECT_TRUE(std::filesystem::is_directory(save) && std::filesystem::is_empty(save));
    }
}

}  // namespace
