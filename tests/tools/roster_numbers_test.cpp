// The roster's numbers table is checked against the characters the generator
// writes: a row that names no one (a misspelt name) or a character without a
// row stops the generator instead of silently doing nothing.
#include "content/roster/motion.h"
#include "content/roster/roster.h"
#include "content/roster/roster_numbers.h"

#include <algorithm>
#include <gtest/gtest.h>

using namespace datagen::roster;

TEST(RosterNumbers, EveryCharacterHasOneRowAndEveryRowNamesOne)
{
    const std::vector<CharacterSpec> all = allCharacters();
    ASSERT_TRUE(checkNumbers(all));

    CharacterSpec stranger;
    stranger.name = "Nobody";
    const struct
    {
        const char* what;
        std::vector<CharacterSpec> specs;
    } cases[] = {
        {"a row whose character is gone", std::vector<CharacterSpec>(all.begin() + 1, all.end())},
        {"a character without a row", [&] {
             std::vector<CharacterSpec> v = all;
             v.push_back(stranger);
             return v;
         }()},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        testing::internal::CaptureStderr();
        EXPECT_FALSE(checkNumbers(c.specs));
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_NE(said.find(c.specs.size() < all.size() ? all.front().name : "Nobody"), std::string::npos) << said;
    }
}

// Every select character has its own numbers: its health in the versus range
// and a heavy; and what the rows set reaches the characters built.
TEST(RosterNumbers, RowsReachTheCharacters)
{
    for (const CharacterSpec& s : allCharacters())
    {
        const FighterNumbers* n = numbersOf(s.name);
        ASSERT_NE(n, nullptr) << s.name;
        if (n->health > 0)
        {
            EXPECT_EQ(s.hp, n->health) << s.name;
        }
        const bool hasHeavy =
            std::any_of(s.moves.begin(), s.moves.end(), [](const MoveDef& m) { return m.clip.name == "heavy"; });
        EXPECT_EQ(hasHeavy, n->heavy > 0) << s.name;
    }
}

namespace
{
// Whether `heavy` plays the frames of `m`: the same keys, shown as long, striking with the same part.
bool sameFrames(const MoveDef& heavy, const MoveDef& m)
{
    const std::vector<Key>& a = heavy.clip.keys;
    const std::vector<Key>& b = m.clip.keys;
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (a[i].pause != b[i].pause || a[i].between != b[i].between || a[i].strike != b[i].strike ||
            (a[i].damage > 0) != (b[i].damage > 0) || a[i].pose.lean != b[i].pose.lean)
            return false;
    return true;
}
} // namespace

// The heavy on C is shaped from a character's own close blow, so it winds up
// and reaches as that blow does; hitting no harder, pressing C would only be
// a weaker copy of another button, and a new player leaning on the hard
// button would be worse off for it.
TEST(RosterNumbers, EveryHeavyHitsHarderThanTheBlowItIsShapedFrom)
{
    const std::vector<CharacterSpec> all = allCharacters();
    for (const std::string& name : rosterNames())
    {
        SCOPED_TRACE(name);
        const auto spec = std::find_if(all.begin(), all.end(), [&](const CharacterSpec& s) { return s.name == name; });
        ASSERT_NE(spec, all.end());
        const auto heavy = std::find_if(spec->moves.begin(), spec->moves.end(),
                                        [](const MoveDef& m) { return m.clip.name == "heavy"; });
        ASSERT_NE(heavy, spec->moves.end());
        int shapedFrom = -1;
        for (const MoveDef& m : spec->moves)
            if (&m != &*heavy && m.ai == AiKind::Ground && m.energy == 0 && sameFrames(*heavy, m))
                shapedFrom = std::max(shapedFrom, totalDamage(m));
        ASSERT_GE(shapedFrom, 0) << "no close blow has the heavy's frames";
        EXPECT_GT(totalDamage(*heavy), shapedFrom);
    }
}
