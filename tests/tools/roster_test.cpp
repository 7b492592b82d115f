// The generated roster read back through the game: the data checker finds
// nothing, every fighter plays each of its moves to the end under a player's
// control and under the computer's, the computer picks its attacks from its
// list, the hero forms carry exactly their weapon rows, and palettes recolour.
#include "content/data_tree.h"
#include "content/roster/roster_numbers.h"
#include "tools/checkdata/check_data.h"

#include "control/ai.h"
#include "control/player_control.h"
#include "engine/audio.h"
#include "engine/clock.h"
#include "engine/gamepad.h"
#include "engine/globals.h"
#include "engine/timers.h"
#include "fighter/animation_set.h"
#include "fighter/character_data.h"
#include "fighter/input_checker.h"
#include "fighter/move_set.h"
#include "fighter/particles.h"
#include "fighter/target.h"
#include "screens/character_select.h"
#include "tests/support/test_support.h"

#include <SDL_mixer.h>
#include <algorithm>
#include <cmath>
#include <fstream>
#include <gtest/gtest.h>
#include <limits>
#include <map>
#include <memory>
#include <set>

using testing_support::ScratchDir;

namespace
{
// Stage types and props are fighters too, written beside the roster.
const std::vector<std::string> kOthers = {"GasSprayer", "AirshipDoor", "PostBox", "window1", "window2"};

// Each test writes the roster and the effects, faces and shared sounds it
// names into a scratch tree of its own (ctest runs each test in a process).
class Roster : public ::testing::Test
{
protected:
    void SetUp() override
    {
        screen = testing_support::openTestVideo();
        ASSERT_TRUE(datagen::generateDataTree(".", {"roster", "effects", "faces", "fightsounds"}));
    }
    void TearDown() override { releaseTestClock(); }

    ScratchDir scratch;
    SDL_Surface* screen = nullptr;
};

std::vector<std::string> everyone()
{
    std::vector<std::string> names = characterSelectScreen::getAllCharacters();
    names.insert(names.end(), kOthers.begin(), kOthers.end());
    return names;
}

TEST_F(Roster, TheDataCheckerFindsNothing)
{
    const std::vector<checkdata::Finding> found = checkdata::checkTree(screen);
    std::string text;
    for (const checkdata::Finding& f : found)
        text += checkdata::describe(f) + "\n";
    EXPECT_TRUE(found.empty()) << text;
}

// Plays the move under the control's frame events (sounds, shots,
// conditions) and the fighter's clock until the fighter is free again.
bool playsToItsEnd(playerControl& control, Fighter& f, moveInfo* m)
{
    f.changeAnim("standing");
    f.hp = f.maxHP;
    f.falling = false;
    f.grounded = true;
    f.y = 348;
    f.changeAction(m);
    for (int step = 0; step < 2000 && f.returnBusy(); ++step)
    {
        advanceTestClock(10);
        control.update();
        f.drawCam(0, 0);
    }
    return !f.returnBusy();
}

// Everything one fighter needs to be driven.
struct Driven
{
    soundSet sounds;
    std::unique_ptr<characterData> data;
    partInfoList kinds;
    particleList particles;
    particleList effects;
    Target target;

    Driven(const std::string& name, SDL_Surface* screen)
    {
        data = std::make_unique<characterData>(("data/characters/" + name + "/chardata").c_str(), screen, 0,
                                               &sounds);
        kinds.addList("default", screen);
    }
};

TEST_F(Roster, EveryFighterPlaysEachOfItsMovesAsPlayerAndAsComputer)
{
    setTestClock(1000);
    for (const std::string& name : everyone())
    {
        SCOPED_TRACE(name);
        Driven player(name, screen);
        ASSERT_TRUE(player.data->moves && player.data->moves->count > 0);
        playerControl control;
        control.init(screen);
        gamePad pad;
        inputChecker input(player.data->moves, &player.data->fighter);
        control.setup(&player.data->fighter, &player.kinds, &player.particles, &player.sounds,
                      player.data->anims, player.data->moves, &pad, &input, &player.target);
        control.effects = &player.effects;
        Driven computer(name, screen);
        AI ai;
        ai.init(screen);
        ai.setup(&computer.data->fighter, &computer.kinds, &computer.particles, &computer.sounds,
                 computer.data->anims, computer.data->moves, &computer.target,
                 ("data/characters/" + name + "/ai").c_str());
        ai.effects = &computer.effects;
        for (const auto& m : player.data->moves->moves)
        {
            EXPECT_TRUE(playsToItsEnd(control, player.data->fighter, m.get())) << m->name << " as player";
            EXPECT_TRUE(playsToItsEnd(ai, computer.data->fighter, computer.data->moves->findMove(m->name)))
                << m->name << " as computer";
        }
    }
}

// A beaten fighter stays down on its crash; when a new round gives its
// health back while it still lies there, it gets up.
TEST_F(Roster, TheBeatenStayDownUntilTheirHealthComesBack)
{
    setTestClock(1000);
    for (const std::string& name : everyone())
    {
        SCOPED_TRACE(name);
        Driven d(name, screen);
        moveInfo* crash = d.data->moves->findMove("crash");
        ASSERT_NE(crash, nullptr);
        playerControl control;
        control.init(screen);
        gamePad pad;
        inputChecker input(d.data->moves, &d.data->fighter);
        control.setup(&d.data->fighter, &d.kinds, &d.particles, &d.sounds, d.data->anims, d.data->moves, &pad,
                      &input, &d.target);
        control.effects = &d.effects;
        Fighter& f = d.data->fighter;
        f.grounded = true;
        f.y = 348;
        f.hp = 0;
        f.changeAction(crash);
        for (int step = 0; step < 1000; ++step)
        {
            advanceTestClock(10);
            control.update();
            f.drawCam(0, 0);
        }
        EXPECT_EQ(f.returnMoveName(), "crash") << "a beaten fighter gets up";
        f.setHP(f.maxHP, f.maxHP);
        for (int step = 0; step < 2000 && f.returnBusy(); ++step)
        {
            advanceTestClock(10);
            control.update();
            f.drawCam(0, 0);
        }
        EXPECT_FALSE(f.returnBusy()) << "a fighter with its health back stays down";
    }
}

// Every attack the computer may choose is a move it has, and facing a
// fighter that stands still at arm's length it gets round to one of them.
TEST_F(Roster, TheComputerAttacksFromItsList)
{
    setTestClock(1000);
    g_randomNumber.seed(7);
    for (const std::string& name : characterSelectScreen::getAllCharacters())
    {
        SCOPED_TRACE(name);
        Driven self(name, screen);
        Driven dummy(name, screen);
        AI ai;
        ai.init(screen);
        ai.setup(&self.data->fighter, &self.kinds, &self.particles, &self.sounds, self.data->anims,
                 self.data->moves, &self.target, ("data/characters/" + name + "/ai").c_str());
        ai.effects = &self.effects;
        self.target.setTarget(&dummy.data->fighter);
        std::set<std::string> attacks;
        for (int s = 0; s < aiAttackList::SectionCount; ++s)
            for (const aiAttack& a : ai.attackList.records[s])
                if (!a.name.empty())
                {
                    EXPECT_NE(self.data->moves->findMove(a.name), nullptr) << a.name;
                    attacks.insert(a.name);
                }
        for (const attackGroup& g : ai.attackList.linkedGroups)
            attacks.insert(g.names.begin(), g.names.end());
        Fighter& f = self.data->fighter;
        f.x = 300;
        f.y = 348;
        f.grounded = true;
        dummy.data->fighter.x = 330;
        dummy.data->fighter.y = 348;
        dummy.data->fighter.grounded = true;
        dummy.data->fighter.hp = 0; // a dummy the computer's moves cannot hurt or push
        std::set<std::string> used;
        for (int step = 0; step < 2000 && used.empty(); ++step)
        {
            advanceTestClock(10);
            ai.update();
            ai.updateAI();
            f.drawCam(0, 0);
            if (attacks.count(f.returnMoveName()))
                used.insert(f.returnMoveName());
            if (f.x < 290 || f.x > 310) // keep it in reach
                f.x = 300;
        }
        EXPECT_FALSE(used.empty()) << "no attack in 20 s of play";
    }
}

// A select character's fury answers a command of its own: a cheaper special on
// the same keys would take the power first, every time, and a player saving up
// for the fury would never see it.
TEST_F(Roster, AFuryIsTheOnlySpecialItsCommandStarts)
{
    for (const std::string& name : characterSelectScreen::getAllCharacters())
    {
        SCOPED_TRACE(name);
        Driven self(name, screen);
        const moveInfo* fury = self.data->moves->findMove("fury");
        if (!fury)
            continue;
        Fighter& f = self.data->fighter;
        f.grounded = true;
        f.changeAnim("standing");
        for (int power = 0; power <= f.maxPower; power += 5)
        {
            f.power = power;
            inputChecker input(self.data->moves, &f);
            int now = 1000;
            for (char key : fury->command)
                input.acceptInput({now++, key, f.state});
            const moveInfo* started = input.update(now);
            if (started && started->energyUsage > 0)
            {
                EXPECT_EQ(started, fury) << started->name << " at power " << power;
            }
            if (power >= fury->energyUsage)
            {
                EXPECT_EQ(started, fury) << "at power " << power;
            }
        }
    }
}

// Every select character has a heavy on C, a player's own blow: pressed from a
// stand it starts, costs nothing, strikes, and no other move answers C; the
// computer's attack list never names it.
TEST_F(Roster, AHeavyIsThePlayersOwnBlowOnC)
{
    for (const std::string& name : characterSelectScreen::getAllCharacters())
    {
        SCOPED_TRACE(name);
        Driven self(name, screen);
        const moveInfo* heavy = self.data->moves->findMove("heavy");
        ASSERT_NE(heavy, nullptr);
        EXPECT_EQ(heavy->command, "C");
        EXPECT_EQ(heavy->energyUsage, 0);
        for (const auto& m : self.data->moves->moves)
            if (m.get() != heavy)
            {
                EXPECT_EQ(m->command.find('C'), std::string::npos) << m->name;
            }
        Fighter& f = self.data->fighter;
        f.grounded = true;
        f.changeAnim("standing");
        inputChecker input(self.data->moves, &f);
        input.acceptInput({1000, 'C', f.state});
        EXPECT_EQ(input.update(1001), heavy);
        std::ifstream ai("data/characters/" + name + "/ai/attack");
        for (std::string line; std::getline(ai, line);)
            EXPECT_NE(line, "heavy");
    }
}

// The moves a player's presses of one button start from a stand, one after
// another: the one a first press starts, then each one linked on from it.
std::vector<const moveInfo*> chainOnButton(Driven& d, char button)
{
    Fighter& f = d.data->fighter;
    f.grounded = true;
    f.changeAnim("standing");
    inputChecker input(d.data->moves, &f);
    std::vector<const moveInfo*> chain;
    int now = 1000;
    input.acceptInput({now, button, f.state});
    moveInfo* m = input.update(++now);
    while (m && std::find(chain.begin(), chain.end(), m) == chain.end())
    {
        chain.push_back(m);
        f.changeAction(m);
        f.frame = f.frameTotal() - 1;
        input.acceptInput({++now, button, f.state});
        input.update(++now);
        f.changeAnim("standing");
        m = input.update(++now);
    }
    return chain;
}

int damageOf(const moveInfo& m)
{
    int sum = 0;
    for (int i = 0; i < m.sheet.frameCount(); ++i)
        sum += std::max(0, m.sheet.normalFrame(i)->damage);
    return sum;
}

// The kinds of the shots a move fires, in order: its frames' particles but the dust at the feet.
std::vector<std::string> shotsOf(const moveInfo& m)
{
    std::vector<std::string> shots;
    for (int i = 0; i < m.sheet.frameCount(); ++i)
        for (const std::string& line : m.sheet.normalFrame(i)->particles)
            if (line.rfind("dust", 0) != 0)
                shots.push_back(line.substr(0, line.find(' ')));
    return shots;
}

// The most of `measure` over a sheet's frames, or over its striking frames only.
template <typename Measure>
int mostOverFrames(const CSpriteBase& sheet, bool blowsOnly, Measure measure)
{
    int most = std::numeric_limits<int>::min();
    for (int i = 0; i < sheet.frameCount(); ++i)
    {
        const CSpriteFrame* f = sheet.normalFrame(i);
        if (!blowsOnly || f->damage > 0)
            most = std::max(most, measure(*f));
    }
    return most;
}

// How far in front of its anchor a move's striking frames reach, at most.
int reachOf(const moveInfo& m)
{
    return mostOverFrames(m.sheet, true, [](const CSpriteFrame& f) { return f.dmgX2 - f.anchorX; });
}

// A player's presses of A and of B, in versus and arcade, start the copies
// the numbers table asks for, whole chains of them, as many times as hard as
// the computer's blows they copy (a gun firing a player's rounds, which hit
// harder), a ghost's claw stretched as many pixels farther as the row says;
// the computer's attack list names only its own. Nick's forms, the
// story's player, keep one set of blows.
TEST_F(Roster, APlayersOwnBlowsOnAAndBStrikeAsTheNumbersSay)
{
    using datagen::roster::PlayerBlowNumbers;
    int characters = 0;
    for (const std::string& name : characterSelectScreen::getAllCharacters())
    {
        SCOPED_TRACE(name);
        const auto& rows = datagen::roster::playerBlowNumbers();
        const auto row = std::find_if(rows.begin(), rows.end(),
                                      [&](const PlayerBlowNumbers& r) { return name == r.name; });
        if (name.rfind("Nick", 0) == 0)
        {
            EXPECT_EQ(row, rows.end()) << "the story's player has blows of its own";
        }
        Driven self(name, screen);
        const int reach = row == rows.end() ? 0 : static_cast<int>(row->reach);
        // A claw's strike reaches farther; a body's rush does not.
        int farthestGain = 0;
        for (char button : {'A', 'B'})
        {
            SCOPED_TRACE(std::string(1, button));
            const float factor = row == rows.end() ? 1.0f : button == 'A' ? row->a : row->b;
            const bool copied = factor != 1.0f || reach != 0;
            const std::vector<const moveInfo*> chain = chainOnButton(self, button);
            ASSERT_FALSE(chain.empty()) << "a press starts nothing";
            for (const moveInfo* m : chain)
            {
                const bool own = m->name.size() > 3 && m->name.compare(m->name.size() - 3, 3, "Own") == 0;
                EXPECT_EQ(own, copied) << m->name;
                if (!own)
                    continue;
                const moveInfo* computers = self.data->moves->findMove(m->name.substr(0, m->name.size() - 3));
                ASSERT_NE(computers, nullptr) << m->name;
                ASSERT_NE(computers, m);
                const int expected = static_cast<int>(std::lround(damageOf(*computers) * factor));
                EXPECT_NEAR(damageOf(*m), expected, 2) << m->name << " against " << computers->name;
                // A player's own blow fires a player's rounds, as many as the computer's.
                std::vector<std::string> rounds = shotsOf(*computers);
                for (std::string& kind : rounds)
                    kind += "Own";
                EXPECT_EQ(shotsOf(*m), rounds) << m->name;
                const int gain = reachOf(*m) - reachOf(*computers);
                EXPECT_GE(gain, 0) << m->name;
                EXPECT_LE(gain, reach + 1) << m->name;
                farthestGain = std::max(farthestGain, gain);
            }
            // ... and it runs as far as the computer's chain it copies.
            std::string last = chain.back()->name;
            if (copied && last.size() > 3)
                last.resize(last.size() - 3);
            for (const auto& m : self.data->moves->moves)
                EXPECT_FALSE(m->link == last && m->command == std::string(1, button))
                    << "the chain stops before " << m->name;
            if (copied)
                ++characters;
        }
        EXPECT_NEAR(farthestGain, reach, 1) << "no copied strike reaches the row's pixels farther";
        std::ifstream ai("data/characters/" + name + "/ai/attack");
        for (std::string line; std::getline(ai, line);)
            EXPECT_TRUE(line.size() < 3 || line.compare(line.size() - 3, 3, "Own") != 0) << line;
    }
    EXPECT_GT(characters, 0) << "no character's player blows differ";
}

// How far above its feet a frame's box reaches, at its lowest (for a body)
// or at the lowest of its striking frames (for a blow).
int lowestAboveFeet(const CSpriteBase& sheet, bool blow)
{
    int lowest = std::numeric_limits<int>::max();
    for (int i = 0; i < sheet.frameCount(); ++i)
    {
        const CSpriteFrame* f = sheet.normalFrame(i);
        if (blow && f->damage > 0)
            lowest = std::min(lowest, f->anchorY - f->dmgY2);
        else if (!blow)
            lowest = std::min(lowest, f->anchorY - f->colY1);
    }
    return lowest;
}

// A heavy sweeps low: every select character's, a floating ghost's and a
// burning skull's too, reaches down past a standing hound's back, so the
// lowest body in the roster can be hit by it.
TEST_F(Roster, AHeavyReachesDownPastAHoundsBack)
{
    Driven hound("HellHound", screen);
    const CSpriteBase* standing = hound.data->anims->returnAnimation("standing");
    ASSERT_NE(standing, nullptr);
    const int back = lowestAboveFeet(*standing, false);
    ASSERT_GT(back, 0);
    for (const std::string& name : characterSelectScreen::getAllCharacters())
    {
        SCOPED_TRACE(name);
        Driven self(name, screen);
        moveInfo* heavy = self.data->moves->findMove("heavy");
        ASSERT_NE(heavy, nullptr);
        EXPECT_LT(lowestAboveFeet(heavy->sheet, true), back) << "the hound's back is " << back << " px up";
    }
}

// How far above its feet a move's striking frames reach, at their highest.
int highestBlowAboveFeet(const CSpriteBase& sheet)
{
    return mostOverFrames(sheet, true, [](const CSpriteFrame& f) { return f.anchorY - f.dmgY1; });
}

// The tank's ram and the heavy and fury shaped from it strike with the bow's
// whole front: the great ghost, which floats highest, is in reach of them.
TEST_F(Roster, TheTanksRamReachesUpToAFloatingGhost)
{
    Driven ghost("MegaGhost", screen);
    const CSpriteBase* floating = ghost.data->anims->returnAnimation("standing");
    ASSERT_NE(floating, nullptr);
    // It bobs: the underside at the top of its bob.
    const int underside =
        mostOverFrames(*floating, false, [](const CSpriteFrame& f) { return f.anchorY - f.colY2; });
    ASSERT_GT(underside, 0);
    Driven tank("Tank", screen);
    for (const char* name : {"ram", "heavy", "fury"})
    {
        SCOPED_TRACE(name);
        const moveInfo* m = tank.data->moves->findMove(name);
        ASSERT_NE(m, nullptr);
        EXPECT_GE(highestBlowAboveFeet(m->sheet), underside + 8) << "the ghost floats " << underside << " px up";
    }
}

// How far in front of its anchor a move's striking frames reach, at their furthest.
int furthestReach(const CSpriteBase& sheet)
{
    return mostOverFrames(sheet, true, [](const CSpriteFrame& f) { return f.dmgX2 - f.anchorX; });
}

// The sword's Ultra is the impaling lunge run on through: from the same lunge
// its blow reaches well past where Impale Strike's blade ends.
TEST_F(Roster, TheImpalingUltraReachesPastTheBlade)
{
    Driven nick("Nick", screen);
    const moveInfo* lunge = nick.data->moves->findMove("ImpaleStrike");
    const moveInfo* ultra = nick.data->moves->findMove("ImpaleStrikeUltraLv3");
    ASSERT_NE(lunge, nullptr);
    ASSERT_NE(ultra, nullptr);
    EXPECT_GE(furthestReach(ultra->sheet) - furthestReach(lunge->sheet), 30);
}

// A rifle's butt stroke is driven out as far as the kick that follows it, so
// a soldier or Rigby pressing A a step off lands it and not only the kick.
TEST_F(Roster, ARiflesButtReachesAsFarAsTheKickAfterIt)
{
    for (const char* name : {"ArmyGunner", "Rigby"})
    {
        SCOPED_TRACE(name);
        Driven gunner(name, screen);
        const moveInfo* butt = gunner.data->moves->findMove("buttStrike");
        const moveInfo* kick = gunner.data->moves->findMove("bootKick");
        ASSERT_NE(butt, nullptr);
        ASSERT_NE(kick, nullptr);
        EXPECT_GE(furthestReach(butt->sheet), furthestReach(kick->sheet));
    }
}

// The leftmost and rightmost columns a picture draws in rows y0..y1 (its
// pixels not of the key colour); {-1, -1} when those rows draw nothing.
std::pair<int, int> drawnColumns(SDL_Surface* s, int y0, int y1)
{
    // One lock a picture: each lock of an encoded picture decodes it whole.
    SDL_LockSurface(s);
    const bool keyedOut = (s->flags & SDL_SRCCOLORKEY) != 0;
    const Uint32 key = s->format->colorkey;
    int left = -1, right = -1;
    for (int y = std::max(0, y0); y <= std::min(s->h - 1, y1); ++y)
    {
        const Uint32* row = static_cast<const Uint32*>(s->pixels) + y * (s->pitch / 4);
        for (int x = 0; x < s->w; ++x)
            if (!keyedOut || row[x] != key)
            {
                left = left < 0 ? x : std::min(left, x);
                right = std::max(right, x);
            }
    }
    SDL_UnlockSurface(s);
    return {left, right};
}

// How many pixels a striking frame's box runs past what the frame draws in
// the rows the box spans, in the direction the blow faces: forward, unless
// the box lies behind the anchor (a blow struck backwards). Where those rows
// draw nothing at all, the whole box is past the drawing.
int pastTheDrawing(const CSpriteFrame& f)
{
    EXPECT_EQ(f.image->format->BytesPerPixel, 4);
    const auto [left, right] = drawnColumns(f.image, f.dmgY1, f.dmgY2);
    if (right < 0)
        return f.dmgX2 - f.dmgX1 + 1;
    const bool forward = f.dmgX1 + f.dmgX2 >= 2 * f.anchorX;
    return forward ? f.dmgX2 - right : left - f.dmgX1;
}

// A blow all round the striker (a ring, a whirlwind, a wail): its box reaches
// past the body's back as well as past its front.
bool allRound(const CSpriteFrame& f)
{
    return f.dmgX1 < f.colX1 && f.dmgX2 > f.colX2;
}

// A weapon form's finisher, the level-3 special that costs power: the
// impaling Ultra's thrust runs on past the blade.
bool powerFinisher(const moveInfo& m)
{
    const std::string tail = "Lv3";
    return m.energyUsage > 0 && m.name.size() > tail.size() &&
           m.name.compare(m.name.size() - tail.size(), tail.size(), tail) == 0;
}

// The airship door's slams strike the gangway before its frame: a stage
// piece's blow, with no limb to draw.
const std::set<std::pair<std::string, std::string>> kUndrawnSlams = {{"AirshipDoor", "shutterSlam"},
                                                                     {"AirshipDoor", "lowSlam"}};

// A player sees a blow land where its limb or weapon is drawn: no striking
// frame's box runs more than a few pixels past the picture in its rows, the
// computer's blows and a player's own copies alike. Blows all round the
// striker, the weapon forms' finishers and the door's slams strike past what
// is drawn by design.
TEST_F(Roster, EveryBlowHitsWhereItIsDrawn)
{
    constexpr int kMostPast = 8;
    int checked = 0;
    std::set<std::pair<std::string, std::string>> slamsSeen;
    for (const std::string& name : everyone())
    {
        SCOPED_TRACE(name);
        moveSet moves;
        moves.loadAll("data/characters/" + name);
        for (const auto& m : moves.moves)
            for (int i = 0; i < m->sheet.frameCount(); ++i)
            {
                const CSpriteFrame& f = *m->sheet.normalFrame(i);
                if (f.damage <= 0)
                    continue;
                if (kUndrawnSlams.count({name, m->name}))
                {
                    slamsSeen.insert({name, m->name});
                    continue;
                }
                if (allRound(f) || powerFinisher(*m))
                    continue;
                ++checked;
                EXPECT_LE(pastTheDrawing(f), kMostPast) << m->name << " frame " << i;
            }
    }
    EXPECT_GT(checked, 0);
    EXPECT_EQ(slamsSeen, kUndrawnSlams) << "a named slam is gone";
}

struct Row
{
    std::string move;
    std::string command;
    int energy;
};

// The weapon screen's rows, by form.
const std::map<std::string, std::vector<Row>> kRows = {
    {"Nick",
     {{"BloodBath", "RDB", 20},
      {"ImpaleStrike", "DRA", 20},
      {"SlidingSawLv1", "A", 0},
      {"AirSnareLv2", "DB", 30},
      {"ImpaleStrikeUltraLv3", "DRA", 50}}},
    {"NickBBBat", {{"FoulBallLv1", "DRB", 20}, {"StrikeZoneLv2", "DDA", 20}, {"HomeRunLv3", "DRA", 50}}},
    {"NickWhip", {{"UpperSlashLv1", "A", 0}, {"ThunderStruckLv2", "DRB", 30}, {"StormCloudLv3", "DDB", 30}}},
    {"NickSwords", {{"CrossSlashLv1", "DRB", 30}, {"AirStrikeLv2", "B", 20}, {"BurnadoLv3", "DDB", 30}}},
    {"NickGauntlets", {{"WreckLv1", "DDB", 20}, {"GroundPoundLv2", "A", 0}, {"MegatonPunchLv3", "DRA", 30}}},
    {"NickBlackBlade",
     {{"LesserDemonLv1", "DRA", 30}, {"SummonSlopsLv2", "DDB", 20}, {"SummonRortLv3", "DRB", 30}}},
};

bool isRow(const std::vector<Row>& rows, const std::string& name)
{
    for (const Row& r : rows)
        if (r.move == name)
            return true;
    return false;
}

// Each form has its rows with their commands and costs, no other move that
// costs power or carries a level, and nothing but versus's heavy on the swap
// button; a
// locked level leaves the row's move unreachable and, where two rows share a
// command, the lower one answers.
TEST_F(Roster, HeroFormsCarryExactlyTheirWeaponRows)
{
    for (const auto& form : kRows)
    {
        SCOPED_TRACE(form.first);
        moveSet moves;
        moves.loadAll("data/characters/" + form.first);
        for (const Row& r : form.second)
        {
            moveInfo* m = moves.findMove(r.move);
            ASSERT_NE(m, nullptr) << r.move;
            EXPECT_EQ(m->command, r.command) << r.move;
            EXPECT_EQ(m->energyUsage, r.energy) << r.move;
        }
        for (const auto& m : moves.moves)
        {
            const bool levelled = m->name.find("Lv") != std::string::npos;
            if (m->energyUsage > 0 || levelled)
            {
                EXPECT_TRUE(isRow(form.second, m->name)) << m->name << " is not on the weapon screen";
            }
            // C swaps weapons in the story: only versus's heavy answers it.
            if (m->name != "heavy")
            {
                EXPECT_EQ(m->command.find('C'), std::string::npos) << m->name;
            }
        }
        moves.lockMoves(0);
        for (const auto& m : moves.moves)
        {
            if (m->name.find("Lv") != std::string::npos)
            {
                EXPECT_EQ(m->command, "zzz") << m->name;
            }
        }
    }
    // With level 3 locked, Nick's DRA finds Impale Strike; unlocked, the Ultra
    // is tried first.
    moveSet nick;
    nick.loadAll("data/characters/Nick");
    auto firstWith = [&](const std::string& command)
    {
        for (moveList* l = nick.returnMoveList("A"); l; l = l->next)
            if (l->move->command == command)
                return l->move->name;
        return std::string();
    };
    EXPECT_EQ(firstWith("DRA"), "ImpaleStrikeUltraLv3");
    nick.lockMoves(2);
    EXPECT_EQ(firstWith("DRA"), "ImpaleStrike");
}

// Props only stand, react and break.
TEST_F(Roster, PropsOnlyStandReactAndBreak)
{
    const std::set<std::string> allowed = {"hit1", "hit2", "hit3", "hit1Low", "hit2Low", "crash"};
    for (const char* name : {"PostBox", "window1", "window2"})
    {
        SCOPED_TRACE(name);
        animationSet anims;
        anims.loadAll(std::string("data/characters/") + name);
        ASSERT_EQ(anims.count, 1);
        EXPECT_EQ(anims.anims[0]->name, "standing");
        moveSet moves;
        moves.loadAll(std::string("data/characters/") + name);
        for (const auto& m : moves.moves)
            EXPECT_TRUE(allowed.count(m->name)) << m->name;
        EXPECT_EQ(moves.count, static_cast<int>(allowed.size()));
    }
}

// Loaded in palette 3, a fighter's frames keep their shape and key but change
// colour.
TEST_F(Roster, PalettesRecolourTheFramesAndKeepTheKey)
{
    soundSet s0, s3;
    characterData plain("data/characters/ZombieGuy/chardata", screen, 0, &s0);
    characterData tinted("data/characters/ZombieGuy/chardata", screen, 3, &s3);
    const CSpriteFrame* a = plain.anims->findAnimation("standing")->normalFrame(0);
    const CSpriteFrame* b = tinted.anims->findAnimation("standing")->normalFrame(0);
    ASSERT_TRUE(a && b && a->image && b->image);
    ASSERT_EQ(a->image->w, b->image->w);
    ASSERT_EQ(a->image->h, b->image->h);
    int changed = 0, keyedBoth = 0, keyedOne = 0;
    const Uint32 keyA = a->image->format->colorkey, keyB = b->image->format->colorkey;
    for (int y = 0; y < a->image->h; ++y)
        for (int x = 0; x < a->image->w; ++x)
        {
            const Uint32 pa = testing_support::pixelAt(a->image, x, y),
                         pb = testing_support::pixelAt(b->image, x, y);
            const bool ka = pa == keyA, kb = pb == keyB;
            keyedBoth += ka && kb;
            keyedOne += ka != kb;
            changed += !ka && !kb && pa != pb;
        }
    EXPECT_GT(keyedBoth, 0);
    EXPECT_EQ(keyedOne, 0);
    EXPECT_GT(changed, 100);
}
} // namespace
