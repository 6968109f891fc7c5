#include "engine/platform/store.h"

#include <fstream>
#include <thread>

#include <fmt/core.h>
#include <gtest/gtest.h>
#include <sys/resource.h>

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
        const FullDisk full;
        saved.setInt("Cash", 3);
        saved.setInt("Bike", 1);
        EXPECT_FALSE(saved.flush());
        saved.setInt("Cash", 4);
    }
    const Store saved(folder.path());
    EXPECT_EQ(saved.getInt("Cash"), 4);
    EXPECT_EQ(saved.getInt("Bike"), 1);
}

TEST_F(StoreTest, AnUnreadableFileIsMovedAsideEveryTime) {
    for (const std::string number : {"1", "2"}) {
        folder.write("progress.db", "rubbish-" + number + std::string(200, '!'));
        Store fresh(folder.path());
        fresh.setInt("Cash", 1);
        EXPECT_TRUE(fresh.flush());
        std::string kept;
        std::ifstream(folder.path() + "/progress.db.unreadable-" + number) >> kept;
        EXPECT_TRUE(kept.starts_with("rubbish-" + number));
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

}  // namespace
}  // namespace engine
