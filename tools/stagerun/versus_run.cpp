// A versus fight between two computer players, set up as versus mode sets it up.
#include "tools/stagerun/versus_run.h"

#include "engine/clock.h"
#include "engine/globals.h"
#include "engine/present.h"
#include "modes/versus_mode.h"
#include "tools/stagerun/stage_run.h"

// Both paths are relative, so they resolve against the working directory, under the character's
// own folder in data/characters.
versusFighter rosterFighter(const std::string& name)
{
    return {"data/characters/" + name + "/chardata", "data/characters/" + name + "/ai"};
}

versusFight::versusFight(SDL_Surface* screen, const versusFighter& left, const versusFighter& right,
                         const std::string& background, int health)
    : one(left.chardata.c_str(), screen, 0, &sounds), two(right.chardata.c_str(), screen, 1, &sounds)
{
    // The chardata's own maximum is kept before a positive `health` below may replace it, so the
    // outcome can report both.
    chardataHealth[0] = one.fighter.maxHP;
    chardataHealth[1] = two.fighter.maxHP;
    // A `health` of 0 or below leaves each side as its chardata builds it; a positive one is given
    // to both sides alike.
    if (health > 0)
        for (characterData* c : {&one, &two})
            c->fighter.setHP(health, health);
    // Fixed starting spots: the left fighter at x 300, the right one at x 500, both at y 500.
    one.fighter.x = 300;
    one.fighter.y = 500;
    two.fighter.x = 500;
    two.fighter.y = 500;
    ui.init(&one.fighter, &two.fighter, screen);
    effects.addList("default", screen);
    faces1.addList("faces", "face", screen);
    faces2.addList("faces", "face", screen);
    // The aims cross: the first fighter's AI is handed `aimAtTwo` and the second's `aimAtOne`, so
    // each one targets the other.
    aimAtTwo.setTarget(&two.fighter);
    aimAtOne.setTarget(&one.fighter);
    ai1.init(screen);
    // The AI keeps pointers to the effects, particle list, sounds and target passed here, so those
    // members must outlive it.
    ai1.setup(&one.fighter, &effects, &list1, &sounds, one.anims, one.moves, &aimAtTwo,
              left.aiFolder.c_str());
    ai1.faceInfo = &faces1;
    ai2.init(screen);
    ai2.setup(&two.fighter, &effects, &list2, &sounds, two.anims, two.moves, &aimAtOne,
              right.aiFolder.c_str());
    ai2.faceInfo = &faces2;
    for (AI* ai : {&ai1, &ai2})
    {
        // Both AIs get the same settings, so neither side is set apart by them.
        ai->thinkMode = 2;
        ai->aiLevel = 0;
    }
    // The match is built last because it takes pointers to both AIs, the UI and both particle
    // lists.
    match = std::make_unique<PlayerVsPlayerScreen>(&ai1, &ai2, &ui, screen, background, nullptr, &list1,
                                                   &list2, 2);
}

versusFight::~versusFight()
{
    // Members are destroyed in reverse declaration order, so left alone `match` would be destroyed
    // after the AIs and lists declared below it; resetting it here ends it while they still exist.
    match.reset();
    list1.removeAll();
    list2.removeAll();
}

void versusFight::play(const std::function<void(PlayerVsPlayerScreen&)>& everyFrame)
{
    // The observer captures `everyFrame` by reference, so it is set only while `update` runs and
    // is cleared before this call returns.
    setFrameObserver(
        [&](SDL_Surface*)
        {
            if (everyFrame)
                everyFrame(*match);
        });
    // `update` runs the whole match loop, returning at its end or once `fullyQuit` is set.
    match->update();
    setFrameObserver(nullptr);
}

versusOutcome playVersus(SDL_Surface* screen, const std::string& player, const std::string& opponent,
                         const std::string& background, Uint32 limitMs, flashMeter* flashes)
{
    versusOutcome out;
    // Restarting the clock keeps an earlier run's hit-stop from holding this run's first frames.
    restartGameClock();
    const Uint32 start = gameTicks();
    {
        // A health of 1000000 lets the fight last out `limitMs`. The inner block ends the fight,
        // and everything it points to, before `fullyQuit` is reset below.
        versusFight fight(screen, rosterFighter(player), rosterFighter(opponent), background, 1000000);
        fight.play(
            [&](PlayerVsPlayerScreen& match)
            {
                // Game time moves one frame on per presented frame, and the limit check is
                // measured on that time.
                stepGameClock();
                if (flashes)
                    flashes->frame(match.target, gameTicks());
                // Setting `fullyQuit` makes `update` return. It is cleared after the fight so the
                // next run is not stopped at once.
                if (gameTicks() - start >= limitMs)
                    fullyQuit = true;
            });
        // With the override above, `maxHP` is the fight's health, so this is the damage taken in
        // the fight.
        out.healthLost[0] = fight.one.fighter.maxHP - fight.one.fighter.hp;
        out.healthLost[1] = fight.two.fighter.maxHP - fight.two.fighter.hp;
        out.chardataHealth[0] = fight.chardataHealth[0];
        out.chardataHealth[1] = fight.chardataHealth[1];
        out.gameMs = gameTicks() - start;
    }
    fullyQuit = false;
    return out;
}

peopleMatchOutcome playPeopleVersus(SDL_Surface* target, const std::string& one, const std::string& two,
                                    playerModel model, unsigned seed, Uint32 limitMs,
                                    const std::optional<std::array<newcomerTraits, 2>>& traits)
{
    peopleMatchOutcome out;
    restartGameClock();
    const Uint32 start = gameTicks();
    Uint32 roundStart = 0;
    bool fighting = false;
    // A round is recorded once per fighting stretch and only while there is room: the state
    // turning 2 at 5000 ms and leaving it at 47000 ms records 42000.
    auto endRound = [&]
    {
        if (fighting && out.rounds < kMostRounds)
            out.roundMs[out.rounds++] = gameTicks() - roundStart;
        fighting = false;
    };
    // Each side's health at the last frame: a fall is the other side's blow,
    // a rise the next round's fresh health.
    int lastHealth[2] = {0, 0};
    std::unique_ptr<scriptedPlayer> players[2];
    PlayerVsPlayerScreen* match = nullptr;
    auto countDamage = [&]
    {
        // A drop in side i's health is credited to the other side: lastHealth[0] 100 and hp 88 add
        // 12 to damageDealt[1]. A rise, such as a new round's full health, only moves lastHealth.
        const Fighter* sides[2] = {match->control1->fighter, match->control2->fighter};
        for (int i = 0; i < 2; ++i)
        {
            if (sides[i]->hp < lastHealth[i])
                out.damageDealt[1 - i] += lastHealth[i] - sides[i]->hp;
            lastHealth[i] = sides[i]->hp;
        }
    };
    vsMode mode;
    mode.init(target);
    // Two picks of one character take two palettes, as at character select.
    const int palette2 = one == two ? 1 : 0;
    // Frames before fightMatch hands over the match still move the clock but are not counted.
    setFrameObserver(
        [&](SDL_Surface*)
        {
            stepGameClock();
            if (!match)
                return;
            // Only state 2 counts as fighting; any other state closes the open round.
            if (match->state == 2 && !fighting)
            {
                fighting = true;
                roundStart = gameTicks();
            }
            else if (match->state != 2)
                endRound();
            countDamage();
            out.wins[0] = match->wins1;
            out.wins[1] = match->wins2;
            // These are rewritten on every frame, so after the loop they hold the last frame's
            // score.
            out.finished = match->checkForVictor();
            for (auto& p : players)
                p->step();
            if (gameTicks() - start >= limitMs)
                fullyQuit = true;
        });
    // The callback runs once the match screen exists. It sets the starting health and builds each
    // side's player on its fighter, its own pad and the opposing fighter.
    mode.fightMatch({one, 0}, {two, palette2},
                    [&](PlayerVsPlayerScreen& m)
                    {
                        match = &m;
                        lastHealth[0] = m.control1->fighter->hp;
                        lastHealth[1] = m.control2->fighter->hp;
                        Fighter* f1 = m.control1->fighter;
                        Fighter* f2 = m.control2->fighter;
                        players[0] = std::make_unique<scriptedPlayer>(f1, m.control1->pad, f2, model, seed);
                        // Side 2's seed is derived from `seed`, so the two sides press differently
                        // while a rerun with the same seed repeats them.
                        players[1] = std::make_unique<scriptedPlayer>(f2, m.control2->pad, f1, model,
                                                                      seed * 2654435761u + 1u);
                        // Versus mode's third button strikes: both sides press it.
                        for (int side = 0; side < 2; ++side)
                        {
                            players[side]->thirdButtonStrikes = true;
                            // Traits are applied only to newcomer players; for other models they
                            // are ignored.
                            if (traits && model == playerModel::Newcomer)
                                players[side]->setTraits((*traits)[side]);
                        }
                    });
    // The observer captures this function's locals, so it must be cleared before they go out of
    // scope.
    setFrameObserver(nullptr);
    // A round still going when the limit stopped the match is counted up to this point.
    endRound();
    // The side with more wins takes the match: wins {2,1} give 1, and equal wins give 0.
    if (out.finished)
        out.winner = out.wins[0] > out.wins[1] ? 1 : out.wins[1] > out.wins[0] ? 2 : 0;
    out.gameMs = gameTicks() - start;
    fullyQuit = false;
    return out;
}
