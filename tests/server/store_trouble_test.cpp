#include <filesystem>
#include <fstream>
#include <functional>
#include <map>

#include <sched.h>
#include <sys/mount.h>

#include "server/server_test.h"
#include "support/child_process.h"
#include "support/numbered_code.h"

namespace server {
namespace {

namespace fs = std::filesystem;

constexpr uid_t kNobody = 65534;

/// Every file of a folder with its bytes, to show that nothing was moved, made or changed.
std::map<std::string, std::string> contents(const std::string& folder) {
    std::map<std::string, std::string> found;
    for (const auto& entry : fs::directory_iterator(folder)) {
        std::ifstream in(entry.path(), std::ios::binary);
        found[entry.path().filename()] = {std::istreambuf_iterator<char>(in), {}};
    }
    return found;
}

/// The server's first line in a copy of this process, after `restrict()` has run there: its
/// address, or why it would not start.
std::string startIn(const ServerOptions& options, const std::function<bool()>& restrict) {
    ChildProcess process([&](const auto& say) {
        if (!restrict()) return say("cannot restrict");
        try {
            const LevelServer server(options);
            say(server.address());
            pause();
        } catch (const std::exception& error) {
            say(error.what());
        }
    });
    return process.hear();
}

/// Journals left by a run as another user, which the server's user may read but not write.
/// Root passes any permission, so then the server runs as nobody.
bool journalsOfAnotherUser(const std::string& folder) {
    for (const char* journal : {"/levels.db-wal", "/levels.db-shm"}) {
        fs::permissions(folder + journal, fs::perms(0444));
    }
    if (geteuid() != 0) return true;
    for (const std::string& file : {folder, folder + "/levels.db"}) {
        if (chown(file.c_str(), kNobody, kNobody) != 0) return false;
    }
    return setgid(kNobody) == 0 && setuid(kNobody) == 0;
}

/// Gives this process mounts of its own, which it may change without touching anybody else's.
bool ownMounts() {
    const uid_t user = geteuid();
    if (unshare(user == 0 ? CLONE_NEWNS : CLONE_NEWUSER | CLONE_NEWNS) != 0) return false;
    if (user != 0) std::ofstream("/proc/self/uid_map") << "0 " << user << " 1";
    return mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
}

/// The folder on a file system mounted read-only, seen so by this process alone.
bool readOnlyDisk(const std::string& folder) {
    return ownMounts() && mount(folder.c_str(), folder.c_str(), nullptr, MS_BIND, nullptr) == 0 &&
           mount(nullptr, folder.c_str(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) == 0;
}

TEST(AStoreThatCannotBeWritten, IsLeftAsItIsAndTheServerSaysSo) {
    struct Trouble {
        const char* name;
        bool (*restrict)(const std::string& folder);
        bool killed;  // as by a crash, so that the latest levels are still in the journal
    };
    const Trouble troubles[] = {
        {"journals of another user", journalsOfAnotherUser, true},
        {"a read-only disk after a crash", readOnlyDisk, true},
        {"a read-only disk", readOnlyDisk, false},
    };
    for (const Trouble& trouble : troubles) {
        SCOPED_TRACE(trouble.name);
        const TemporaryFolder root;
        fs::permissions(root.path(), fs::perms(0755));  // for nobody to reach the store
        const ServerOptions options{.dataFolder = root.path() + "/data", .threads = 2};
        const auto publishSome = [](const std::string& address) {
            LevelClient client;
            client.address = address;
            for (int number = 0; number < 5; ++number) {
                ASSERT_TRUE(client.publish(numberedCode(number), levelText(number), "Ada"));
            }
        };
        if (trouble.killed) {
            ChildProcess process([&](const auto& say) {
                const LevelServer server(options);
                say(server.address());
                pause();
            });
            publishSome(process.hear());
        } else {
            const LevelServer server(options);  // and stopped, which empties the journal
            publishSome(server.address());
        }
        const auto before = contents(options.dataFolder);
        ASSERT_EQ(before.contains("levels.db-wal"), trouble.killed);

        const std::string said =
            startIn(options, [&] { return trouble.restrict(options.dataFolder); });
        if (said == "cannot restrict") GTEST_SKIP() << "this system cannot make " << trouble.name;
        EXPECT_THAT(said, testing::HasSubstr("Cannot open the levels in " + options.dataFolder));
        EXPECT_EQ(contents(options.dataFolder), before);

        // Once the trouble is over, every level is there.
        for (const auto& [name, bytes] : before) {
            fs::permissions(options.dataFolder + "/" + name, fs::perms(0644));
        }
        const LevelServer server(options);
        EXPECT_FALSE(server.startedAfresh());
        LevelClient client;
        client.address = server.address();
        for (int number = 0; number < 5; ++number) {
            EXPECT_EQ(client.download(numberedCode(number)).body, levelText(number));
        }
    }
}

TEST(AStoreThatCannotBeWritten, LeavesNoEmptyFileOnAFullDisk) {
    const TemporaryFolder root;
    const std::string folder = root.path() + "/data";
    fs::create_directories(folder);
    ChildProcess process([&](const auto& say) {
        // The folder on a small disk, seen so by this process alone, and filled.
        if (!ownMounts() || mount("tmpfs", folder.c_str(), "tmpfs", 0, "size=64k") != 0) {
            return say("cannot restrict");
        }
        std::ofstream(folder + "/filling") << std::string(64 * 1024, '.');
        try {
            const LevelServer server({.dataFolder = folder});
            say("started");
        } catch (const std::exception& error) {
            say(error.what());
        }
        std::string left;
        for (const auto& [name, bytes] : contents(folder)) left += name + " ";
        say(left);
    });
    const std::string said = process.hear();
    if (said == "cannot restrict") GTEST_SKIP() << "this system cannot make a disk";
    EXPECT_THAT(said, testing::HasSubstr("full"));
    EXPECT_EQ(process.hear(), "filling ");
}

}  // namespace
}  // namespace server
