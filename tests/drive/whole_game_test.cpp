/*
 * Checks that each registered component type is named in the scene, include or template data, and
 * that a script reads and prints numbers the same under a locale with a decimal comma.
 */
#include <clocale>
#include <set>

#include <gmock/gmock.h>

#include "engine/base/assets.h"
#include "support/game_test.h"
#include "support/temporary_folder.h"

namespace {

using namespace engine;
using WholeGame = GameTest;

// Takes the keys at every depth, whatever they stand for, so a component name counts as used
// wherever it is a key.
void collectKeys(const Node& node, std::set<std::string>& keys) {
    keys.insert(node.key);
    for (const Node& item : node.items) collectKeys(item, keys);
}

TEST_F(WholeGame, EveryComponentSitsInSomeScene) {
    play("");
    std::set<std::string> written;
    for (const char* kind : {"scenes", "includes", "templates"}) {
        for (const std::string& path : assets().list(kind)) {
            collectKeys(*assets().data(kind, path), written);
        }
    }
    std::vector<std::string> unused = componentTypeNames();
    std::erase_if(unused, [&](const std::string& name) { return written.contains(name); });
    EXPECT_THAT(unused, testing::IsEmpty());
}

TEST_F(WholeGame, NumbersReadAndPrintTheSameWithADecimalComma) {
    const TemporaryFolder locales;
    // The locale is built in the temporary folder and found through LOCPATH, so none needs to be
    // installed.
    const std::string compile = "localedef -i de_DE -f ISO-8859-1 " + locales.path() + "/comma";
    ASSERT_EQ(std::system(compile.c_str()), 0);
    setenv("LOCPATH", locales.path().c_str(), 1);
    ASSERT_TRUE(std::setlocale(LC_ALL, "comma"));
    ASSERT_STREQ(std::localeconv()->decimal_point, ",");

    EXPECT_EQ(play("load Widgets\n wait 0.5\n print pos Knocked"), "0 -4.5 0\n");
    // The locale belongs to the whole process, so later tests need "C" back.
    std::setlocale(LC_ALL, "C");
}

}  // namespace
