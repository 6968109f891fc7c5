#include "engine/platform/store.h"

#include <fstream>
#include <functional>
#include <limits>
#include <optional>
#include <thread>

#include <fmt/core.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include "database/database.h"
#include "engine/base/errors.h"
#include "support/child_process.h"
#include "support/temporary_folder.h"

namespace engine {
namespace {

/// While one exists, no file of this process can grow.
class FullDisk {
public:
    FullDisk() {
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &before_);
        const rlimit nothing{0, before_.rlim_max};
        setrlimit(RLIMIT_FSIZE, &nothing);
    }
    ~FullDisk() { setrlimit(RLIMIT_FSIZE, &before_); }

private:
    rlimit before_{};
};

constexpr int kMostInt = std::numeric_limits<int>::max();
constexpr int kLeastInt = std::numeric_limits<int>::min();

/// Root writes where others may not, so a child that is to be refused drops to this user.
constexpr uid_t kNobody = 65534;

class StoreTest : public testing::Test {
protected:
    TemporaryFolder folder;
};

TEST_F(StoreTest, KeepsValuesAndTheirKindsAcrossRuns) {
    const std::string awkward("'); DROP TABLE progress; --\0\xff", 29);
    {
        const Store first(folder.path() + "/new");
        store().setInt("Cash", -5);
        store().setText("Owned", "010000000");
        store().setText("Empty", "");
        store().setText(awkward, awkward);
    }
    const Store second(folder.path() + "/new");
    EXPECT_EQ(second.getInt("Cash"), -5);
    EXPECT_EQ(second.getText("Owned"), "010000000");
    EXPECT_EQ(second.getInt("Owned", 7), 7);
    EXPECT_EQ(second.getText(awkward), awkward);
    EXPECT_TRUE(second.has("Empty"));
    EXPECT_FALSE(second.has("cash"));
}

// Another program, or an older one, may have stored a number past what the game counts in: it
// reads as the nearest that the game can hold, as a sum that runs over stops there.
TEST_F(StoreTest, ANumberBeyondTheGamesRangeReadsAsTheNearestInIt) {
    const std::pair<int64_t, int> cases[] = {
        {int64_t{1} << 31, kMostInt}, {(int64_t{1} << 32) + 100, kMostInt},
        {INT64_MAX, kMostInt},        {-(int64_t{1} << 31) - 1, kLeastInt},
        {INT64_MIN, kLeastInt},       {-(int64_t{1} << 32) + 5, kLeastInt},
        {kMostInt, kMostInt},         {-7, -7},
    };
    {
        const Store made(folder.path());
        store().setInt("Made", 1);
    }
    {
        database::Connection connection(folder.path() + "/progress.db");
        database::Statement write(connection, "INSERT INTO progress VALUES (?, ?)");
        for (size_t number = 0; number < std::size(cases); ++number) {
            write.run(fmt::format("Key{}", number), cases[number].first);
        }
    }
    const Store read(folder.path());
    for (size_t number = 0; number < std::size(cases); ++number) {
        EXPECT_EQ(read.getInt(fmt::format("Key{}", number)), cases[number].second)
            << cases[number].first;
    }
}

// A save made by another program may lack the key's uniqueness, and hold a key more than once:
// the latest is read, and what is saved is read back, not added beside it and never seen.
TEST_F(StoreTest, ASaveWhoseKeysAreNotUniqueKeepsWhatIsSavedToIt) {
    const std::string file = folder.path() + "/progress.db";
    {
        database::Connection connection(file);
        connection.execute("CREATE TABLE progress (key TEXT, value)");
        connection.execute(
            "INSERT INTO progress VALUES ('Cash', 5), ('Owned', '01'), ('Cash', 6), ('Other', 1)");
    }
    {
        const Store first(folder.path());
        EXPECT_FALSE(first.wasUnreadable());
        EXPECT_EQ(first.getInt("Cash"), 6);
        EXPECT_EQ(first.getText("Owned"), "01");
        store().setInt("Cash", 100);
    }
    const Store second(folder.path());
    EXPECT_EQ(second.getInt("Cash"), 100);
    EXPECT_EQ(second.getInt("Other"), 1);
    database::Connection connection(file);
    database::Statement count(connection, "SELECT count(*) FROM progress WHERE key = 'Cash'");
    database::Rows rows = count.query();
    ASSERT_TRUE(rows.next());
    EXPECT_EQ(rows.integer(0), 1);
}

TEST_F(StoreTest, AKillNeverSplitsACommit) {
    for (int round = 1; round <= 8; ++round) {
        {
            ChildProcess game([&](const auto& say) {
                Store saved(folder.path());
                for (int count = 0;; ++count) {
                    saved.setInt("bought", saved.getInt("bought") + 1);
                    saved.setText("padding", std::string(size_t(count % 9) * 3000, 'x'));
                    saved.setInt("coins", saved.getInt("coins") - 1);
                    saved.commit();
                    if (count == 0 && saved.flush()) say("saved");
                }
            });
            ASSERT_EQ(game.hear(), "saved");
            std::this_thread::sleep_for(std::chrono::milliseconds(round * 3));
        }
        const Store survivor(folder.path());
        EXPECT_GE(survivor.getInt("bought"), round);
        EXPECT_EQ(survivor.getInt("bought"), -survivor.getInt("coins"));
    }
}

TEST_F(StoreTest, AFullDiskKeepsTheLastCommitAndSavingResumesAfterIt) {
    Store(folder.path()).setInt("Cash", 1);
    {
        const FullDisk full;
        Store(folder.path()).setInt("Cash", 2);
    }
    {
        Store saved(folder.path());
        EXPECT_EQ(saved.getInt("Cash"), 1);
        {
            const FullDisk full;
            saved.setInt("Cash", 3);
            saved.setInt("Bike", 1);
            EXPECT_FALSE(saved.flush());
            EXPECT_TRUE(saved.isFailingToSave());
        }
        saved.setInt("Cash", 4);
        EXPECT_TRUE(saved.flush());
        EXPECT_FALSE(saved.isFailingToSave());
    }
    const Store saved(folder.path());
    EXPECT_EQ(saved.getInt("Cash"), 4);
    EXPECT_EQ(saved.getInt("Bike"), 1);
}

// Opening makes the file before the disk refuses to fill it.
TEST_F(StoreTest, AFirstRunOnAFullDiskLeavesNothingThatLooksDamaged) {
    {
        const FullDisk full;
        Store(folder.path()).setInt("Cash", 2);
    }
    EXPECT_FALSE(Store(folder.path()).wasUnreadable());
}

// As a player finds his folder after a run under sudo, a change of permissions or a stray link.
// The game that cannot save says so, keeps what it could not write, and writes it once the file
// is mended.
TEST_F(StoreTest, AFileThatCannotBeWrittenIsReportedUntilItIsMended) {
    namespace fs = std::filesystem;
    using Harm = std::function<void(const fs::path& data)>;
    struct Case {
        const char* name;
        Harm harm;
        Harm mend;
        bool onlyAsRoot = false;  // only root can leave a file that another user cannot write
    };
    const auto setMode = [](const char* name, fs::perms mode) {
        return [=](const fs::path& data) { fs::permissions(data / name, mode); };
    };
    const auto linkTo = [](const char* target) {
        return [=](const fs::path& data) {
            fs::rename(data / "progress.db", data / "kept.db");
            fs::create_symlink(target, data / "progress.db");
        };
    };
    const Harm unlink = [](const fs::path& data) {
        fs::rename(data / "kept.db", data / "progress.db");
    };
    const Case cases[] = {
        {"owned by root", setMode("progress.db", fs::perms(0644)),
         [](const fs::path& data) {
             ASSERT_EQ(chown((data / "progress.db").c_str(), kNobody, -1), 0);
         },
         true},
        {"read-only", setMode("progress.db", fs::perms(0444)),
         setMode("progress.db", fs::perms(0666))},
        {"in a read-only folder", setMode(".", fs::perms(0555)), setMode(".", fs::perms(0777))},
        {"a link to the null device", linkTo("/dev/null"), unlink},
        {"a link to nothing", linkTo("/nowhere/progress.db"), unlink},
    };
    fs::permissions(folder.path(), fs::perms(0755));
    for (const Case& harmed : cases) {
        SCOPED_TRACE(harmed.name);
        if (harmed.onlyAsRoot && getuid() != 0) continue;
        const fs::path data = fs::path(folder.path()) / harmed.name;
        Store(data).setInt("Cash", 4800);
        fs::permissions(data, fs::perms(0777));
        fs::permissions(data / "lock", fs::perms(0666));
        fs::permissions(data / "progress.db", fs::perms(0666));
        harmed.harm(data);

        const fs::path mended = data.string() + ".mended";
        ChildProcess game([&](const auto& say) {
            if (getuid() == 0 && (setgid(kNobody) != 0 || setuid(kNobody) != 0)) std::abort();
            Store saved(data);
            saved.addInt("Cash", 2000);
            say(!saved.flush() && saved.isFailingToSave() ? "refused" : "saved");
            while (!fs::exists(mended)) std::this_thread::sleep_for(std::chrono::milliseconds(5));
            say(saved.flush() && !saved.isFailingToSave() ? "saved" : "refused");
            say(std::to_string(saved.getInt("Cash")));
        });
        ASSERT_EQ(game.hear(), "refused");
        harmed.mend(data);
        std::ofstream{mended};
        ASSERT_EQ(game.hear(), "saved");
        const std::string shown = game.hear();
        ASSERT_EQ(game.hear(), "");  // it has let go of the folder
        EXPECT_EQ(std::to_string(Store(data).getInt("Cash")), shown);
    }
}

// A folder in the place of the save, a save or data folder that the player may not read, or one
// that another program holds: the game plays on from nothing and says so. It never saves there,
// even once the file is in reach again, since it would write its fresh values over those that it
// could not read.
TEST_F(StoreTest, ASaveThatCannotBeOpenedIsPlayedWithoutAndLeftAsItIs) {
    namespace fs = std::filesystem;
    using Harm = std::function<void(const fs::path& data)>;
    const auto setMode = [](const char* name, fs::perms mode) {
        return [=](const fs::path& data) { fs::permissions(data / name, mode); };
    };
    // Each keeps what it stands in the place of beside it, with ".kept" added to its name.
    const Harm folderForSave = [](const fs::path& data) {
        fs::rename(data / "progress.db", data / "progress.db.kept");
        fs::create_directory(data / "progress.db");
    };
    const Harm fileForFolder = [](const fs::path& data) {
        fs::rename(data, data.string() + ".kept");
        std::ofstream{data} << "a file";
    };
    const auto putBack = [](const fs::path& place) {
        fs::remove_all(place);
        fs::rename(place.string() + ".kept", place);
    };
    std::optional<database::Connection> holder;
    const std::pair<const char*, std::pair<Harm, Harm>> cases[] = {
        {"a folder in its place",
         {folderForSave, [&](const fs::path& data) { putBack(data / "progress.db"); }}},
        {"a file in the place of its folder", {fileForFolder, putBack}},
        {"not readable",
         {setMode("progress.db", fs::perms(0200)), setMode("progress.db", fs::perms(0666))}},
        {"in a folder that cannot be entered",
         {setMode(".", fs::perms(0)), setMode(".", fs::perms(0777))}},
        {"in a read-only folder without its lock",
         {[](const fs::path& data) {
              fs::remove(data / "lock");
              fs::permissions(data, fs::perms(0555));
          },
          setMode(".", fs::perms(0777))}},
        {"held by another program",
         {[&](const fs::path& data) {
              holder.emplace((data / "progress.db").string());
              holder->execute("BEGIN EXCLUSIVE");
          },
          [&](const fs::path&) { holder.reset(); }}},
    };
    fs::permissions(folder.path(), fs::perms(0755));
    for (const auto& [name, harmAndMend] : cases) {
        SCOPED_TRACE(name);
        const fs::path data = fs::path(folder.path()) / name;
        Store(data).setInt("Cash", 4800);
        fs::permissions(data, fs::perms(0777));
        fs::permissions(data / "lock", fs::perms(0666));
        fs::permissions(data / "progress.db", fs::perms(0666));
        harmAndMend.first(data);

        const fs::path mended = data.string() + ".mended";
        ChildProcess game([&](const auto& say) {
            // Root may read anything.
            if (getuid() == 0 && (setgid(kNobody) != 0 || setuid(kNobody) != 0)) std::abort();
            Store saved(data.string());
            say(saved.wasUnopened() && saved.isFailingToSave() ? "unopened" : "opened");
            say(std::to_string(saved.getInt("Cash")));
            while (!fs::exists(mended)) std::this_thread::sleep_for(std::chrono::milliseconds(5));
            saved.setInt("Cash", 1);
            say(!saved.flush() && saved.isFailingToSave() ? "refused" : "saved");
        });
        ASSERT_EQ(game.hear(), "unopened");
        EXPECT_EQ(game.hear(), "0");
        harmAndMend.second(data);
        std::ofstream{mended};
        EXPECT_EQ(game.hear(), "refused");
        ASSERT_EQ(game.hear(), "");  // it has let go of the folder
        EXPECT_EQ(Store(data.string()).getInt("Cash"), 4800);
    }
}

// An empty file among them: the game never leaves one, whatever stops it.
TEST_F(StoreTest, AnUnreadableFileIsMovedAsideEveryTime) {
    const std::string damaged[] = {"rubbish-1" + std::string(200, '!'), "rubbish-2", ""};
    for (size_t number = 1; number <= std::size(damaged); ++number) {
        const std::string& text = damaged[number - 1];
        folder.write("progress.db", text);
        Store fresh(folder.path());
        EXPECT_TRUE(fresh.wasUnreadable());
        fresh.setInt("Cash", 1);
        EXPECT_TRUE(fresh.flush());
        std::ifstream kept(fmt::format("{}/progress.db.unreadable-{}", folder.path(), number));
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), text);
    }
}

// A copy broken off or a disk that filled up leaves the file cut inside its last pages.
TEST_F(StoreTest, ASaveCutShortIsMovedAsideAndWhatComesAfterItStays) {
    {
        const Store whole(folder.path() + "/whole");
        for (int key = 0; key < 300; ++key)
            store().setText(fmt::format("Key{}", key), std::string(20, 'x'));
        store().setInt("Cash", 100);
        ASSERT_TRUE(store().flush());
    }
    std::ifstream file(folder.path() + "/whole/progress.db", std::ios::binary);
    const std::string whole{std::istreambuf_iterator<char>(file), {}};
    constexpr size_t kPage = 4096;
    ASSERT_GT(whole.size(), 3 * kPage);

    for (const size_t cut : {kPage / 2, kPage, kPage + 100, 2 * kPage, 3 * kPage - 1}) {
        SCOPED_TRACE(cut);
        const std::string place = fmt::format("{}/cut{}", folder.path(), cut);
        folder.write(fmt::format("cut{}/progress.db", cut), whole.substr(0, whole.size() - cut));
        {
            const Store torn(place);
            EXPECT_TRUE(store().wasUnreadable());
            store().setInt("Cash", 7);
            ASSERT_TRUE(store().flush());
        }
        const Store next(place);
        EXPECT_FALSE(store().wasUnreadable());
        EXPECT_EQ(store().getInt("Cash"), 7);
        EXPECT_TRUE(std::filesystem::exists(place + "/progress.db.unreadable-1"));
    }
}

TEST_F(StoreTest, ASecondCopyOfTheGameIsRefused) {
    ChildProcess firstCopy([&](const auto& say) {
        const Store saved(folder.path());
        say("open");
        pause();
    });
    ASSERT_EQ(firstCopy.hear(), "open");
    EXPECT_THROW(Store{folder.path()}, FatalError);
}

// Two games on one data folder, each under a lock of its own, writing in turns while both run.
TEST_F(StoreTest, ProgramsWithLocksOfTheirOwnShareTheFolderAndKeepEachOthersSaves) {
    const std::string go = folder.path() + "/go";
    ChildProcess mainGame([&](const auto& say) {
        Store saved(folder.path(), "lock");
        saved.setInt("Cash", 1);
        if (saved.flush()) say("open");
        while (!std::filesystem::exists(go)) std::this_thread::yield();
        saved.setInt("Cash", 2);
        if (saved.flush()) say("saved");
        pause();
    });
    ASSERT_EQ(mainGame.hear(), "open");
    {
        Store other(folder.path(), "other.lock");
        EXPECT_EQ(other.getInt("Cash"), 1);
        other.setInt("TotalCoins", 7);
        ASSERT_TRUE(other.flush());
        folder.write("go", "");
        ASSERT_EQ(mainGame.hear(), "saved");
        other.setInt("TotalCoins", 8);
        ASSERT_TRUE(other.flush());
    }
    mainGame.kill();
    const Store later(folder.path(), "other.lock");
    EXPECT_EQ(later.getInt("Cash"), 2);
    EXPECT_EQ(later.getInt("TotalCoins"), 8);
}

}  // namespace
}  // namespace engine
