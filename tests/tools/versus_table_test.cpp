// The versus table's reckoning: a character's wins whichever side of the
// screen it played, a pairing's rounds from both sides, and the matches left
// at the limit, named among the pairings outside the aims; its match lines and
// the file they go to.
#include "tools/stagerun/versus_table.h"

#include "tests/support/test_support.h"

#include <cstdio>
#include <gtest/gtest.h>
#include <string>

namespace
{
// One match as its child sends it back: the winning side (1 left, 2 right,
// 0 for none at the limit) and its rounds in seconds.
runEnd matchEnd(int winner, std::initializer_list<unsigned> roundSeconds)
{
    runEnd e;
    e.end = childEnd::Ran;
    e.figures.finished = winner != 0;
    e.figures.match.winner = winner;
    unsigned total = 0;
    for (unsigned s : roundSeconds)
    {
        e.figures.match.roundMs[e.figures.match.rounds++] = s * 1000;
        total += s;
    }
    e.figures.gameMs = (total + 10) * 1000;
    return e;
}

// Damage dealt by the left side and the right.
runEnd matchEnd(int winner, std::initializer_list<unsigned> roundSeconds, int leftDamage, int rightDamage)
{
    runEnd e = matchEnd(winner, roundSeconds);
    e.figures.match.damageDealt[0] = leftDamage;
    e.figures.match.damageDealt[1] = rightDamage;
    return e;
}

// What `write` writes to a file.
template <typename Write> std::string writtenBy(const Write& write)
{
    std::FILE* f = std::tmpfile();
    write(f);
    std::rewind(f);
    std::string text;
    char buffer[512];
    while (std::fgets(buffer, sizeof buffer, f))
        text += buffer;
    std::fclose(f);
    return text;
}

std::string printed(const versusTable& table)
{
    return writtenBy([&](std::FILE* f) { table.print(f); });
}

std::string rowOf(const std::string& text, const std::string& name)
{
    const std::size_t at = text.find("\n" + name + " ");
    if (at == std::string::npos)
        return "";
    return text.substr(at + 1, text.find('\n', at + 1) - at - 1);
}
} // namespace

TEST(VersusTable, WinsFollowTheCharacterAcrossSidesAndUnfinishedMatchesAreNamed)
{
    versusTable table(playerModel::Newcomer, {"Nick", "Vlad", "Andy"}, {}, 1);
    const std::vector<reportRun> runs = table.runs();
    ASSERT_EQ(runs.size(), 6u);
    // Each run's result, by who stands on the left: Nick beats Vlad from both
    // sides, Andy and Nick win one each, Vlad and Andy never finish.
    for (std::size_t i = 0; i < runs.size(); ++i)
    {
        const reportRun& r = runs[i];
        SCOPED_TRACE(r.player + " against " + r.opponent);
        EXPECT_EQ(r.model, playerModel::Newcomer);
        EXPECT_EQ(r.gameLimitMs, kVersusLimitMs);
        const std::string pair = r.player + "-" + r.opponent;
        if (pair == "Nick-Vlad")
            table.take(i, matchEnd(1, {40, 50}));
        else if (pair == "Vlad-Nick")
            table.take(i, matchEnd(2, {30, 60}));
        else if (pair == "Nick-Andy")
            table.take(i, matchEnd(2, {70, 80, 90}));
        else if (pair == "Andy-Nick")
            table.take(i, matchEnd(2, {20, 30}));
        else
            table.take(i, matchEnd(0, {300, 290}));
    }
    const std::string text = printed(table);
    SCOPED_TRACE(text);
    // Nick: 3 of 4; rounds 40 50 30 60 70 80 90 20 30, median 50.
    EXPECT_NE(rowOf(text, "Nick").find("3/4"), std::string::npos);
    EXPECT_NE(rowOf(text, "Nick").find("50 s"), std::string::npos);
    EXPECT_NE(rowOf(text, "Vlad").find("0/4"), std::string::npos);
    EXPECT_NE(rowOf(text, "Vlad").find("2 at limit"), std::string::npos);
    EXPECT_NE(rowOf(text, "Andy").find("1/4"), std::string::npos);
    // Vlad's longest pairing is Andy's, whose rounds went on past the aim.
    EXPECT_NE(rowOf(text, "Vlad").find("Andy 295 s"), std::string::npos);
    EXPECT_NE(text.find("Vlad            against Andy            median round 295 s, 2 unfinished"),
              std::string::npos);
    EXPECT_EQ(text.find("Nick            against Vlad"), std::string::npos);
    EXPECT_NE(text.find("2 unfinished"), std::string::npos);
}

TEST(VersusTable, ACrashedMatchCountsApartAndNotAsALoss)
{
    versusTable table(playerModel::Scripted, {"Nick", "Vlad"}, {}, 1);
    runEnd crashed;
    crashed.end = childEnd::Crashed;
    table.take(0, matchEnd(1, {40, 50}));
    table.take(1, crashed);
    const std::string text = printed(table);
    SCOPED_TRACE(text);
    EXPECT_NE(rowOf(text, "Nick").find("1/1"), std::string::npos);
    EXPECT_NE(rowOf(text, "Vlad").find("0/1"), std::string::npos);
    EXPECT_NE(rowOf(text, "Vlad").find("1 crashed"), std::string::npos);
}

// The match lines come in the runs' order, however the runs ended, each with
// its seed; a match that crashed has none.
TEST(VersusTable, MatchLinesFollowTheRunsOrderWithTheirSeeds)
{
    versusTable table(playerModel::Scripted, {"Nick", "Vlad"}, {}, 2);
    const std::vector<reportRun> runs = table.runs();
    ASSERT_EQ(runs.size(), 4u);
    runEnd crashed;
    crashed.end = childEnd::Crashed;
    const runEnd ends[] = {matchEnd(1, {40, 50}, 2000, 700), crashed, matchEnd(2, {30, 20, 45}, 1800, 2000),
                           matchEnd(1, {61, 59}, 2000, 1500)};
    // The last run ends first.
    for (std::size_t i = runs.size(); i-- > 0;)
        table.take(i, ends[i]);
    EXPECT_EQ(writtenBy([&](std::FILE* f) { table.writeMatches(f); }),
              "versus-scripted Nick Vlad 1 1 2000 700 40.00 50.00\n"
              "versus-scripted Nick Vlad 2 2 1800 2000 30.00 20.00 45.00\n"
              "versus-scripted Vlad Nick 2 1 2000 1500 61.00 59.00\n");
}

// The file the match lines go to: one that cannot be made is refused when it
// is opened; a write that fails (a full disk) is found when it is closed.
TEST(VersusTable, MatchLinesThatCannotBeWrittenAreFound)
{
    testing_support::ScratchDir dir;
    versusTable table(playerModel::Newcomer, {"Nick", "Vlad"}, {}, 1);
    table.take(0, matchEnd(1, {40, 50}, 2000, 700));
    EXPECT_EQ(openMatchLines("no-such-folder/matches.txt"), nullptr);
    std::FILE* full = openMatchLines("/dev/full");
    ASSERT_NE(full, nullptr);
    table.writeMatches(full);
    EXPECT_FALSE(closeMatchLines(full, "/dev/full"));
    std::FILE* kept = openMatchLines("matches.txt");
    ASSERT_NE(kept, nullptr);
    table.writeMatches(kept);
    EXPECT_TRUE(closeMatchLines(kept, "matches.txt"));
    EXPECT_EQ(testing_support::readFile("matches.txt"),
              "versus-newcomer Nick Vlad 1 1 2000 700 40.00 50.00\n");
}

// Between new players a row tells its share in each button group and its
// worst and best half of the other traits, and one outside its aim is named
// among the row's failed aims; the practised table has neither.
TEST(VersusTable, ANewcomerRowTellsItsGroupsAndHalvesAndOneOutOfAim)
{
    const newcomerTraits corner{1.2, 5.0, 2, true, false};
    versusTable table(playerModel::Newcomer, {"Nick", "Vlad", "Andy"}, {}, 4, corner);
    const std::vector<reportRun> runs = table.runs();
    // Nick beats Vlad and Andy beats both, every time, from either side.
    for (std::size_t i = 0; i < runs.size(); ++i)
    {
        const std::string& left = runs[i].player;
        const bool leftWins = left == "Andy" || (left == "Nick" && runs[i].opponent == "Vlad");
        table.take(i, matchEnd(leftWins ? 1 : 2, {50, 50}));
    }
    const std::string text = printed(table);
    SCOPED_TRACE(text);
    EXPECT_NE(text.find("Every match at one corner: " + newcomerTraitsText(corner)), std::string::npos);
    // Every match at the one corner, so in the C group and in the same four
    // halves: the first of them is each row's worst and its best.
    EXPECT_NE(rowOf(text, "Nick").find("   0/0    0/0    0/0   8/16 far 8/16             far 8/16 "),
              std::string::npos);
    EXPECT_EQ(rowOf(text, "Nick").find("half"), std::string::npos) << "within its aim";
    EXPECT_EQ(rowOf(text, "Nick").find("group"), std::string::npos) << "within its aim";
    EXPECT_NE(rowOf(text, "Andy").find("C group 100%, best half 100%"), std::string::npos);
    EXPECT_NE(rowOf(text, "Vlad").find("C group 0%, worst half 0%"), std::string::npos);
    EXPECT_NE(text.find("aim: it wins 25 to 75% in each button group (even, A, B, C): 1 of 3"), std::string::npos);
    EXPECT_NE(text.find("aim: its worst and best half of the other traits win 25 to 75%: 1 of 3"),
              std::string::npos);

    versusTable practised(playerModel::Scripted, {"Nick", "Vlad"}, {}, 1);
    practised.take(0, matchEnd(1, {40, 50}));
    EXPECT_EQ(printed(practised).find("half"), std::string::npos);
    EXPECT_EQ(printed(practised).find("group"), std::string::npos);
}

// A character that holds its own against every button but C: pooled over the
// buttons its halves stay within their aim, so only its C group can tell it.
TEST(VersusTable, ACharacterThatLosesToOneButtonFailsThatGroupAlone)
{
    versusTable table(playerModel::Newcomer, {"Nick", "Vlad", "Andy"}, {}, 24);
    const std::vector<reportRun> runs = table.runs();
    int cMatches = 0;
    for (std::size_t i = 0; i < runs.size(); ++i)
    {
        const reportRun& r = runs[i];
        ASSERT_TRUE(r.traits);
        const bool nickLeft = r.player == "Nick";
        if (!nickLeft && r.opponent != "Nick")
        {
            table.take(i, matchEnd(1, {50, 50}));
            continue;
        }
        const bool favoursC = buttonGroupOf(*r.traits) == 3;
        cMatches += favoursC;
        const bool nickWins = !favoursC && r.seed % 2 == 0;
        table.take(i, matchEnd(nickWins == nickLeft ? 1 : 2, {50, 50}));
    }
    ASSERT_GE(cMatches, kLeastHalfMatches) << "the C group holds enough of Nick's matches to tell";
    const std::string text = printed(table);
    SCOPED_TRACE(text);
    const std::string nick = rowOf(text, "Nick");
    EXPECT_NE(nick.find(" 0/" + std::to_string(cMatches) + " "), std::string::npos);
    EXPECT_NE(nick.find("C group 0%"), std::string::npos);
    EXPECT_EQ(nick.find("even group"), std::string::npos);
    EXPECT_EQ(nick.find("A group"), std::string::npos);
    EXPECT_EQ(nick.find("B group"), std::string::npos);
    EXPECT_EQ(nick.find("half"), std::string::npos) << "pooled over the buttons, every half is within its aim";
}
