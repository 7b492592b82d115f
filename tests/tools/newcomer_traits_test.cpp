// The new players of the versus table: their traits drawn from the spread,
// the same for the same match and within its ends; a corner read from the
// command line; what the player model does with each trait; and a
// character's worst and best half of the spread.
#include "engine/clock.h"
#include "fighter/fighter.h"
#include "engine/gamepad.h"
#include "tests/support/test_support.h"
#include "tools/stagerun/report_options.h"
#include "tools/stagerun/scripted_player.h"
#include "tools/stagerun/versus_table.h"

#include <gtest/gtest.h>
#include <array>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace
{
bool sameTraits(const newcomerTraits& a, const newcomerTraits& b)
{
    return a.reach == b.reach && a.pressesPerSecond == b.pressesPerSecond && a.favoured == b.favoured &&
           a.movesAbout == b.movesAbout && a.pressesWalkingIn == b.pressesWalkingIn;
}
} // namespace

TEST(NewcomerTraits, DrawsStayWithinTheSpreadRepeatForASeedAndReachEveryCorner)
{
    std::set<int> corners;
    std::set<int> favoured;
    int inGroup[kButtonGroups] = {0, 0, 0, 0};
    double nearest = 10.0, farthest = -1.0, slowest = 10.0, fastest = -1.0;
    int different = 0;
    for (unsigned seed = 1; seed <= 2000; ++seed)
    {
        const newcomerTraits t = drawNewcomerTraits(seed);
        SCOPED_TRACE(newcomerTraitsText(t));
        ASSERT_TRUE(sameTraits(t, drawNewcomerTraits(seed))) << "seed " << seed;
        ASSERT_GE(t.reach, kNearestReach);
        ASSERT_LE(t.reach, kFarthestReach);
        ASSERT_GE(t.pressesPerSecond, kSlowestPresses);
        ASSERT_LE(t.pressesPerSecond, kFastestPresses);
        ASSERT_GE(t.favoured, -1);
        ASSERT_LE(t.favoured, 2);
        nearest = std::min(nearest, t.reach);
        farthest = std::max(farthest, t.reach);
        slowest = std::min(slowest, t.pressesPerSecond);
        fastest = std::max(fastest, t.pressesPerSecond);
        favoured.insert(t.favoured);
        ++inGroup[buttonGroupOf(t)];
        const std::array<int, 4> halves = spreadHalvesOf(t);
        corners.insert(buttonGroupOf(t) * 10000 + halves[0] * 1000 + halves[1] * 100 + halves[2] * 10 + halves[3]);
        different += !sameTraits(t, drawNewcomerTraits(seed + 1));
    }
    // The spread is covered to its ends, not bunched at one point.
    EXPECT_LT(nearest, kNearestReach + 0.05);
    EXPECT_GT(farthest, kFarthestReach - 0.05);
    EXPECT_LT(slowest, kSlowestPresses + 0.2);
    EXPECT_GT(fastest, kFastestPresses - 0.2);
    EXPECT_EQ(favoured.size(), 4u);
    // Each button group a quarter, so each holds as many of a character's matches.
    for (int g = 0; g < kButtonGroups; ++g)
        EXPECT_NEAR(inGroup[g], 500, 60) << buttonGroupName(g);
    EXPECT_EQ(corners.size(), 64u) << "every corner, a button group and one end of each other trait";
    EXPECT_GT(different, 1900);
}

TEST(NewcomerTraits, APointLiesInOneButtonGroupAndOneHalfOfEachOtherTrait)
{
    struct Case
    {
        newcomerTraits traits;
        const char* group;
        const char* halves;
    };
    const Case cases[] = {
        {{0.0, 2.0, -1, false, false}, "even", "near, slow, still, stops first"},
        {{1.25, 6.0, 2, true, true}, "C", "far, fast, moving, walks in"},
        {{0.62, 4.0, 0, false, true}, "A", "near, slow, still, walks in"},
        {{0.63, 4.1, 1, true, false}, "B", "far, fast, moving, stops first"},
    };
    for (const Case& c : cases)
    {
        std::string names;
        for (int half : spreadHalvesOf(c.traits))
            names += (names.empty() ? "" : ", ") + std::string(spreadHalfName(half));
        EXPECT_EQ(names, c.halves) << newcomerTraitsText(c.traits);
        EXPECT_STREQ(buttonGroupName(buttonGroupOf(c.traits)), c.group) << newcomerTraitsText(c.traits);
    }
}

TEST(NewcomerTraits, TheCommandLineNamesEveryTraitWithinTheSpread)
{
    struct Case
    {
        const char* text;
        bool good;
        newcomerTraits read;
    };
    const Case cases[] = {
        {"reach=1.25,presses=6,buttons=C,moves=yes,walkin=yes", true, {1.25, 6.0, 2, true, true}},
        {"walkin=no,moves=no,buttons=even,presses=2,reach=0", true, {0.0, 2.0, -1, false, false}},
        {"reach=0.5,presses=3.5,buttons=A,moves=no,walkin=yes", true, {0.5, 3.5, 0, false, true}},
        {"reach=0.5,presses=3.5,buttons=A,moves=no", false, {}},         // a trait left out
        {"reach=1.5,presses=3,buttons=A,moves=no,walkin=no", false, {}}, // out of reach by more than a little
        {"reach=0.5,presses=7,buttons=A,moves=no,walkin=no", false, {}}, // faster than the spread
        {"reach=0.5,presses=3x,buttons=A,moves=no,walkin=no", false, {}}, // not a number
        {"reach=0.5,presses=3,buttons=D,moves=no,walkin=no", false, {}},  // no such button
        {"reach=0.5,presses=3,buttons=A,moves=maybe,walkin=no", false, {}},
        {"reach=0.5,presses=3,buttons=A,moves=no,walkin=sometimes", false, {}},
        {"reach=0.5,presses=3,buttons=A,moves=no,walkin=no,speed=2", false, {}},
        {"", false, {}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.text);
        newcomerTraits t{0.3, 3.3, 1, true, true};
        ASSERT_EQ(parseNewcomerTraits(c.text, t), c.good);
        if (c.good)
        {
            EXPECT_TRUE(sameTraits(t, c.read)) << newcomerTraitsText(t);
            // What it prints reads back the same.
            newcomerTraits again;
            ASSERT_TRUE(parseNewcomerTraits(newcomerTraitsText(t), again));
            EXPECT_TRUE(sameTraits(t, again));
        }
        else
            EXPECT_TRUE(sameTraits(t, {0.3, 3.3, 1, true, true})) << "a refused text changes nothing";
    }
}

// What `--newcomer` holds every new player to: a whole corner, or only the
// traits it names, the rest left to each player's draw.
TEST(NewcomerTraits, APointHoldsTheTraitsItNamesAndLeavesTheRestToTheDraw)
{
    const newcomerTraits drawn{0.3, 3.3, 1, true, true};
    struct Case
    {
        const char* text;
        bool good;
        newcomerTraits atDrawn; // the drawn traits at the point
        bool everyTrait;
    };
    const Case cases[] = {
        {"buttons=C", true, {0.3, 3.3, 2, true, true}, false},
        {"buttons=even", true, {0.3, 3.3, -1, true, true}, false},
        {"reach=0,walkin=no", true, {0.0, 3.3, 1, true, false}, false},
        {"presses=6,moves=no", true, {0.3, 6.0, 1, false, true}, false},
        {"reach=1.25,presses=2,buttons=A,moves=no,walkin=no", true, {1.25, 2.0, 0, false, false}, true},
        {"buttons=D", false, {}, false},
        {"reach=1.3", false, {}, false},
        {"buttons=C,speed=2", false, {}, false},
        {"buttons", false, {}, false},
        {"", false, {}, false}, // holds nothing: say so rather than play the spread
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.text);
        newcomerPoint p;
        p.movesAbout = false;
        ASSERT_EQ(parseNewcomerPoint(c.text, p), c.good);
        if (!c.good)
        {
            EXPECT_EQ(newcomerPointText(p), "moves=no") << "a refused text changes nothing";
            continue;
        }
        EXPECT_TRUE(sameTraits(atPoint(p, drawn), c.atDrawn)) << newcomerTraitsText(atPoint(p, drawn));
        EXPECT_EQ(holdsEveryTrait(p), c.everyTrait);
        // What it prints reads back the same.
        newcomerPoint again;
        ASSERT_TRUE(parseNewcomerPoint(newcomerPointText(p), again));
        EXPECT_EQ(newcomerPointText(again), newcomerPointText(p));
        EXPECT_TRUE(sameTraits(atPoint(again, drawn), c.atDrawn));
    }
}

// The groups and halves a player held to a point can fall in at all.
TEST(NewcomerTraits, APointReachesTheGroupsAndHalvesOfWhatItLeavesOpen)
{
    struct Case
    {
        const char* text;
        const char* groups; // those it reaches, by name
        const char* halves;
    };
    const Case cases[] = {
        {"buttons=C", "C", "near far slow fast still moving stops first walks in"},
        {"buttons=even,reach=1.2", "even", "far slow fast still moving stops first walks in"},
        {"presses=2,moves=yes,walkin=no", "even A B C", "near far slow moving stops first"},
        {"reach=0.62,presses=4.1,buttons=B,moves=no,walkin=yes", "B", "near fast still walks in"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.text);
        newcomerPoint p;
        ASSERT_TRUE(parseNewcomerPoint(c.text, p));
        std::string groups, halves;
        for (int g = 0; g < kButtonGroups; ++g)
            if (pointReachesGroup(p, g))
                groups += (groups.empty() ? "" : " ") + std::string(buttonGroupName(g));
        for (int h = 0; h < kSpreadHalves; ++h)
            if (pointReachesHalf(p, h))
                halves += (halves.empty() ? "" : " ") + std::string(spreadHalfName(h));
        EXPECT_EQ(groups, c.groups);
        EXPECT_EQ(halves, c.halves);
    }
}

// Each side of a newcomer match draws its own player from the spread, by what
// the match line holds (the two characters, left first, and the seed), so
// players of different habits meet; a point puts what it holds in place on
// both sides and leaves the rest as drawn; the practised table has none.
TEST(NewcomerTraits, TheTableHandsEachSideOfAMatchItsOwnPlayer)
{
    const std::vector<std::string> roster = {"Nick", "Vlad", "Andy", "Male"};
    auto withPoint = [&](const char* text)
    {
        const char* argv[] = {"quillfen_balance", "data", "--newcomer", text};
        reportOptions options;
        EXPECT_TRUE(parseReportOptions(4, const_cast<char**>(argv), options)) << text;
        EXPECT_TRUE(options.newcomer) << text;
        return versusTable(playerModel::Newcomer, roster, {}, 4, options.newcomer).runs();
    };
    const std::vector<reportRun> spread = versusTable(playerModel::Newcomer, roster, {}, 4).runs();
    std::map<std::string, std::array<newcomerTraits, 2>> drawn;
    int unlikeButtons = 0, unlikeOtherwise = 0;
    for (const reportRun& r : spread)
    {
        ASSERT_TRUE(r.traits);
        const std::string match = r.player + " " + r.opponent + " " + std::to_string(r.seed);
        SCOPED_TRACE(match);
        const std::array<newcomerTraits, 2> again = matchNewcomers(r.player, r.opponent, r.seed);
        for (int side = 0; side < 2; ++side)
        {
            EXPECT_TRUE(sameTraits((*r.traits)[side], again[side]));
            EXPECT_TRUE(sameTraits((*r.traits)[side], drawNewcomerTraits(newcomerTraitsSeed(
                                                          r.player, r.opponent, r.seed, side + 1))));
        }
        const newcomerTraits& left = (*r.traits)[0];
        const newcomerTraits& right = (*r.traits)[1];
        unlikeButtons += left.favoured != right.favoured;
        unlikeOtherwise += spreadHalvesOf(left) != spreadHalvesOf(right);
        drawn.emplace(match, *r.traits);
    }
    ASSERT_EQ(drawn.size(), 48u);
    // Two new players of one match lean on different buttons about three times in four.
    EXPECT_GT(unlikeButtons, 24) << "of 48 matches";
    EXPECT_GT(unlikeOtherwise, 36) << "of 48 matches";
    // The two sides of one pairing, and two seeds of one side, are other players.
    EXPECT_FALSE(sameTraits(drawn.at("Nick Vlad 1")[0], drawn.at("Vlad Nick 1")[1]));
    EXPECT_FALSE(sameTraits(drawn.at("Nick Vlad 1")[0], drawn.at("Nick Vlad 2")[0]));
    // A match draws the same whichever characters the table holds.
    for (const reportRun& r : versusTable(playerModel::Newcomer, roster, {"Andy"}, 4).runs())
        for (int side = 0; side < 2; ++side)
            EXPECT_TRUE(sameTraits((*r.traits)[side], drawn.at(r.player + " " + r.opponent + " " +
                                                               std::to_string(r.seed))[side]));

    // Both favouring C: the buttons held, the rest as the spread drew them.
    int unlikeAtC = 0;
    for (const reportRun& r : withPoint("buttons=C"))
    {
        const std::array<newcomerTraits, 2>& fromSpread =
            drawn.at(r.player + " " + r.opponent + " " + std::to_string(r.seed));
        for (int side = 0; side < 2; ++side)
        {
            newcomerTraits expected = fromSpread[side];
            expected.favoured = 2;
            EXPECT_TRUE(sameTraits((*r.traits)[side], expected)) << newcomerTraitsText((*r.traits)[side]);
        }
        unlikeAtC += spreadHalvesOf((*r.traits)[0]) != spreadHalvesOf((*r.traits)[1]);
    }
    EXPECT_GT(unlikeAtC, 36) << "of 48 matches";
    // A whole corner: every player alike.
    for (const reportRun& r : withPoint("reach=1.1,presses=2.5,buttons=B,moves=yes,walkin=yes"))
        for (int side = 0; side < 2; ++side)
            EXPECT_TRUE(sameTraits((*r.traits)[side], {1.1, 2.5, 1, true, true}))
                << newcomerTraitsText((*r.traits)[side]);
    for (const reportRun& r : versusTable(playerModel::Scripted, roster, {}, 1).runs())
        EXPECT_FALSE(r.traits);

    reportOptions options;
    const char* bad[] = {"quillfen_balance", "data", "--newcomer", "buttons=C,presses=9"};
    EXPECT_FALSE(parseReportOptions(4, const_cast<char**>(bad), options));
}

TEST(NewcomerTraits, WorstAndBestHalfOverTheHalvesThatHoldEnoughMatches)
{
    halfShare halves[kSpreadHalves];
    EXPECT_FALSE(worstAndBestHalf(halves)) << "no half holds a match";
    auto set = [&](int h, int won, int matches) { halves[h] = {h, won, matches}; };
    set(0, 0, kLeastHalfMatches - 1); // too few to tell, however it went
    set(1, kLeastHalfMatches - 1, kLeastHalfMatches - 1);
    EXPECT_FALSE(worstAndBestHalf(halves));
    set(2, 10, 20);                // 50%
    set(3, 8, 24);                 // 33%
    set(4, 12, 18);                // 67%
    set(5, 4, 4 * kLeastHalfMatches); // the worst by share, not by wins
    set(7, 20, 30);                // 67%, as much as half 4: the first kept
    const auto ends = worstAndBestHalf(halves);
    ASSERT_TRUE(ends);
    EXPECT_EQ(ends->first.half, 5);
    EXPECT_EQ(ends->second.half, 4);
}

namespace
{
// A newcomer with traits one on one against a still opponent with no frames
// (so the gap between them is the gap between their anchors, and its blows'
// reach is the plain newcomer's 30 px), for a minute of game time.
struct PressesSeen
{
    int presses[3] = {0, 0, 0}; // A, B, C
    int jumps = 0;
    int framesBackingOff = 0;
    int framesWalkingIn = 0;
    int total() const { return presses[0] + presses[1] + presses[2]; }
};

PressesSeen playAgainstAPost(const newcomerTraits& traits, int gap, unsigned seed = 7)
{
    testing_support::drainQueue();
    const gamePad pad = testing_support::keyboardPad();
    Fighter me, post;
    me.hp = me.maxHP = post.hp = post.maxHP = 1000;
    me.x = 100;
    post.x = 100 + gap;
    me.dir = true;
    PressesSeen seen;
    setTestClock(1000);
    {
        scriptedPlayer player(&me, &pad, &post, playerModel::Newcomer, seed);
        player.setTraits(traits);
        for (int frame = 0; frame < 60 * 30; ++frame)
        {
            advanceTestClock(33);
            player.step();
            // The post does not move, so the player's walking is seen on its keys alone.
            seen.framesBackingOff += SDL_GetKeyState(nullptr)[SDLK_LEFT] != 0;
            seen.framesWalkingIn += SDL_GetKeyState(nullptr)[SDLK_RIGHT] != 0;
            SDL_Event e;
            while (SDL_PollEvent(&e))
                if (e.type == SDL_KEYDOWN)
                {
                    const int key = e.key.keysym.sym;
                    seen.presses[0] += key == SDLK_a;
                    seen.presses[1] += key == SDLK_s;
                    seen.presses[2] += key == SDLK_d;
                    seen.jumps += key == SDLK_UP;
                }
        }
    }
    releaseTestClock();
    return seen;
}
} // namespace

class NewcomerTraitsPlayed : public ::testing::Test
{
protected:
    SDL_Surface* screen = testing_support::openTestVideo();
};

TEST_F(NewcomerTraitsPlayed, EachTraitShowsInWhatItPresses)
{
    // Reach: 30 px blows; 20 px away is beyond touching, within the tip.
    EXPECT_EQ(playAgainstAPost({0.0, 4.0, -1, false}, 20).total(), 0) << "touching only";
    EXPECT_GT(playAgainstAPost({1.0, 4.0, -1, false}, 20).total(), 0);
    EXPECT_EQ(playAgainstAPost({1.0, 4.0, -1, false}, 40).total(), 0) << "past its blows' tip";
    EXPECT_GT(playAgainstAPost({1.25, 4.0, -1, false}, 40).total(), 0) << "a little out of reach";

    // Pace: about its rate over the minute.
    struct Pace
    {
        double perSecond;
    };
    for (const Pace p : {Pace{2.0}, Pace{4.0}, Pace{6.0}})
    {
        const int presses = playAgainstAPost({0.5, p.perSecond, -1, false}, 10).total();
        EXPECT_NEAR(presses / 60.0, p.perSecond, 0.15 * p.perSecond) << p.perSecond << " a second";
    }

    // Buttons: a favoured one takes most presses; even, each about a third.
    for (int favoured = 0; favoured < 3; ++favoured)
    {
        const PressesSeen seen = playAgainstAPost({0.5, 6.0, favoured, false}, 10);
        EXPECT_NEAR(static_cast<double>(seen.presses[favoured]) / seen.total(), kFavouredShare, 0.08)
            << "button " << favoured;
    }
    const PressesSeen even = playAgainstAPost({0.5, 6.0, -1, false}, 10);
    for (int b = 0; b < 3; ++b)
        EXPECT_NEAR(static_cast<double>(even.presses[b]) / even.total(), 1.0 / 3.0, 0.08) << "button " << b;

    // Moving about: jumps in and steps back now and then; still, never.
    const PressesSeen still = playAgainstAPost({0.5, 4.0, -1, false}, 10);
    EXPECT_EQ(still.jumps, 0);
    EXPECT_EQ(still.framesBackingOff, 0);
    const PressesSeen moving = playAgainstAPost({0.5, 4.0, -1, true}, 10);
    EXPECT_GT(moving.jumps, 3);
    EXPECT_GT(moving.framesBackingOff, 20);
}

// A new player who presses on its way in starts pressing kWalkInPressGap
// farther than it stops, and keeps walking in while it presses; one who
// stops first presses only once it stands within its reach.
TEST_F(NewcomerTraitsPlayed, PressingOnTheWayInStartsFartherThanItStops)
{
    // 30 px blows at their tip: it stops within 34 px.
    constexpr int kStops = 34;
    struct Case
    {
        bool walkIn;
        int gap;
        bool presses;
        bool walksIn;
    };
    const Case cases[] = {
        {false, kStops + 20, false, true},
        {true, kStops + 20, true, true},
        {true, kStops + kWalkInPressGap, true, true},
        {true, kStops + kWalkInPressGap + 5, false, true},
        {true, kStops - 10, true, false}, // stopped, pressing as any other
        {false, kStops - 10, true, false},
    };
    constexpr int kFrames = 60 * 30;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::string(c.walkIn ? "walks in" : "stops first") + ", " + std::to_string(c.gap) + " px away");
        const PressesSeen seen = playAgainstAPost({1.0, 4.0, -1, false, c.walkIn}, c.gap);
        if (c.presses)
            EXPECT_NEAR(seen.total() / 60.0, 4.0, 0.6);
        else
            EXPECT_EQ(seen.total(), 0);
        // Within its reach it stands, but for a step in now and then when nothing lands.
        if (c.walksIn)
            EXPECT_EQ(seen.framesWalkingIn, kFrames);
        else
            EXPECT_LT(seen.framesWalkingIn, kFrames / 4);
    }
}
