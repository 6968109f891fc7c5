/*
 * Checks what the server lists and which level it names for the day, by publishing through the
 * client, moving the fixture's clock and restarting on the same data folder. Page 0 opens with the
 * daily level, which appears again at its own rank, so a single level can fill two rows.
 */
#include "database/database.h"
#include "engine/base/errors.h"
#include "server/server_test.h"
#include "support/numbered_code.h"

namespace server {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TEST_F(ServerTest, TheTopListGoesByPlaysBehindTheDailyLevel) {
    for (int number = 0; number < 12; ++number) publish(numberedCode(number), levelText(1), "Ada");
    EXPECT_EQ(get("dailychanllenge.php").body, "111111");
    for (const char* code : {"111124", "111115", "111124"}) play(code);

    // The daily level and ten ranked ones make 11 rows; the other two of the 12 levels fall to
    // page 1.
    const std::vector<std::string> first = page(0);
    ASSERT_EQ(first.size(), 11);
    EXPECT_THAT(std::span(first).first(4),
                ElementsAre("111111 Ada 0", "111124 Ada 2", "111115 Ada 1", "111111 Ada 0"));
    EXPECT_THAT(page(1), ElementsAre("111122 Ada 0", "111123 Ada 0"));
    EXPECT_THAT(page(9), IsEmpty());
}

TEST_F(ServerTest, TheDailyLevelHoldsAllDayAndTakesTurns) {
    const auto daily = [&] { return get("dailychanllenge.php"); };
    EXPECT_EQ(daily().status, 404);
    publish("111111", levelText(1), "Ada");
    EXPECT_EQ(daily().body, "111111");

    publish("222222", levelText(2), "Bo");
    play("222222");
    // The clock starts at a midnight, so this is the day's last second. The restart shows that the
    // choice is stored, not just remembered.
    now += kSecondsPerDay - 1;
    restart();
    EXPECT_EQ(daily().body, "111111");
    now += 1;
    EXPECT_EQ(daily().body, "222222");
    now += kSecondsPerDay;
    EXPECT_EQ(daily().body, "111111");
}

// Older servers and starter files let in names that the rule refuses: each is served as the rule
// has it, and spoils no page of the list.
TEST_F(ServerTest, ANameInTheStoreThatTheRuleRefusesIsServedWithoutWhatItRefuses) {
    publish("111111", levelText(1), "Ada");
    // The server lets go of the store before the test writes to it directly.
    server.reset();
    {
        database::Connection connection(folder.path() + "/data/levels.db");
        database::Statement add(connection, "INSERT INTO levels (code, creator) VALUES (?, ?)");
        // Without the two stray bytes and the control character, "Bo Lind" and 33 of the 60 x's
        // make 40 characters.
        add.run("222222", "Bo\xff\x01 L\xc3ind" + std::string(60, 'x'));
        add.run("33\xff", "Cy");  // damaged
    }
    restart();
    EXPECT_THAT(page(0),
                ElementsAre("111111 Ada 0", "111111 Ada 0",
                            "222222 Bo Lind" + std::string(33, 'x') + " 0", "33\xef\xbf\xbd Cy 0"));
}

TEST_F(ServerTest, StarterLevelsFillOnlyAnEmptyStore) {
    folder.write("starters/creators.yaml", "222222: Bo Lind\n111111: Ada\n");
    folder.write("starters/111111.xml", "<!-- by hand -->\n" + levelText(1) + "\n");
    folder.write("starters/222222.xml", levelText(2));
    restart();
    // The store is filled by now, so this new text must not replace the first.
    folder.write("starters/111111.xml", levelText(3));
    restart();
    EXPECT_THAT(page(0), ElementsAre("222222 Bo Lind 0", "222222 Bo Lind 0", "111111 Ada 0"));
    EXPECT_EQ(download("111111").body, levelText(1));

    // Starter files are still checked when the store needs none of them.
    folder.write("starters/111111.xml", "<levels/>");
    EXPECT_THROW(restart(), engine::FatalError);
}

}  // namespace
}  // namespace server
