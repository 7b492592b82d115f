// Story mode: the campaign's shared fight objects and its runners, which turn
// the saved progress into one playable fight and its outcome into the flow.
#include "modes/story_mode.h"

#include "control/ai.h"
#include "control/ally_ai.h"
#include "control/beat_em_up_control.h"
#include "control/dual_weapon_control.h"
#include "engine/globals.h"
#include "engine/text_file.h"
#include "fighter/character_data.h"
#include "fighter/input_checker.h"
#include "fighter/move_set.h"
#include "modes/ally_select.h"
#include "modes/level_select.h"
#include "modes/loot_rules.h"
#include "modes/loot_screen.h"
#include "modes/shop.h"
#include "modes/story_fighters.h"
#include "modes/weapon_select.h"
#include "scenes/scene_list.h"
#include "screens/beat_em_up_stage.h"
#include "screens/dialogue_screen.h"
#include "screens/fight_screen.h"
#include "screens/small_menus.h"
#include "stages/stage_table.h"

#include <algorithm>
#include <memory>
#include <string>

// Each call starts a new visit: the notice flag is cleared so this visit's first map may again
// report an unreadable story save, and both pads' settings are read again from their files.
void storyMode::init(SDL_Surface* target)
{
    surface = target;
    saveNoticeSaid = false;
    flow.start();
    GPad1.loadGamePad(kPad1Path);
    GPad2.loadGamePad(kPad2Path);
}

StorySteps::MapChoice storyMode::map(int cursor)
{
    levelSelectScreen levels;
    levels.init(surface);
    // A save it could not read is said on the first map of the visit only.
    if (saveNoticeSaid)
        levels.saveNotice = nullptr;
    // The flag turns true once any map of the visit had a notice to show, and stays true because
    // later maps have theirs nulled just above.
    saveNoticeSaid = saveNoticeSaid || levels.saveNotice;
    // The map opens on the caller's cursor; the node left selected and whether the player backed
    // out go back to the flow as one choice.
    levels.selectedNode = cursor;
    runScreen(levels);
    return {levels.selectedNode, levels.backedOut};
}

void storyMode::scene(int number)
{
    // Built before the screen that plays it, so it goes after it.
    std::unique_ptr<dialogueSegmentBuilder> builder = makeScene(number);
    // A number for which makeScene gives no builder plays nothing, and the flow goes on.
    if (builder)
        playScene(surface, *builder);
}

const stageEntry* storyStage(int level)
{
    // Story level 3 looks up "Lv3"; kCreditsStage looks up "Credits" instead of a numbered name.
    // An unlisted name gives null.
    return findStage(level == kCreditsStage ? "Credits" : "Lv" + std::to_string(level));
}

FightEnd storyMode::stage(const StageFight& stage)
{
    const stageEntry* entry = storyStage(stage.level);
    // A level the stage table lacks ends as Left without building a fight.
    if (!entry)
        return FightEnd::Left;
    // The script goes after the stage that plays it.
    std::unique_ptr<beatEmUpSegmentBuilder> script = entry->makeBuilder();
    // The background comes from the flow's StageFight, not from the table entry, and the stage is
    // played with the equipped ally.
    return runStage(stage.background, script.get(), true);
}

FightEnd storyMode::credits()
{
    const stageEntry* entry = storyStage(kCreditsStage);
    if (!entry)
        return FightEnd::Left;
    std::unique_ptr<beatEmUpSegmentBuilder> script = entry->makeBuilder();
    // Unlike a story stage, the credits use the table entry's own background and run without ally,
    // which also hides the fight HUD in runStage.
    return runStage(entry->background, script.get(), false);
}

void storyMode::playStage(beatEmUpStage& stage)
{
    // The stage's update plays it to its end; the fight's outcome is then read from the stage by
    // runStage.
    stage.update();
}

storyFile storyMode::savedStory()
{
    // The save is read from disk on each call, so each fight is built from the levels and weapons
    // as they are at that moment, after any shop visit or reward.
    storyFile save;
    save.loadStoryFile();
    return save;
}

allyFile storyMode::savedAllies()
{
    allyFile allies;
    allies.loadAllyFile();
    return allies;
}

void storyMode::shop()
{
    ::shop screen;
    screen.init(surface);
    runScreen(screen);
}

void storyMode::weaponSelect()
{
    weaponSelectScreen2 screen;
    screen.init(surface);
    runScreen(screen);
}

void storyMode::allySelect()
{
    allySelectScreen screen;
    screen.init(surface);
    runScreen(screen);
}

void storyMode::reward(int bundle)
{
    // Saved here, before anything is shown; a reward that could not be saved
    // is reported on the console and the loot screen says it was not kept.
    lootBundle loot;
    // The reward is given and saved before the loot screen is built, so the screen shows the
    // result of that save.
    loot.giveReward(bundle, surface);
    lootScreen shown;
    shown.init(surface, &loot);
    runScreen(shown);
}

void storyMode::hint(int number)
{
    hintScreen screen;
    screen.init(surface, number);
    runScreen(screen);
}

bool storyMode::gameOver()
{
    gameOverScreen screen;
    screen.init(surface);
    runScreen(screen);
    // The game-over screen's choice goes back to the flow as its answer.
    return screen.choice;
}

bool storyMode::windowClosed()
{
    // Reports the global quit flag, which a closed window sets, so the flow can stop between
    // steps.
    return fullyQuit;
}

void setUpStoryPlayer(characterData& first, characterData& second, const storyFile& save, int x)
{
    Fighter& player = first.fighter;
    player.x = x;
    player.y = 500;
    // Each level as the shop prices and shows it (`statLevel`), so a
    // hand-edited save never gives a negative or overflowing stat; the speed
    // stays within the limit a character file's speed has.
    player.strength = statLevel(save.strengthLevel);
    player.defence = statLevel(save.defenceLevel);
    // The speed level is added to the character file's speed without overflowing, then held at
    // kMaxCoordinate: a base of 6 with level 4 gives 10, unless 10 is above that limit.
    player.speed = std::min(addSaturated(player.speed, statLevel(save.speedLevel)), kMaxCoordinate);
    player.setHPLevel(statLevel(save.hpLevel));
    // Each weapon record's moves are locked by the level saved for that record's weapon, so the
    // two sets can differ.
    first.moves->lockMoves(weaponMoveLevel(save, save.primaryWeapon));
    second.moves->lockMoves(weaponMoveLevel(save, save.secondaryWeapon));
}

int firstPictureWidth(const Fighter& fighter)
{
    const CSpriteBase* sheet = fighter.getSheet();
    // No sheet, an empty sheet or a first frame without an image each give a width of 0.
    if (!sheet || sheet->frameCount() < 1)
        return 0;
    const CSpriteFrame* first = sheet->normalFrame(0);
    return first && first->image ? first->image->w : 0;
}

void storyMode::letGoOfFighters()
{
    // The particle lists and the HUD are members that outlive the fight, while the fighters they
    // point into are locals of the runner, so they are emptied and unhooked before those locals
    // are destroyed.
    playerParticles.removeAll();
    opponentParticles.removeAll();
    fightUI.setFighters(nullptr, nullptr);
}

FightEnd storyMode::runBoss(const BossFight& fight)
{
    // The loading screen is drawn before the saves and character files are loaded.
    drawLoadingScreen(surface);
    const storyFile save = savedStory();

    // Records before controls before the screen: they go in reverse order.
    characterData first(weaponCharacterFile(save.primaryWeapon), surface, 0, &fighterSounds);
    characterData second(weaponCharacterFile(save.secondaryWeapon), surface, 0, &fighterSounds);
    setUpStoryPlayer(first, second, save, 300);
    Fighter& player = first.fighter;

    characterData enemy(fight.chardata, surface, 0, &fighterSounds);
    Fighter& boss = enemy.fighter;
    boss.x = 500;
    boss.y = 500;
    // The boss's HP comes from the fight record and is passed as both arguments; its power's first
    // argument is 0.
    boss.setHP(fight.hp, fight.hp);
    boss.setPower(0, fight.power);
    boss.strength = fight.attack;
    boss.defence = fight.defence;

    fightUI.init(&player, &boss, surface);
    // Both weapon sets' input checkers drive the same player fighter and aim at the boss through
    // opponentTarget.
    inputChecker input1(first.moves, &player);
    inputChecker input2(second.moves, &player);
    input1.target = &opponentTarget;
    input2.target = &opponentTarget;

    partInfoList effects;
    effects.addList("default", surface);
    partInfoList playerFaces;
    playerFaces.addList("faces", "face", surface);
    partInfoList bossFaces;
    bossFaces.addList(fight.faces, "face", surface);

    // Each side's target is set to the other fighter, so the player's control aims at the boss and
    // the boss AI aims at the player.
    opponentTarget.setTarget(&boss);
    playerTarget.setTarget(&player);

    playerDualWepControl control;
    control.init(surface);
    control.setup(&player, &effects, &playerParticles, first.sounds, first.anims, second.anims, first.moves,
                  second.moves, &GPad1, &input1, &input2, &opponentTarget);
    control.faceInfo = &playerFaces;

    AI bossAI;
    bossAI.init(surface);
    bossAI.setup(&boss, &effects, &opponentParticles, enemy.sounds, enemy.anims, enemy.moves, &playerTarget,
                 fight.aiFolder);
    bossAI.faceInfo = &bossFaces;
    bossAI.aiLevel = 10;
    bossAI.thinkMode = fight.violence;
    // The approach distance is worked from the width of the boss's first picture; a boss without
    // one gives it a width of 0.
    bossAI.rangeUnit = bossApproachDistance(firstPictureWidth(boss));

    FightEnd end;
    {
        // The match lives in its own block so its destructor, which takes back the combo counters
        // and particle lists it lent the controls, runs before letGoOfFighters and before the
        // fighters go.
        PlayerVsPlayerScreen match(&control, &bossAI, &fightUI, surface, fight.background, nullptr,
                                   &playerParticles, &opponentParticles, 1);
        match.update();
        // The outcome is read inside the block, while the match still exists.
        end = fightEnd(match.finished, match.getWinner());
    }
    letGoOfFighters();
    return end;
}

FightEnd storyMode::runStage(const char* background, beatEmUpSegmentBuilder* builder, bool withAlly)
{
    drawLoadingScreen(surface);
    const storyFile save = savedStory();

    characterData first(weaponCharacterFile(save.primaryWeapon), surface, 0, &fighterSounds);
    characterData second(weaponCharacterFile(save.secondaryWeapon), surface, 0, &fighterSounds);
    setUpStoryPlayer(first, second, save, 400);
    Fighter& player = first.fighter;

    // The HUD shows the player's side only.
    fightUI.init(&player, &player, surface);
    fightUI.setFighters(&player, nullptr);
    inputChecker input1(first.moves, &player);
    inputChecker input2(second.moves, &player);

    partInfoList effects;
    effects.addList("default", surface);
    partInfoList playerFaces;
    playerFaces.addList("faces", "face", surface);

    playerBeatEmControl control;
    control.init(surface);
    control.setup(&player, &effects, &playerParticles, first.sounds, first.anims, second.anims, first.moves,
                  second.moves, &GPad1, &input1, &input2);
    control.faceInfo = &playerFaces;

    std::string allyName;
    // Without an ally the name stays empty and no ally is built below; an equipped ally that
    // usableAllyFolder rejects gives an empty name too.
    if (withAlly)
    {
        const allyFile allies = savedAllies();
        allyName = usableAllyFolder(allies.equippedAlly, allies.bonusAllyName);
    }
    // Declared before the stage so they outlive it: the stage holds a pointer to the ally, which
    // holds pointers into the record and faces.
    std::unique_ptr<characterData> allyRecord;
    std::unique_ptr<partInfoList> allyFaces;
    std::unique_ptr<AIAllyBeatEmUp> ally;
    if (!allyName.empty())
    {
        allyRecord = std::make_unique<characterData>(characterPath(allyName, "chardata").c_str(), surface, 0,
                                                     &fighterSounds);
        allyRecord->fighter.x = 400;
        allyRecord->fighter.y = 500;
        allyFaces = std::make_unique<partInfoList>();
        allyFaces->addList("faces", "face", surface);
        ally = std::make_unique<AIAllyBeatEmUp>();
        ally->init(surface);
        ally->setup(&allyRecord->fighter, &effects, &playerParticles, allyRecord->sounds, allyRecord->anims,
                    allyRecord->moves, &playerTarget, characterPath(allyName, "ai").c_str());
        // The ally follows the player and plays at AI level 0.
        ally->leader = &player;
        ally->aiLevel = 0;
        ally->faceInfo = allyFaces.get();
    }

    FightEnd end;
    {
        beatEmUpStage stage(builder, &control, ally.get(), &fightUI, surface, background, nullptr,
                            &playerParticles, &opponentParticles);
        // Only the credits run without an ally, and they show no HUD.
        if (!withAlly)
            stage.drawFightUI = false;
        playStage(stage);
        end = fightEnd(stage.finished, stage.getWinner());
    }
    letGoOfFighters();
    return end;
}
