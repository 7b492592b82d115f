// Story mode on the game's screens, run headless: the boss runner (the
// player's two weapon sets built from the save with the shop's levels, the
// boss from the chapter's values, one round, its end read as the flow reads
// it), and the map, loot and game-over screens in the campaign's passes with
// the scenes and stages recorded.
#include "engine/clock.h"
#include "engine/globals.h"
#include "fighter/character_data.h"
#include "modes/level_select.h"
#include "modes/story_fighters.h"
#include "modes/story_mode.h"
#include "stages/stage_table.h"
#include "tests/screens/fight_fixture.h"
#include "tests/screens/stage_fixture.h"

#include <gtest/gtest.h>

using namespace testing_support;

namespace
{
// Story mode with the scenes, stages and menus of other parts of the game
// recorded; stages end as the test says.
class RecordedStoryMode : public storyMode
{
public:
    // Every overridden call lands here in order, as "scene N", "stage <background>", "credits",
    // "shop", "weapons" or "allies", and the tests compare the whole list against the run they
    // expect.
    std::vector<std::string> log;
    // The end that every recorded stage reports. It is Won by default so a chapter counts as
    // passed, and a test sets it to Lost to reach the game-over screen.
    FightEnd stageEnd = FightEnd::Won;

protected:
    void scene(int number) override { log.push_back("scene " + std::to_string(number)); }
    // No fight runs here: only the stage's background name is logged, so a chapter shows up as,
    // for example, "stage nicksPlace".
    FightEnd stage(const StageFight& s) override
    {
        log.push_back(std::string("stage ") + s.background);
        return stageEnd;
    }
    // Recorded credits always report Won. The stage test reaches the real credits by naming
    // storyMode::credits.
    FightEnd credits() override
    {
        log.push_back("credits");
        return FightEnd::Won;
    }
    void shop() override { log.push_back("shop"); }
    void weaponSelect() override { log.push_back("weapons"); }
    void allySelect() override { log.push_back("allies"); }
};

// Builds the files a boss round needs: the player's fight data with the bat and a base of 30,
// Vlad's fighter with 70 hp, and his arena. Global flags and the test clock are set before each
// test, because fullyQuit and freezeEnd outlive a single test.
class StoryBossTest : public ::testing::Test
{
protected:
    StoryBossTest()
    {
        // The new campaign's weapon (the bat in both slots) and one boss.
        writeFightData("Nick", "NickBBBat", 30);
        CharacterSpec vlad = fighterSpec("data/characters/Vlad");
        vlad.hp = 70;
        writeFighter(vlad);
        writeArena("borderStreetNight");
        makeDirs("data/gameFiles");
        fullyQuit = false;
        freezeEnd = 0;
        setTestClock(100000);
        setTestClockAutoAdvance(1);
        drainQueue();
    }
    // Turns the clock's auto-advance off and clears fullyQuit, so a quit or clock setting from one
    // test cannot reach the next fixture.
    ~StoryBossTest() override
    {
        fullyQuit = false;
        setTestClockAutoAdvance(0);
        drainQueue();
    }

    ScratchDir dir;
    SDL_Surface* screen = openTestVideo();
};

// The chapter's values for the boss round. The test below expects the boss to end up with maxHP
// 1000, maxPower 100, strength 3 and defence 2, not the 70 hp written to Vlad's fighter file, so
// the chapter's numbers win over the fighter's.
const BossFight kVlad = {"borderStreetNight",
                         "data/characters/Vlad/chardata",
                         "faces",
                         "data/characters/Vlad/ai",
                         1000,
                         100,
                         3,
                         2,
                         0};

TEST_F(StoryBossTest, AWonLostOrLeftRoundIsReadAsTheFlowReadsIt)
{
    // The shop levels are saved before any mode is built, so the runner has to read them back from
    // the save.
    storyFile save;
    save.strengthLevel = 3;
    save.defenceLevel = 2;
    save.speedLevel = 4;
    save.hpLevel = 5;
    save.saveStoryFile();

    enum class Ending
    {
        BossDown,
        PlayerDown,
        PauseQuit
    };
    // One row for each way a round can end, paired with the FightEnd the flow should get back.
    const struct
    {
        Ending ending;
        FightEnd want;
    } cases[] = {{Ending::BossDown, FightEnd::Won},
                 {Ending::PlayerDown, FightEnd::Lost},
                 {Ending::PauseQuit, FightEnd::Left}};
    for (const auto& c : cases)
    {
        // A fresh mode for each ending, so HUD pointers and targets from the last round cannot
        // carry over.
        RecordedStoryMode mode;
        mode.init(screen);
        int frames = 0;
        bool paused = false;
        Fighter* player = nullptr;
        Fighter* boss = nullptr;
        FightEnd end;
        {
            // Runs once for each frame drawn. The first branch drives the pause menu. The rest
            // waits for the HUD's fighters, checks the built fighters once, and then forces the
            // case's ending on every later frame.
            FrameWatch watch(
                [&](SDL_Surface* s)
                {
                    // On the first pause frame, Down and confirm pick the entry below the first.
                    // In the PauseQuit case the round must then end as Left. The paused flag makes
                    // sure the two keys go in only once, however long the pause screen stays up.
                    if (shows(s, 5, 5, kPauseColour))
                    {
                        if (!paused)
                        {
                            pushKey(SDLK_DOWN);
                            pushKey(kConfirm1);
                        }
                        paused = true;
                        return;
                    }
                    // Short-circuit order matters: frames only counts frames on which fighter1
                    // exists. The checks therefore run on the fifth such frame, and nothing is
                    // forced before then.
                    if (!mode.fightUI.fighter1 || ++frames < 5)
                        return;
                    if (frames == 5)
                    {
                        player = mode.fightUI.fighter1;
                        boss = mode.fightUI.fighter2;
                        EXPECT_EQ(player->strength, 3);
                        EXPECT_EQ(player->defence, 2);
                        // The saved speed level 4 comes out as 8, while strength and defence come
                        // through unchanged. For hp, a base of 30 with level 5 gives 30 * (5 + 10)
                        // / 10 = 45.
                        EXPECT_EQ(player->speed, 4 + 4);
                        EXPECT_EQ(player->maxHP, 45) << "30 raised by (5 + 10) / 10";
                        EXPECT_EQ(boss->maxHP, 1000);
                        EXPECT_EQ(boss->maxPower, 100);
                        EXPECT_EQ(boss->strength, 3);
                        EXPECT_EQ(boss->defence, 2);
                        // Each side's target must point at the other fighter, with the opponent
                        // aiming at the boss's enemy.
                        EXPECT_EQ(mode.opponentTarget.target, boss);
                        EXPECT_EQ(mode.playerTarget.target, player);
                    }
                    // BossDown and PlayerDown zero the hp on every frame until the round ends.
                    // PauseQuit presses Escape every 20 counted frames until the pause screen has
                    // been seen.
                    if (c.ending == Ending::BossDown)
                        mode.fightUI.fighter2->hp = 0;
                    else if (c.ending == Ending::PlayerDown)
                        mode.fightUI.fighter1->hp = 0;
                    else if (frames % 20 == 0 && !paused)
                        pushKey(SDLK_ESCAPE);
                },
                20000);
            // The FrameWatch stays in scope around the call, so its frame hook covers the whole
            // round.
            end = mode.bossFight(kVlad);
            EXPECT_FALSE(watch.ranAway)
                << static_cast<int>(c.ending) << " paused " << paused << " frames " << frames;
        }
        EXPECT_EQ(end, c.want) << static_cast<int>(c.ending);
        EXPECT_NE(player, nullptr);
        // After any of the three endings, the HUD must have dropped its fighter pointers.
        EXPECT_EQ(mode.fightUI.fighter1, nullptr) << "the HUD lets go of the fighters that went";
        // Not one of the endings, including leaving from the pause menu, may set the game-wide
        // quit flag.
        EXPECT_FALSE(fullyQuit);
    }
}

// Vlad's loaded fighter measures 40 wide. A default Fighter has no pictures and measures 0, and
// for a width of 0 the approach distance comes out at 50.
TEST_F(StoryBossTest, ABossWithoutPicturesCountsAsNarrow)
{
    characterData loaded("data/characters/Vlad/chardata", screen, 0, nullptr);
    EXPECT_EQ(firstPictureWidth(loaded.fighter), 40);
    Fighter empty;
    EXPECT_EQ(firstPictureWidth(empty), 0);
    EXPECT_EQ(bossApproachDistance(firstPictureWidth(empty)), 50);
}
} // namespace

namespace
{
// Flat colours that tell the written screens and markers apart by a single pixel.
constexpr Colour kCity{30, 60, 30};
constexpr Colour kLocked{90, 20, 20};
constexpr Colour kOpen{240, 200, 40};
constexpr Colour kRing{20, 200, 240};
constexpr Colour kPanel{230, 220, 200};
constexpr Colour kGameOver{140, 10, 10};

// Tells each new screen from further frames of the same one: the screens
// drawn here differ in the colour at (600, 400).
struct ScreenVisits
{
    // Returns true only when the pixel at (600, 400) changes, so repeated frames of one screen
    // count once. last starts at 0, so the first frame counts as new unless that pixel is 0.
    bool sawNew(SDL_Surface* s)
    {
        const Uint32 now = pixelAt(s, 600, 400);
        const bool fresh = now != last;
        last = now;
        return fresh;
    }
    Uint32 last = 0;
};

// Writes full-screen pictures for the map, loot and game-over screens. It also writes the map's
// 20x20 node pictures (locked first, open second) and four 30x30 cursor pictures, so checks can
// sample their colours.
class StoryPassesTest : public ::testing::Test
{
protected:
    StoryPassesTest()
    {
        openTestVideo();
        fullyQuit = false;
        drainQueue();
        writePads();
        writeDamageFont();
        writePauseScreen();
        makeDirs("data/gameFiles");
        writePictures("data/screens/levelSelect", {Picture{640, 480, kCity}});
        writePictures("data/screens/levelSelect/node", {Picture{20, 20, kLocked}, Picture{20, 20, kOpen}});
        writePictures("data/screens/levelSelect/player", std::vector<Picture>(4, Picture{30, 30, kRing}));
        writePictures("data/screens/loot", {Picture{640, 480, kPanel}});
        writePictures("data/screens/gameOver", {Picture{640, 480, kGameOver}});
    }
    ~StoryPassesTest() override
    {
        fullyQuit = false;
        drainQueue();
    }

    ScratchDir dir;
    SDL_Surface* screen = openTestVideo();
};

// Starts from an empty save. The first map confirms a chapter, which plays and is won, then comes
// the loot screen, and the second map is checked and left.
TEST_F(StoryPassesTest, AWonChapterIsRewardedAndTheMapOpensItsNextNode)
{
    RecordedStoryMode mode;
    mode.init(screen);
    ScreenVisits visits;
    int maps = 0;
    int loots = 0;
    bool nextNodeOpen = false;
    {
        FrameWatch watch(
            [&](SDL_Surface* s)
            {
                if (!visits.sawNew(s))
                    return;
                // The loot panel also fills (600, 400), so sawNew has already seen it as a new
                // screen. Confirming closes it.
                if (shows(s, 600, 300, kPanel))
                {
                    ++loots;
                    pushKey(kConfirm1);
                    return;
                }
                if (!shows(s, 600, 400, kCity))
                    return;
                // Post-increment: the first map sees 0 and leaves maps at 1, and the second map is
                // the one on which maps == 2.
                if (maps++ == 0)
                {
                    // A new save: node 0 locked, yet confirming it runs it.
                    EXPECT_TRUE(shows(s, 81 + 10, 242 + 10, kLocked));
                    pushKey(kConfirm1);
                }
                else if (maps == 2)
                {
                    nextNodeOpen = shows(s, 81 + 10, 242 + 10, kOpen);
                    EXPECT_TRUE(shows(s, 42 - 5, 242 - 5, kRing)) << "the cursor stays on the node played";
                    pushKey(SDLK_ESCAPE);
                }
            },
            5000);
        mode.update();
        EXPECT_FALSE(watch.ranAway);
    }
    // Only the chapter's scene and stage run. The reward screens are drawn by the mode itself, not
    // by the recorded overrides.
    EXPECT_EQ(mode.log, (std::vector<std::string>{"scene 1", "stage nicksPlace"}));
    EXPECT_EQ(loots, 1);
    EXPECT_TRUE(nextNodeOpen);
    // A fresh storyFile loaded from disk shows what the win wrote: progress, coins and weapon slot
    // 1's experience and level.
    storyFile saved;
    saved.loadStoryFile();
    EXPECT_EQ(saved.progress, 2);
    EXPECT_EQ(saved.coins, 120);
    EXPECT_EQ(saved.weapons[1].exp, 200);
    EXPECT_EQ(saved.weapons[1].level, 1);
}

// Starts from a save at progress 3, and every stage is lost.
TEST_F(StoryPassesTest, ALossSavesNothingAndGoingOnReturnsToTheLostNode)
{
    storyFile save;
    save.progress = 3;
    save.saveStoryFile();
    // The exact bytes are kept so that any rewrite of the save, even one with equal values, fails
    // the final check.
    const std::string before = readFile("data/gameFiles/story.conf");

    RecordedStoryMode mode;
    mode.stageEnd = FightEnd::Lost;
    mode.init(screen);
    ScreenVisits visits;
    int maps = 0;
    int gameOvers = 0;
    bool cursorOnLostNode = false;
    {
        FrameWatch watch(
            [&](SDL_Surface* s)
            {
                if (!visits.sawNew(s))
                    return;
                if (shows(s, 600, 400, kGameOver))
                {
                    ++gameOvers;
                    pushKey(kConfirm1); // go on
                    return;
                }
                if (!shows(s, 600, 400, kCity))
                    return;
                if (maps++ == 0)
                {
                    // Two Right presses move the cursor to the chapter that is then confirmed. The
                    // log below shows it as scene 4 on borderStreet.
                    pushKey(SDLK_RIGHT);
                    pushKey(SDLK_RIGHT);
                    pushKey(kConfirm1);
                }
                else if (maps == 2)
                {
                    // Going on after game over must bring back the map with the cursor on the node
                    // that was lost.
                    cursorOnLostNode = shows(s, 132 - 5, 242 - 5, kRing);
                    pushKey(SDLK_ESCAPE);
                }
            },
            5000);
        mode.update();
        EXPECT_FALSE(watch.ranAway);
    }
    EXPECT_EQ(mode.log, (std::vector<std::string>{"scene 4", "stage borderStreet"}));
    EXPECT_EQ(gameOvers, 1);
    EXPECT_TRUE(cursorOnLostNode);
    EXPECT_EQ(readFile("data/gameFiles/story.conf"), before);
    // Escape on the second map sets flow.quit. The lost chapter must leave flow.gameOver false
    // once the player has gone on.
    EXPECT_TRUE(mode.flow.quit);
    EXPECT_FALSE(mode.flow.gameOver);
}

// A story save the map could not read is said on the first map of a visit of
// the story only: after a lost chapter the map shows again without the card,
// and the next visit says it again. Nothing is saved over the file.
TEST_F(StoryPassesTest, AnUnreadSaveIsSaidOnTheFirstMapOfAVisitOnly)
{
    // Both cases make the save unreadable to the map. One file is well formed but its read is
    // refused by the hook, and the other holds "six" where a number belongs.
    struct Case
    {
        const char* name;
        bool refused; // or garbled
    };
    const Case cases[] = {{"cannot be read", true}, {"garbled", false}};
    const noticePlace place = levelSelectScreen::kNotice;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        writeFile(kStoryPath, c.refused ? "1\n1\n6\n" : "1\n1\nsix\n");
        const std::string before = readFile(kStoryPath);
        if (c.refused)
            setReadRefusal([](const std::string& path) { return path == kStoryPath; });
        RecordedStoryMode mode;
        mode.stageEnd = FightEnd::Lost;
        // One entry per map frame that counts as new, in order. It records whether the card's
        // colour was at the sampled point.
        std::vector<bool> cards; // one a map, in the order shown
        // The same mode is built again for each visit, so whatever marks the card as said must
        // reset on init and not sooner.
        for (int visit = 0; visit < 2; ++visit)
        {
            mode.init(screen);
            ScreenVisits visits;
            FrameWatch watch(
                [&](SDL_Surface* s)
                {
                    if (!visits.sawNew(s))
                        return;
                    if (shows(s, 600, 400, kGameOver))
                    {
                        pushKey(kConfirm1); // go on
                        return;
                    }
                    if (!shows(s, 600, 400, kCity))
                        return;
                    cards.push_back(shows(s, place.x - 8, place.y + 46, Colour{0xf0, 0xe6, 0xd2}));
                    // The first map of the first visit plays chapter 1.0, which is lost.
                    pushKey(cards.size() == 1 ? kConfirm1 : SDLK_ESCAPE);
                },
                5000);
            mode.update();
            EXPECT_FALSE(watch.ranAway);
        }
        // The refusal hook is cleared before the checks, so later cases and tests read the save
        // normally.
        setReadRefusal(nullptr);
        // Visit one has the map with the card, then the map after the lost chapter without it.
        // Visit two has the card again.
        EXPECT_EQ(cards, (std::vector<bool>{true, false, true}));
        EXPECT_EQ(readFile(kStoryPath), before);
    }
}

// A quit event goes in on every frame, so the map never gets a key.
TEST_F(StoryPassesTest, ClosingTheWindowOnTheMapEndsTheModeWithNothingRun)
{
    RecordedStoryMode mode;
    mode.init(screen);
    {
        FrameWatch watch([&](SDL_Surface*) { pushQuit(); }, 100);
        mode.update();
    }
    // Closing the window sets the game-wide quit, and the mode neither logs a scene or stage nor
    // keeps running.
    EXPECT_TRUE(fullyQuit);
    EXPECT_TRUE(mode.log.empty());
    EXPECT_TRUE(mode.flow.quit);
}
} // namespace

namespace
{
// The stage runner needs the enemy's data, the bat and a folder for the bonus ally named "Helper".
class StoryStageTest : public ::testing::Test
{
protected:
    StoryStageTest()
    {
        // The new campaign's bat in both slots, and an ally's folder.
        writeStageData({"Grunt", "NickBBBat", "Helper"});
        makeDirs("data/gameFiles");
        readyForStage();
    }
    ~StoryStageTest() override
    {
        fullyQuit = false;
        setTestClockAutoAdvance(0);
        drainQueue();
    }

    ScratchDir dir;
    SDL_Surface* screen = openTestVideo();
};

// Only the hp level is saved, so the check on the player's maxHP comes from that level alone.
TEST_F(StoryStageTest, StagesAndTheCreditsRunWithThePlayerAsSavedAndTheirEndIsRead)
{
    storyFile save;
    save.hpLevel = 5;
    save.saveStoryFile();
    enum class Runner
    {
        Stage,
        Credits
    };
    const struct
    {
        Runner runner;
        int ally;
        const char* bonus;
        bool knockOut;
        FightEnd want;
    } cases[] = {
        {Runner::Stage, 0, "Merrowby", false, FightEnd::Won},
        {Runner::Stage, 8, "Helper", false, FightEnd::Won},
        {Runner::Stage, 8, "Nobody", true, FightEnd::Lost}, // a missing bonus folder: no ally
        {Runner::Stage, 9, "Helper", false, FightEnd::Won},
        {Runner::Credits, 8, "Helper", false, FightEnd::Won},
    };
    for (const auto& c : cases)
    {
        allyFile allies;
        allies.equippedAlly = c.ally;
        allies.bonusAllyName = c.bonus;
        allies.saveAllyFile();

        RecordedStoryMode mode;
        mode.init(screen);
        // Steps that keep the stage going until the test has looked at it.
        TableScript script({EnemySpec{"Grunt", 30, 0, 900}}, {{segmentKind::monitorWave, 0}});
        int playerHP = 0;
        bool playerSideOnly = false;
        FightEnd end;
        {
            FrameWatch watch(
                [&](SDL_Surface*)
                {
                    // Nothing is recorded until the HUD holds the player. After that, every frame
                    // reads maxHP and whether the second HUD slot is empty.
                    if (!mode.fightUI.fighter1)
                        return;
                    Fighter* player = mode.fightUI.fighter1;
                    playerHP = player->maxHP;
                    playerSideOnly = mode.fightUI.fighter2 == nullptr;
                    // In the knock-out case the player's hp is zeroed, and the case must end Lost.
                    // In every other case the enemy's hp is zeroed once it has a fighter.
                    if (c.knockOut)
                        player->hp = 0;
                    else if (script.numEnemies > 0 && script.enemies[0].fighter)
                        script.enemies[0].fighter->hp = 0;
                },
                20000);
            // The recorded credits only logs, so the real runner is named with storyMode:: to run
            // the credits as a stage.
            end = c.runner == Runner::Stage ? mode.fight("street", &script)
                                            : mode.storyMode::credits("street", &script);
            EXPECT_FALSE(watch.ranAway);
        }
        EXPECT_EQ(end, c.want) << c.ally << " " << c.bonus;
        // A base of 100 with hp level 5 gives 100 * 15 / 10 = 150, whichever ally or runner is
        // used.
        EXPECT_EQ(playerHP, 150) << "100 raised by (5 + 10) / 10";
        EXPECT_TRUE(playerSideOnly) << "the HUD shows the player's side only";
        EXPECT_EQ(mode.fightUI.fighter1, nullptr);
    }
}
} // namespace

namespace
{
// Gives each of the three menu screens a picture in its own colour, so one pixel tells which
// screen opened.
class StoryMenuNodesTest : public ::testing::Test
{
protected:
    StoryMenuNodesTest()
    {
        writePads();
        makeDirs("data/gameFiles");
        writePictures("data/screens/shop", {Picture{640, 480, kShop}});
        writePictures("data/screens/weaponSelect/new", {Picture{640, 480, kWeapons}});
        writePictures("data/screens/allySelect", {Picture{640, 480, kAllies}});
        fullyQuit = false;
        drainQueue();
    }
    ~StoryMenuNodesTest() override
    {
        fullyQuit = false;
        drainQueue();
    }

    static constexpr Colour kShop{200, 120, 40};
    static constexpr Colour kWeapons{40, 120, 200};
    static constexpr Colour kAllies{120, 200, 40};
    ScratchDir dir;
    SDL_Surface* screen = openTestVideo();
};

TEST_F(StoryMenuNodesTest, TheShopWeaponAndAllyNodesOpenTheirScreensAndLeaveTheModeRunning)
{
    const struct
    {
        int node;
        Colour shown;
    } cases[] = {{4, kShop}, {11, kShop}, {5, kWeapons}, {16, kWeapons}, {6, kAllies}, {12, kAllies}};
    for (const auto& c : cases)
    {
        // The plain storyMode is used here so the real shop, weapon and ally screens run instead
        // of the recorded stubs.
        storyMode mode;
        mode.init(screen);
        int frames = 0;
        bool shown = false;
        {
            FrameWatch watch(
                [&](SDL_Surface* s)
                {
                    // Only the first frame is read. Escape then closes the screen, so selectLevel
                    // returns.
                    if (frames++ == 0)
                    {
                        shown = shows(s, 620, 10, c.shown);
                        pushKey(SDLK_ESCAPE);
                    }
                },
                100);
            mode.selectLevel(c.node);
            EXPECT_FALSE(watch.ranAway) << "node " << c.node;
        }
        EXPECT_TRUE(shown) << "node " << c.node;
        // Leaving one of these screens must return to the flow without quitting it or marking game
        // over.
        EXPECT_FALSE(mode.flow.quit) << "node " << c.node;
        EXPECT_FALSE(mode.flow.gameOver) << "node " << c.node;
    }
}

// Counts the chapters that have a stage background, and checks each one's level against the stage
// table. It then checks the credits stage and that level 10 has no story stage.
TEST(StoryStagesTest, EveryChapterStageAndTheCreditsAreStagesOfTheGameOnTheirOwnBackground)
{
    int stages = 0;
    for (const Chapter& chapter : kChapters)
    {
        if (!chapter.stage.background)
            continue;
        ++stages;
        const stageEntry* entry = storyStage(chapter.stage.level);
        ASSERT_NE(entry, nullptr) << chapter.name;
        EXPECT_STREQ(entry->background, chapter.stage.background) << chapter.name;
    }
    // Exactly 10 chapters carry a stage, so a new or dropped stage chapter changes this count.
    EXPECT_EQ(stages, 10);
    const stageEntry* credits = storyStage(kCreditsStage);
    ASSERT_NE(credits, nullptr);
    EXPECT_STREQ(credits->background, "credits");
    EXPECT_EQ(storyStage(10), nullptr);
}
} // namespace
