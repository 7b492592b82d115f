// What the generated screens tell a player: the story's hint names nothing
// still locked when it is shown, and every select card carries the name a
// player reads, Nick's forms with their weapon.
#include "content/roster/roster.h"
#include "content/screens.h"
#include "tests/tools/generated_tree_run.h"
#include "tests/tools/picture_checks.h"

#include "engine/sprite_sheet.h"
#include "modes/loot_rules.h"
#include "modes/save_files.h"
#include "modes/story_chapters.h"
#include "modes/story_map.h"
#include "modes/weapon_select.h"
#include "screens/character_select.h"

#include <algorithm>
#include <cctype>
#include <set>

using testing_support::brightness;

namespace
{
std::string lowered(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// A node's name as a player would say it: "2.1 Rivalry Begins" is "rivalry
// begins", and "Shops" is also "shop".
std::vector<std::string> spokenNames(const std::string& nodeName)
{
    std::string name = lowered(nodeName);
    const std::size_t space = name.find(' ');
    if (space != std::string::npos && std::isdigit(static_cast<unsigned char>(name[0])))
        name = name.substr(space + 1);
    std::vector<std::string> names = {name};
    if (name.size() > 1 && name.back() == 's')
        names.push_back(name.substr(0, name.size() - 1));
    return names;
}

// What is still locked once `chapter` has given its reward: the map's nodes
// and the weapons, by name.
std::vector<std::string> lockedAfter(int chapter)
{
    storyFile save;
    for (int i = 0; i <= chapter; ++i)
        if (const LootReward* reward = lootReward(kChapters[static_cast<std::size_t>(i)].reward))
            applyStoryReward(*reward, save);
    std::vector<std::string> locked;
    const MapLocks locks = mapLocks(save.progress);
    for (int node = 0; node < kMapNodeCount; ++node)
        if (locks[static_cast<std::size_t>(node)])
            for (const std::string& name : spokenNames(kMapNodes[static_cast<std::size_t>(node)].name))
                locked.push_back(name);
    for (int weapon = 0; weapon < kShownWeapons; ++weapon)
        if (save.weapon(weapon)->locked)
            locked.push_back(lowered(weaponSelectScreen2::weaponName(weapon)));
    return locked;
}
} // namespace

TEST(HintWords, NameNothingStillLockedWhenTheStoryShowsThem)
{
    const datagen::HintWords words = datagen::hintWords();
    std::string said = words.title + "\n" + words.button;
    for (const std::string& line : words.lines)
        said += "\n" + line;
    said = lowered(said);

    int shown = 0;
    for (int chapter = 0; chapter < kChapterCount; ++chapter)
    {
        if (!kChapters[static_cast<std::size_t>(chapter)].hint)
            continue;
        ++shown;
        SCOPED_TRACE(kChapters[static_cast<std::size_t>(chapter)].name);
        const std::vector<std::string> locked = lockedAfter(chapter);
        EXPECT_FALSE(locked.empty()) << "the story still has more to open";
        for (const std::string& name : locked)
            EXPECT_EQ(said.find(name), std::string::npos) << "the hint names \"" << name << "\", still locked";
    }
    EXPECT_GT(shown, 0) << "the story shows the hint";
}

class SelectCards : public GeneratedTreeRun
{
};

TEST_F(SelectCards, EveryCardCarriesTheNameAPlayerReads)
{
    std::set<std::pair<std::string, std::string>> seen;
    for (const std::string& folder : characterSelectScreen::getAllCharacters())
    {
        SCOPED_TRACE(folder);
        const datagen::CardName* card = datagen::cardName(folder);
        ASSERT_NE(card, nullptr);
        const std::string name = card->name;
        // Words run together, as in a folder's name, are not a name to read.
        for (std::size_t i = 1; i < name.size(); ++i)
            EXPECT_FALSE(std::islower(static_cast<unsigned char>(name[i - 1])) &&
                         std::isupper(static_cast<unsigned char>(name[i])))
                << name;
        EXPECT_TRUE(seen.insert({name, card->weapon}).second) << "two cards read \"" << name << "\" alike";

        CSpriteBase panel;
        panel.init("data/screens/characterSelect/panel/" + folder, false);
        ASSERT_EQ(panel.frameCount(), 1);
        SDL_Surface* picture = panel.normalFrame(0)->image;
        // Light letters on the plate's first line; the weapon's line under
        // them only on the cards that name one.
        auto lettersIn = [&](int top, int bottom)
        {
            int light = 0;
            for (int y = top; y < bottom; ++y)
                for (int x = 14; x < 156; ++x)
                    light += brightness(picture, x, y) > 450;
            return light;
        };
        EXPECT_GT(lettersIn(20, 42), 60) << "the name";
        const bool withWeapon = card->weapon[0] != '\0';
        EXPECT_EQ(withWeapon, folder.rfind("Nick", 0) == 0);
        if (withWeapon)
            EXPECT_GT(lettersIn(44, 58), 40) << "the weapon";
        else
            EXPECT_EQ(lettersIn(52, 58), 0) << "nothing under the name";
    }
}
