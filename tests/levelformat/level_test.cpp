/*
 * Checks the text form of a level and the codes that levels go by. Levels are written and compared
 * byte for byte, then read back by three readers of different strictness: the plain one, the one
 * for a device's own copy, which drops pieces out of range, and the one that holds a level to the
 * server's limits. Many texts are made by the writer or by small helpers from a valid level, so
 * that a single change explains the outcome.
 */
#include "levelformat/level.h"

#include <set>

#include <gtest/gtest.h>

#include "levelformat/level_code.h"

namespace levelformat {
namespace {

// The attributes go in as they are, without escaping, so a caller can pass broken ones. The layout
// around them has to stay the writer's own, since written levels are compared with it.
std::string withPiece(const std::string& attributes) {
    return "<levels skyno='2_1'><el " + attributes + " /></levels>";
}

TEST(LevelText, IsWrittenByteForByte) {
    EXPECT_EQ(writeLevel({2, 1}), "<levels skyno='2_1'></levels>");
    // Numbers keep seven significant digits and turn to exponents when very large or small:
    // 1234567 stays plain, 12345678 does not, nor does 0.00001. Turns are brought into one circle,
    // so -90 becomes 270, and 359.99997, which rounds to 360, becomes 0. Minus zero loses its
    // sign.
    const std::pair<Piece, const char*> cases[] = {
        {{"Ramp", 12.5f, -3.25f, 90}, "name='Ramp' xx='12.5' yy='-3.25' rotz='90'"},
        {{"bomb", 1.23456789f, 1234567, -90}, "name='bomb' xx='1.234568' yy='1234567' rotz='270'"},
        {{"Ramp", 12345678, 1e-5f, 0.0001f},
         "name='Ramp' xx='1.234568E+07' yy='1E-05' rotz='0.0001'"},
        {{"Ramp", -0.0f, 0.1f, 359.99997f}, "name='Ramp' xx='0' yy='0.1' rotz='0'"},
    };
    for (const auto& [piece, text] : cases) EXPECT_EQ(writeLevel({2, 1, {piece}}), withPiece(text));
}

TEST(LevelText, IsReadFromAnyWellFormedLayout) {
    const Level level{4, 3, {{"Dynamite", 1.5f, -100000, 1e-5f}, {"circle", 0, 2, 270}}};
    EXPECT_EQ(readLevel(writeLevel(level)), level);
    // The piece outside the levels element counts as well, and comes first because it stands
    // first. Of the two levels elements the earlier gives 4_3, and the later one changes nothing.
    EXPECT_EQ(readLevel(R"(<?xml version="1.0"?> <!-- by hand -->
        <file><group><el rotz="1E-05" name="Dynamite" xx="+1.5" yy="-1e5" more="x"/></group>
          <levels skyno="4_3"><el name='&#99;ircle' xx='0' yy='2.' rotz='270'></el></levels>
          <levels skyno="0_1"/></file>
        )"),
              level);
}

TEST(LevelText, AnythingThatCouldNotBeBuiltIsRefusedWithAReason) {
    // Readable by itself, so in the texts built from it the added part is what gets them refused.
    const std::string good = writeLevel({2, 1});
    // The zero byte is added as a character of its own, because inside a plain literal it would
    // end the text. Names are matched by case: "ramp" is refused where "Ramp" is taken.
    const std::string texts[] = {
        "",
        "<levels skyno='2_1'>",
        good + good,
        good + "tail",
        good + '\0' + "<",
        "<!DOCTYPE levels [<!ENTITY a 'Ramp'>]>" + good,
        "<other skyno='2_1'/>",
        "<levels/>",
        "<levels skyno='2'/>",
        "<levels skyno='2_1_1'/>",
        "<levels skyno='2.0_1'/>",
        "<levels skyno='5_1'/>",
        "<levels skyno='-1_1'/>",
        "<levels skyno='2_0'/>",
        "<levels skyno='2_4'/>",
        withPiece("name='ramp' xx='0' yy='0' rotz='0'"),
        withPiece("name='../scenes/menu' xx='0' yy='0' rotz='0'"),
        withPiece("name='Ramp' xx='0' yy='0'"),
        withPiece("name='Ramp' xx='0' xx='1' yy='0' rotz='0'"),
        withPiece("name='Ramp' xx='1,5' yy='0' rotz='0'"),
        withPiece("name='Ramp' xx='0' yy='NaN' rotz='0'"),
        withPiece("name='Ramp' xx='0' yy='0' rotz='-100001'"),
        // A reference to the zero character would cut the attribute short.
        withPiece("name='Ramp&#0;' xx='0' yy='0' rotz='0'"),
        withPiece("name='Ramp' xx='0&#x00;1' yy='0' rotz='0'"),
        "<levels skyno='2_1&#000;5'/>",
    };
    for (const std::string& text : texts) {
        // Fresh for each text, so a reason left by an earlier one cannot pass for this one's.
        std::string problem;
        EXPECT_FALSE(readLevel(text, &problem)) << text;
        EXPECT_NE(problem, "") << text;
    }
}

// An editor that let a piece stray saved levels that no reader took: the device's own copy opens
// without the stray pieces, while anything else wrong still refuses it.
TEST(LevelText, AKeptLevelOpensWithoutPiecesOutOfRange) {
    const Piece near{"Ramp", 12.5f, -3, 90};
    // Each breaks the range in one number alone: across, up, or the turn.
    const std::string far[] = {"xx='102592.2' yy='0' rotz='0'", "xx='0' yy='-100001' rotz='0'",
                               "xx='0' yy='0' rotz='1e9'"};
    for (const std::string& numbers : far) {
        SCOPED_TRACE(numbers);
        const std::string text =
            "<levels skyno='2_1'><el name='Ramp' xx='12.5' yy='-3' rotz='90'/>"
            "<el name='bomb' " +
            numbers + "/></levels>";
        EXPECT_FALSE(readLevel(text));
        // Starts at a count that no call here should give, so the checks show that it is set, also
        // to 0 when nothing is left out.
        size_t leftOut = 9;
        EXPECT_EQ(readKeptLevel(text, leftOut), Level(2, 1, {near}));
        EXPECT_EQ(leftOut, 1u);
    }
    size_t leftOut = 9;
    EXPECT_EQ(readKeptLevel(writeLevel({2, 1, {near}}), leftOut), Level(2, 1, {near}));
    EXPECT_EQ(leftOut, 0u);
    std::string problem;
    // A number that cannot be read is not one out of range, so the piece is not dropped and the
    // whole level is refused. Pieces are counted from 1 in the reason.
    EXPECT_FALSE(
        readKeptLevel(withPiece("name='Ramp' xx='1,5' yy='0' rotz='0'"), leftOut, &problem));
    EXPECT_EQ(problem, "piece 1 needs xx as a number within 100000");
}

// Beyond what anyone places by hand, a kept level is a damaged save, whose pieces would take the
// game minutes to build: it is refused before a piece is read.
TEST(LevelText, AKeptLevelOfMorePiecesThanAnEditorCouldPlaceIsRefused) {
    const auto withPieces = [](size_t count) {
        return writeLevel({2, 1, std::vector<Piece>(count, {"Ramp", 1, 2, 0})});
    };
    size_t leftOut = 0;
    std::string problem;
    // The first count is one more than a server takes, the second exactly what a device may keep;
    // both are read in full.
    for (const size_t count : {kMostServedPieces + 1, kMostKeptPieces}) {
        const std::optional<Level> level = readKeptLevel(withPieces(count), leftOut);
        ASSERT_TRUE(level) << count;
        EXPECT_EQ(level->pieces.size(), count);
    }
    for (const size_t count : {kMostKeptPieces + 1, 15 * kMostKeptPieces}) {
        EXPECT_FALSE(readKeptLevel(withPieces(count), leftOut, &problem)) << count;
        EXPECT_EQ(problem, "a level kept on a device has at most 20000 pieces");
    }
    // Out of range or not, every piece counts.
    const std::string far = "<el name='bomb' xx='1' yy='-200000' rotz='0'/>";
    std::string overfull = withPieces(kMostKeptPieces);
    // The level is already at its limit of 20000, so this one piece makes 20001. Were it dropped
    // before the count, the level would pass.
    overfull.insert(overfull.find("<el"), far);
    EXPECT_FALSE(readKeptLevel(overfull, leftOut));
}

// Server and device refuse alike, and say which limit: the server answers 413 for a limit and 400
// for a text it cannot read.
TEST(LevelText, AServedLevelIsHeldToTheServersLimits) {
    const auto withPieces = [](size_t count) {
        return writeLevel({2, 1, std::vector<Piece>(count, {"Ramp", 1, 2, 0})});
    };
    const std::string atMost = withPieces(kMostServedPieces);
    // Has to stop the test, because the subtraction below is unsigned and would wrap round to a
    // huge padding.
    ASSERT_LE(atMost.size(), kLargestServedText);
    // Spaces after the level do not make it unreadable, so this is a good level of exactly 262144
    // bytes, and one more space breaks the byte limit and nothing else.
    const std::string padded = atMost + std::string(kLargestServedText - atMost.size(), ' ');
    const std::string unreadable = "<levels skyno='9_1'/>";
    std::string unread;
    // The reason is taken from the plain reader, so the served reader has to give the same words
    // for the same text.
    ASSERT_FALSE(readLevel(unreadable, &unread));
    struct Case {
        std::string text;
        // Empty for a good level and also for an unreadable one; just the problem tells those two
        // apart.
        std::optional<ServedLimit> broken;
        std::string problem;  // empty for a level
    };
    const Case cases[] = {
        {padded, {}, ""},
        {padded + " ", ServedLimit::bytes, "a level has at most 262144 bytes"},
        {withPieces(kMostServedPieces + 1), ServedLimit::pieces, "a level has at most 2000 pieces"},
        {unreadable, {}, unread},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.problem);
        const ServedReading reading = readWithinServedLimits(each.text);
        EXPECT_EQ(reading.broken, each.broken);
        EXPECT_EQ(reading.level.has_value(), each.problem.empty());
        EXPECT_EQ(reading.problem, each.problem);
    }
}

TEST(LevelText, DeepNestingDoesNotOverflowTheStack) {
    std::string opening;
    std::string closing;
    // Nearly a megabyte of tags. A reader that called itself for each level would need 140,000
    // frames on the stack.
    for (int depth = 0; depth < 140'000; ++depth) {
        opening += "<a>";
        closing += "</a>";
    }
    EXPECT_TRUE(readLevel(opening + writeLevel({}) + closing));
}

TEST(LevelCode, IsDrawnFromTheDigitsOneToEight) {
    engine::Random random;
    std::set<char> seen;
    for (int count = 0; count < 100; ++count) {
        const std::string code = drawLevelCode(random);
        EXPECT_TRUE(isLevelCode(code));
        seen.insert(code.begin(), code.end());
    }
    // The set is sorted and holds each character once, so this one comparison shows both that
    // every digit turned up and that nothing else did.
    EXPECT_EQ(std::string(seen.begin(), seen.end()), "12345678");
}

TEST(LevelCode, OnlyPlainOnesAreWorthARequest) {
    for (const char* code : {"123456", "AB 9z", "123456.xml"}) EXPECT_TRUE(isPlainCode(code));
    // These would change the path or the query of a request, break its line, or carry the ending
    // twice; an ending without a code is refused as well.
    for (const char* code : {"", ".xml", "../1", "1?a=b", "123456\n", "1.xml.xml", "\xc3\xa9"}) {
        EXPECT_FALSE(isPlainCode(code)) << code;
    }
    // The ending is added just where it is missing, so either form of a code leads to one file
    // name.
    EXPECT_EQ(fileNameOf("123456"), "123456.xml");
    EXPECT_EQ(fileNameOf("123456.xml"), "123456.xml");
}

}  // namespace
}  // namespace levelformat
