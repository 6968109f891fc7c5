/*
 * Runs a table of typed names through the function that cleans a name and the one that judges it,
 * and checks that the two agree: what cleaning yields is accepted, and a typed name is accepted
 * just when cleaning leaves it as it was.
 */
#include "levelformat/creator_name.h"

#include <gtest/gtest.h>

namespace levelformat {
namespace {

// What the name field keeps of what was typed or saved is what a server takes, and only that.
TEST(CreatorName, WhatTheRuleRefusesIsLeftOutAndTheRestKept) {
    // The limit counts characters, not bytes: 39 letters and a four-byte motorcycle fit, and the x
    // after them goes. Refused characters take up no room, so 41 of them before "Ada" still leave
    // "Ada".
    const std::string forty(40, 'a');
    const struct {
        std::string typed;
        std::string kept;
    } cases[] = {
        {"Ada Lovelace", "Ada Lovelace"},
        {"", ""},
        {"Zoë 🏍 Ride", "Zoë 🏍 Ride"},
        {forty + "b", forty},
        {std::string(39, 'a') + "🏍x", std::string(39, 'a') + "🏍"},
        {"Ada\x7f", "Ada"},
        {"Ada\xc2\x85", "Ada"},
        {"A\td\na\x1b", "Ada"},
        {"\xc2\x9f"
         "Ada",
         "Ada"},
        {std::string("A\0da", 4), "Ada"},
        {"A\xff"
         "da",
         "Ada"},
        {"Ad\xc3", "Ad"},
        {"\xc3(Ada", "(Ada"},
        {"\xc0\xaf"
         "Ada",
         "Ada"},
        {"\xed\xa0\x80"
         "Ada",
         "Ada"},
        {"\xf4\x90\x80\x80"
         "Ada",
         "Ada"},
        {std::string(41, '\x7f') + "Ada", "Ada"},
    };
    for (const auto& name : cases) {
        SCOPED_TRACE(name.kept);
        EXPECT_EQ(creatorNameFrom(name.typed), name.kept);
        EXPECT_TRUE(isCreatorName(name.kept));
        EXPECT_EQ(isCreatorName(name.typed), name.typed == name.kept);
    }
}

}  // namespace
}  // namespace levelformat
