/*
 * Follows levels from upload through registration to download, and then through damage to the
 * store and sudden death of the server. An upload stays hidden until its code is registered, and
 * from then on the code keeps its text and creator. The fixture's tests steer time through `now`,
 * while the kill test runs its servers in child processes on one shared folder.
 */
#include <filesystem>
#include <fstream>
#include <thread>

#include "server/server_test.h"
#include "support/child_process.h"
#include "support/numbered_code.h"

namespace server {
namespace {

using testing::Contains;
using testing::IsEmpty;

TEST_F(ServerTest, ALevelIsPublicOnlyOnceItIsUploadedAndRegistered) {
    EXPECT_EQ(registerLevel("123456", "Ada").status, 404);
    ASSERT_TRUE(upload("123456.xml", levelText(1)).ok());
    EXPECT_EQ(download("123456").status, 404);
    EXPECT_EQ(play("123456").status, 404);
    EXPECT_THAT(page(0), IsEmpty());

    EXPECT_EQ(registerLevel("123456", "Ada").body, "success");
    EXPECT_EQ(download("123456").body, levelText(1));
    // The refused play above was not counted, so this one brings the count to 1.
    EXPECT_TRUE(play("123456").ok());
    EXPECT_THAT(page(0), Contains("123456 Ada 1"));
}

TEST_F(ServerTest, ACodeKeepsItsFirstTextAndCreator) {
    ASSERT_TRUE(upload("123456.xml", levelText(1)).ok());
    EXPECT_EQ(upload("123456.xml", levelText(2)).status, 409);
    EXPECT_TRUE(publish("123456", levelText(1), "Ada"));
    // Repeating the same text succeeds, even under another name, but Ada stays the creator.
    EXPECT_TRUE(publish("123456", levelText(1), "Bo"));
    // Well past the day that an unregistered upload may wait, to show that a registered level does
    // not lapse.
    now += 2 * kSecondsPerDay;
    EXPECT_EQ(upload("123456.xml", levelText(2)).status, 409);
    EXPECT_EQ(download("123456").body, levelText(1));
    EXPECT_THAT(page(0), testing::Each("123456 Ada 0"));
}

TEST_F(ServerTest, AnUploadWaitsOneDayForItsRegistration) {
    for (const char* name : {"111111.xml", "222222.xml"}) upload(name, levelText(1));
    // Exactly one day is still in time; one second more is too late.
    now += kSecondsPerDay;
    EXPECT_TRUE(registerLevel("111111", "").ok());
    now += 1;
    EXPECT_EQ(registerLevel("222222", "").status, 404);
    // The lapsed upload has freed its code, so a different text is accepted where it would
    // otherwise get a 409.
    EXPECT_TRUE(publish("222222", levelText(2), ""));
}

TEST_F(ServerTest, TakesTheLargestLevelAndTheOddestNames) {
    std::string largest = levelText(1, 2000);
    // Pads with spaces to exactly 262,144 bytes. The download must return them too, so an upload
    // is served byte for byte.
    largest.resize(256 * 1024, ' ');
    std::string longest;
    // Four characters of 1, 2, 3 and 4 bytes, ten times over: 40 characters in 100 bytes, so a
    // limit counted in bytes would show.
    for (int count = 0; count < 10; ++count) longest += "aé€🏍";
    int number = 0;
    // The second name has characters with a meaning in SQL, JSON and URLs; its "%00" must arrive
    // as three plain characters.
    for (const std::string& name : {longest, std::string("'); DROP TABLE levels;-- \"\\&+%00")}) {
        const std::string code = numberedCode(++number);
        EXPECT_TRUE(publish(code, largest, name));
        EXPECT_EQ(download(code).body, largest);
        EXPECT_THAT(page(0), Contains(code + " " + name + " 0"));
    }
}

TEST_F(ServerTest, UnreadableLevelsAreKeptAsideAndTheServerStartsAfresh) {
    for (int number = 0; number < 60; ++number) {
        ASSERT_TRUE(publish(numberedCode(number), levelText(number, 20), "Ada"));
    }
    // Stopping the server first brings the journal into the database file, so the copy read below
    // is whole.
    server.reset();
    const std::string file = folder.path() + "/data/levels.db";
    std::ifstream in(file, std::ios::binary);
    const std::string whole{std::istreambuf_iterator<char>(in), {}};
    // Leaves more than a page even after the deepest cut below, which ends 10 bytes into the third
    // page from the end.
    ASSERT_GT(whole.size(), 4 * 4096u);

    // Rubbish, nothing at all, and copies broken off inside their last pages.
    for (const std::string& damaged :
         {std::string("rubbish") + std::string(5000, '!'), std::string(),
          whole.substr(0, whole.size() - 2048), whole.substr(0, whole.size() - 4096),
          whole.substr(0, whole.size() - 3 * 4096 + 10)}) {
        SCOPED_TRACE(damaged.size());
        // Also clears the copy kept in the round before, so that the next one is again numbered 1.
        std::filesystem::remove_all(folder.path() + "/data");
        folder.write("data/levels.db", damaged);
        restart();
        EXPECT_TRUE(server->startedAfresh());
        std::ifstream kept(file + ".unreadable-1", std::ios::binary);
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), damaged);
        EXPECT_TRUE(publish("888888", levelText(1), "Bo"));

        // A second start must find the new store readable and no longer report a fresh one.
        restart();
        EXPECT_FALSE(server->startedAfresh());
        EXPECT_EQ(download("888888").body, levelText(1));
    }
}

// Not a ServerTest, because that fixture starts a server with threads, and a ChildProcess has to
// be made before any.
TEST(ServerKill, EveryLevelThatGotSuccessIsStillThere) {
    const TemporaryFolder folder;
    const ServerOptions options{.dataFolder = folder.path(), .threads = 2};
    std::vector<int> published;
    int number = 0;
    for (int round = 1; round <= 5; ++round) {
        ChildProcess process([&](const auto& say) {
            const LevelServer server(options);
            say(server.address());
            pause();
        });
        LevelClient client;
        client.address = process.hear();
        const auto publishNext = [&] {
            // Codes from the middle of the range, away from the starter levels.
            const int next = 100'000 + ++number;
            // The number grows even when publishing fails, so a level cut off by the kill never
            // shares its code with a later one.
            const bool done = client.publish(numberedCode(next), levelText(number, 100), "Ada");
            if (done) published.push_back(number);
            return done;
        };
        // Gives each round at least one finished level before the killer starts.
        ASSERT_TRUE(publishNext());
        // Declared after `process`, so it is joined before the process it refers to is destroyed.
        // The delay grows from 17 to 85 ms over the rounds, to strike at different moments.
        const std::jthread killer([&] {
            std::this_thread::sleep_for(std::chrono::milliseconds(17 * round));
            process.kill();
        });
        while (publishNext()) continue;
    }

    const LevelServer server(options);
    LevelClient client;
    client.address = server.address();
    // Only levels that got "success" are checked; one under way at a kill may be there or not.
    for (const int kept : published) {
        EXPECT_EQ(client.download(numberedCode(100'000 + kept)).body, levelText(kept, 100));
    }
}

}  // namespace
}  // namespace server
