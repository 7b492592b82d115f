// A handful of versus matches on the generated tree as two new players play
// them: versus mode's own match, both sides walking up and pressing A, B and C
// at random (two pairings as one kind of new player of the report's spread),
// each pairing from both sides of the screen on a few seeds. Every round must
// end within a minute and a half, and neither side may be shut out.
#include "engine/globals.h"
#include "tests/support/test_support.h"
#include "tests/tools/generated_tree_run.h"
#include "tools/stagerun/versus_run.h"

#include <array>
#include <gtest/gtest.h>
#include <optional>

namespace
{
constexpr Uint32 kMatchLimitMs = 10u * 60u * 1000u;
constexpr Uint32 kLongestRoundMs = 90u * 1000u;
constexpr unsigned kSeeds = 3;

struct Pairing
{
    const char* one;
    const char* two;
    // One kind of new player on both sides, as the report's --newcomer reads
    // it; the plain newcomer when null.
    const char* corner = nullptr;
};

void PrintTo(const Pairing& p, std::ostream* os)
{
    *os << p.one << " against " << p.two << (p.corner ? std::string(", ") + p.corner : std::string());
}

// Nick's sword against a story boss and a stage crowd, the bat against an
// ally, a second weapon against a boss, a boss against an ally and two crowds:
// each kind of number the roster's balance sets. Not every pairing is even: on
// the tree as this was written the sad ghost beat Nick's sword and Rigby
// Spectre in five of the six matches, the whip Lilith and the hound the tank
// in four, and Nick against Vlad and the bat against Male went three all.
//
// Six matches are too few to ask more of a pairing than that neither side is
// shut out: even a truly even pairing leaves one side one win or none about one
// time in five, and a shut-out one time in thirty.
const Pairing kPairings[] = {
    {"Nick", "Vlad"},      {"Nick", "SadGhost"},   {"NickBBBat", "Male"},
    {"NickWhip", "Lilith"}, {"Spectre", "Rigby"},   {"Tank", "HellHound"},
    // Two corners of the spread of new players: the gauntlets against the
    // brawler Tavin, both kicking short, played from a little out of reach
    // by a slow presser of every button (Tavin won five); the bat against Male
    // played up close by a fast one leaning on the heavy and moving about (Male
    // won three, the bat one, and two ended in a double knock-out at one round
    // all).
    {"NickGauntlets", "Tavin", "reach=1.25,presses=2,buttons=even,moves=no,walkin=no"},
    {"NickBBBat", "Male", "reach=0,presses=6,buttons=C,moves=yes,walkin=no"},
};

class VersusPairing : public GeneratedTreeRun, public ::testing::WithParamInterface<Pairing>
{
};
} // namespace

TEST_P(VersusPairing, EveryRoundEndsWithinNinetySecondsAndNeitherSideIsShutOut)
{
    const Pairing& p = GetParam();
    std::optional<std::array<newcomerTraits, 2>> traits;
    if (p.corner)
    {
        newcomerTraits t;
        ASSERT_TRUE(parseNewcomerTraits(p.corner, t));
        traits = std::array<newcomerTraits, 2>{t, t};
    }
    int wins[2] = {0, 0}; // by `one` and by `two`
    // Finished with no winner: a double knock-out at one round all.
    int draws = 0;
    for (unsigned seed = 1; seed <= kSeeds; ++seed)
        for (int left = 0; left < 2; ++left)
        {
            fullyQuit = false;
            freezeEnd = 0;
            g_randomNumber.seed(seed);
            const std::string a = left == 0 ? p.one : p.two;
            const std::string b = left == 0 ? p.two : p.one;
            SCOPED_TRACE(a + " on the left against " + b + ", seed " + std::to_string(seed));
            const peopleMatchOutcome m = playPeopleVersus(screen, a, b, playerModel::Newcomer, seed, kMatchLimitMs, traits);
            ASSERT_TRUE(m.finished) << "no winner in " << m.gameMs / 1000 << " s";
            ASSERT_GE(m.rounds, 2);
            for (int r = 0; r < m.rounds; ++r)
                EXPECT_LE(m.roundMs[r], kLongestRoundMs) << "round " << r + 1;
            // Side 1 is the left: `one` when it stood there.
            const int oneSide = left == 0 ? 1 : 2;
            if (m.winner == 0)
                ++draws;
            else
                ++wins[m.winner == oneSide ? 0 : 1];
            std::printf("%s against %s, seed %u: %d-%d in %u s\n", a.c_str(), b.c_str(), seed, m.wins[0],
                        m.wins[1], m.gameMs / 1000);
        }
    EXPECT_GT(wins[0], 0) << p.one << " never beat " << p.two << " (" << draws << " drawn)";
    EXPECT_GT(wins[1], 0) << p.two << " never beat " << p.one << " (" << draws << " drawn)";
}

INSTANTIATE_TEST_SUITE_P(GeneratedTree, VersusPairing, ::testing::ValuesIn(kPairings),
                         [](const ::testing::TestParamInfo<Pairing>& info)
                         {
                             return std::string(info.param.one) + "Against" + info.param.two +
                                    (info.param.corner ? "AtCorner" + std::to_string(info.index) : "");
                         });
