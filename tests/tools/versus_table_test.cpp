// The versus table's reckoning: a character's wins whichever side of the
// screen it played, a pairing's rounds from both sides, and the matches left
// at the limit, named among the pairings outside the aims; its match lines and
// the file they go to.
#include "tools/stagerun/versus_table.h"

#include "tests/support/test_support.h"

#include <cstdio>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <utility>
#include <vector>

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
    newcomerPoint point;
    ASSERT_TRUE(parseNewcomerPoint(newcomerTraitsText(corner), point));
    versusTable table(playerModel::Newcomer, {"Nick", "Vlad", "Andy"}, {}, 4, point);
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
// Its group is its own side's player's, whatever the other side leans on.
TEST(VersusTable, ACharacterThatLosesToOneButtonFailsThatGroupAlone)
{
    versusTable table(playerModel::Newcomer, {"Nick", "Vlad", "Andy"}, {}, 24);
    const std::vector<reportRun> runs = table.runs();
    int cMatches = 0, cFacingOther = 0;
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
        const newcomerTraits& nick = (*r.traits)[nickLeft ? 0 : 1];
        const newcomerTraits& other = (*r.traits)[nickLeft ? 1 : 0];
        const bool favoursC = buttonGroupOf(nick) == 3;
        cMatches += favoursC;
        cFacingOther += favoursC && buttonGroupOf(other) != 3;
        const bool nickWins = !favoursC && r.seed % 2 == 0;
        table.take(i, matchEnd(nickWins == nickLeft ? 1 : 2, {50, 50}));
    }
    ASSERT_GE(cMatches, kLeastHalfMatches) << "the C group holds enough of Nick's matches to tell";
    ASSERT_GT(cFacingOther, cMatches / 2) << "Nick's player leaning on C meets others mostly";
    const std::string text = printed(table);
    SCOPED_TRACE(text);
    const std::string nick = rowOf(text, "Nick");
    EXPECT_NE(nick.find(" 0/" + std::to_string(cMatches) + " "), std::string::npos);
    EXPECT_NE(nick.find("C group 0%"), std::string::npos);
    EXPECT_EQ(nick.find("even group"), std::string::npos);
    EXPECT_EQ(nick.find("A group"), std::string::npos);
    EXPECT_EQ(nick.find("B group"), std::string::npos);
    EXPECT_EQ(nick.find("half"), std::string::npos) << "pooled over the buttons, every half is within its aim";
    EXPECT_EQ(nick.find("too few"), std::string::npos);
}

namespace
{
// A table of Nick against Vlad whose runs end, in the runs' order, in `left`
// wins of the left side, `right` of the right, `undecided` matches left at the
// limit and `crashed` crashes, the rest won by the left; at `point` when given.
versusTable endedTable(int seeds, int left, int right, int undecided, int crashed,
                       const char* point = nullptr, playerModel model = playerModel::Newcomer)
{
    std::optional<newcomerPoint> p;
    if (point)
    {
        newcomerPoint read;
        EXPECT_TRUE(parseNewcomerPoint(point, read)) << point;
        p = read;
    }
    versusTable table(model, {"Nick", "Vlad"}, {}, seeds, p);
    runEnd crash;
    crash.end = childEnd::Crashed;
    crash.figures.match.winner = 1; // whatever a crashed child left behind is not a win
    const std::size_t runs = table.runs().size();
    for (std::size_t i = 0; i < runs; ++i)
    {
        int n = static_cast<int>(i);
        if (n < left)
            table.take(i, matchEnd(1, {50, 50}));
        else if ((n -= left) < right)
            table.take(i, matchEnd(2, {50, 50}));
        else if ((n -= right) < undecided)
            table.take(i, matchEnd(0, {300, 300}));
        else if (n - undecided < crashed)
            table.take(i, crash);
        else
            table.take(i, matchEnd(1, {50, 50}));
    }
    return table;
}
} // namespace

// The newcomer table says how many of its decided matches each side of the
// screen won, and holds both to 45-55%; a match left at the limit or crashed
// is decided for neither.
TEST(VersusTable, EachSidesShareOfTheDecidedMatchesIsToldAndHeldToItsAim)
{
    struct Case
    {
        int seeds, left, right, undecided, crashed;
        const char* line;
    };
    const Case cases[] = {
        {10, 10, 10, 0, 0, "left 10 (50%), right 10 (50%) of 20: within"},
        {11, 9, 11, 1, 1, "left 9 (45%), right 11 (55%) of 20: within"},
        {10, 11, 9, 0, 0, "left 11 (55%), right 9 (45%) of 20: within"},
        {10, 8, 12, 0, 0, "left 8 (40%), right 12 (60%) of 20: outside"},
        {8, 6, 10, 0, 0, "left 6 (38%), right 10 (63%) of 16: outside"},
        {10, 12, 8, 0, 0, "left 12 (60%), right 8 (40%) of 20: outside"},
        {2, 0, 0, 3, 1, "left 0 (0%), right 0 (0%) of 0: none decided"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.line);
        const std::string text = printed(endedTable(c.seeds, c.left, c.right, c.undecided, c.crashed));
        EXPECT_NE(
            text.find("aim: each side wins 45 to 55% of the decided matches: " + std::string(c.line) + "\n"),
            std::string::npos)
            << text;
    }
    // Between practised players the sides are not held to it.
    EXPECT_EQ(printed(endedTable(10, 8, 12, 0, 0, nullptr, playerModel::Scripted)).find("each side"),
              std::string::npos);
}

// A button group or a half a character's own player can fall in, but which
// holds fewer than 10 of its matches, is named in its row as too few to judge
// and keeps the row out of the count within those aims; one the table's corner
// closes (another button, the trait's other end) is not named.
TEST(VersusTable, AGroupOrAHalfWithTooFewMatchesToJudgeIsNamed)
{
    struct Case
    {
        const char* point;
        int seeds, crashed;
        std::vector<std::string> named;
        std::vector<std::string> notNamed;
        const char* groupsAim; // the aim's line, when checked
    };
    const char* corner = "reach=1.2,presses=5,buttons=C,moves=yes,walkin=no";
    const Case cases[] = {
        // At a corner every match is in the C group and in far, fast, moving and stops first.
        {corner, 5, 0, {}, {"too few"}, "(even, A, B, C): 2 of 2\n"},
        {corner,
         5,
         1,
         {"C group too few (9)", "far too few (9)", "fast too few (9)", "moving too few (9)",
          "stops first too few (9)"},
         {"even group", "A group", "B group", "near", "slow", "still", "walks in"},
         "(even, A, B, C): 0 of 2; 2 with a group or a half of fewer than 10 matches, too few to judge\n"},
        // The spread over a few matches: every group and half is too few.
        {nullptr,
         2,
         0,
         {"even group too few", "A group too few", "B group too few", "C group too few", "near too few",
          "far too few", "slow too few", "fast too few", "still too few", "moving too few",
          "stops first too few", "walks in too few"},
         {},
         "(even, A, B, C): 0 of 2; 2 with a group or a half of fewer than 10 matches, too few to judge\n"},
        // Mixed players at a point have no aim per group or half, so nothing to judge.
        {"buttons=C", 3, 0, {}, {"too few"}, nullptr},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::string(c.point ? c.point : "the spread") + ", " + std::to_string(c.crashed) +
                     " crashed");
        const std::string text =
            printed(endedTable(c.seeds, c.seeds, c.seeds - c.crashed, 0, c.crashed, c.point));
        SCOPED_TRACE(text);
        for (const char* name : {"Nick", "Vlad"})
        {
            const std::string row = rowOf(text, name);
            for (const std::string& n : c.named)
                EXPECT_NE(row.find(n), std::string::npos) << name << ": " << n;
            for (const std::string& n : c.notNamed)
                EXPECT_EQ(row.find(n), std::string::npos) << name << ": " << n;
        }
        if (c.groupsAim)
        {
            EXPECT_NE(text.find(std::string("aim: it wins 25 to 75% in each button group ") + c.groupsAim),
                      std::string::npos);
        }
    }
}

// Both sides held to one button but otherwise drawn apart are held to their
// own aim of 20-80% a character, which the report states; a whole corner and
// the spread keep the newcomer table's 30-70%.
TEST(VersusTable, MixedPlayersAtAPointAreHeldToTheirOwnAim)
{
    struct Case
    {
        const char* point;
        int nickWins; // of 20
        const char* nickFails;
        const char* vladFails;
    };
    const char* corner = "reach=0.5,presses=4,buttons=C,moves=no,walkin=no";
    const Case cases[] = {
        {"buttons=C", 5, nullptr, nullptr},
        {"buttons=C", 4, nullptr, nullptr}, // 20% and 80%, the aim's ends
        {"buttons=C", 3, "won 15%", "won 85%"},
        {corner, 5, "won 25%", "won 75%"},
        {nullptr, 5, "won 25%", "won 75%"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::string(c.point ? c.point : "the spread") + ", Nick wins " +
                     std::to_string(c.nickWins));
        // Nick is on the left in every other run, from the first.
        versusTable table = endedTable(10, 0, 0, 0, 0, c.point);
        const std::vector<reportRun> runs = table.runs();
        int won = 0;
        for (std::size_t i = 0; i < runs.size(); ++i)
        {
            const bool nickLeft = runs[i].player == "Nick";
            const bool nickWins = won++ < c.nickWins;
            table.take(i, matchEnd(nickWins == nickLeft ? 1 : 2, {50, 50}));
        }
        const std::string text = printed(table);
        SCOPED_TRACE(text);
        const bool mixed = c.point && c.point != corner;
        EXPECT_EQ(text.find("aim: every character wins 20 to 80% of its matches") != std::string::npos,
                  mixed);
        EXPECT_EQ(
            text.find("Both sides at buttons=C, the other traits drawn for each side: every character's aim "
                      "is 20 to 80% of its matches.") != std::string::npos,
            mixed);
        EXPECT_EQ(text.find("aim: every character wins 30 to 70% of its matches") != std::string::npos,
                  !mixed);
        for (const auto& [name, fails] : {std::pair{"Nick", c.nickFails}, std::pair{"Vlad", c.vladFails}})
        {
            const std::string row = rowOf(text, name);
            if (fails)
            {
                EXPECT_NE(row.find(fails), std::string::npos) << name;
            }
            else
            {
                EXPECT_EQ(row.find("won "), std::string::npos) << name;
            }
        }
    }
}
