// The player models that play stages and story fights headless. The scripted
// player strikes A and B by turns (and C where C strikes rather than swaps
// weapons), and with power to spend one of Nick's specials instead: no blow
// stops a special, so a crowd cannot keep him down.
#include "tools/stagerun/scripted_player.h"

#include "control/enemy_ai.h"
#include "control/player_control.h"
#include "engine/clock.h"
#include "engine/gamepad.h"
#include "fighter/collision.h"
#include "fighter/fighter.h"
#include "fighter/move_set.h"
#include "screens/beat_em_up_stage.h"
#include "screens/segment_builder.h"
#include "screens/stage_segments.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <initializer_list>

namespace
{
// Close enough to a trigger's x to set it off (it fires strictly within 20).
constexpr int kTriggerReach = 8;
// How far from the enemy's body Nick strikes: near enough for his short blows,
// which land a little beyond his own body.
constexpr int kStrikeReach = 20;
// How far from Nick's body an enemy is close enough to spend a special on.
constexpr int kSpecialReach = 40;
// The power BloodBath and ImpaleStrike cost.
constexpr int kSpecialCost = 20;

// The room between two fighters' bodies, below zero where they overlap. It is
// taken from the body boxes, not the anchors, which may sit anywhere in a wide
// body such as a tank's.
int gapBetween(const Fighter* a, const Fighter* b)
{
    const colBox p = a->getCBox();
    const colBox q = b->getCBox();
    if (p.x2 <= p.x1 || q.x2 <= q.x1)
        return std::abs(a->x - b->x);
    return std::max(q.x1 - p.x2, p.x1 - q.x2);
}

// Whether b stands to the right of a, by the middles of their bodies.
bool standsRightOf(const Fighter* b, const Fighter* a)
{
    const colBox p = a->getCBox();
    const colBox q = b->getCBox();
    if (p.x2 <= p.x1 || q.x2 <= q.x1)
        return b->x >= a->x;
    return q.x1 + q.x2 >= p.x1 + p.x2;
}

bool inRange(int key)
{
    return key > 0 && key < SDLK_LAST;
}

void pressKey(int key)
{
    if (!inRange(key))
        return;
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.type = SDL_KEYDOWN;
    e.key.state = SDL_PRESSED;
    e.key.keysym.sym = static_cast<SDLKey>(key);
    SDL_PushEvent(&e);
}

// Presses keys in order, so the control reads them as one command.
void pressKeys(std::initializer_list<int> keys)
{
    for (int key : keys)
        pressKey(key);
}

// Presses a move's command: D down, R forward, L back, A, B and C the buttons.
void pressCommand(const std::string& command, const gamePad* pad, int forward, int back)
{
    for (char c : command)
        pressKey(c == 'D' ? pad->keyDown : c == 'R' ? forward : c == 'L' ? back
                 : c == 'A' ? pad->keyA : c == 'B' ? pad->keyB : c == 'C' ? pad->keyC : 0);
}

// The newcomer presses at most six times a second: a press at least this long after the last.
constexpr Uint32 kPressGapMs = 167;
// ... and at most this long, so that it keeps pressing at a human rate.
constexpr Uint32 kLongestPressGapMs = 500;
// The newcomer mashes once an enemy is this near to its body.
constexpr int kMashReach = 30;
// A newcomer with traits stands within its reach this far beyond it, so that
// the near end of the spread is touching rather than overlapping.
constexpr int kTouching = 4;
// How long it goes on pressing at nothing before it walks in a step.
constexpr Uint32 kImpatientMs = 3000;
constexpr Uint32 kImpatientStepMs = 250;
// How often a newcomer that moves about jumps in or steps back, and for how long.
constexpr Uint32 kLeastMoveAboutMs = 1500;
constexpr Uint32 kMostMoveAboutMs = 3500;
constexpr Uint32 kJumpInMs = 300;
constexpr Uint32 kLeastStepBackMs = 250;
constexpr Uint32 kMostStepBackMs = 500;

// How far a fighter's plain blows (A, B or C from a stand) reach past the
// front of its body, as its frames draw them; none when it has none.
std::optional<int> plainBlowsReach(const Fighter* f)
{
    std::optional<int> best;
    if (!f->moves)
        return best;
    for (const auto& m : f->moves->moves)
    {
        if (m->command != "A" && m->command != "B" && m->command != "C")
            continue;
        if (m->startFrom != "NULL" || m->energyUsage > 0)
            continue;
        for (int i = 0; i < m->sheet.frameCount(); ++i)
        {
            const CSpriteFrame* frame = m->sheet.normalFrame(i);
            if (frame && frame->damage > 0 && frame->dmgX2 > frame->dmgX1)
                best = std::max(best.value_or(0), frame->dmgX2 - frame->colX2);
        }
    }
    return best;
}

// Whether a move is an unlocked special started on the ground from a stand.
bool isGroundSpecial(const moveInfo& m)
{
    return m.energyUsage > 0 && m.command != "zzz" && m.link == "NULL" && m.startFrom == "NULL" &&
           m.condition.find("ground = true") != std::string::npos;
}

// A weapon's own ground special: the dearest unlocked one, which the player
// saves its power for; the later of equals, since a weapon level unlocks its
// specials in order. Nick's own sword spends on his lunge and his sweep
// (BloodBath, ImpaleStrike) until his level 3 unlocks a dearer one, his
// finisher, which a practised player saves for. Null when there is none.
const moveInfo* ownGroundSpecial(const Fighter* f)
{
    if (!f->moves)
        return nullptr;
    const moveInfo* best = nullptr;
    for (const auto& m : f->moves->moves)
        if (isGroundSpecial(*m) && (!best || m->energyUsage >= best->energyUsage))
            best = m.get();
    if (best && f->moves->findMove("ImpaleStrike") && best->energyUsage <= kSpecialCost)
        return nullptr;
    return best;
}
} // namespace

bool parsePlayerModel(const std::string& name, playerModel& model)
{
    if (name == "scripted")
        model = playerModel::Scripted;
    else if (name == "newcomer")
        model = playerModel::Newcomer;
    else
        return false;
    return true;
}

const char* playerModelName(playerModel model)
{
    return model == playerModel::Newcomer ? "newcomer" : "scripted";
}

newcomerTraits drawNewcomerTraits(unsigned seed)
{
    // Whole steps of the traits, so a seed draws the same point on any library.
    std::mt19937 random(seed);
    auto between = [&](int least, int most) { return std::uniform_int_distribution<int>(least, most)(random); };
    newcomerTraits t;
    t.reach = between(static_cast<int>(kNearestReach * 100), static_cast<int>(kFarthestReach * 100)) / 100.0;
    t.pressesPerSecond = between(static_cast<int>(kSlowestPresses * 10), static_cast<int>(kFastestPresses * 10)) / 10.0;
    t.favoured = between(0, kButtonGroups - 1) - 1;
    t.movesAbout = between(0, 1) == 1;
    t.pressesWalkingIn = between(0, 1) == 1;
    return t;
}

int buttonGroupOf(const newcomerTraits& t)
{
    return t.favoured + 1;
}

const char* buttonGroupName(int group)
{
    static const char* const names[kButtonGroups] = {"even", "A", "B", "C"};
    return group >= 0 && group < kButtonGroups ? names[group] : "?";
}

std::array<int, 4> spreadHalvesOf(const newcomerTraits& t)
{
    const bool far = t.reach > (kNearestReach + kFarthestReach) / 2;
    const bool fast = t.pressesPerSecond > (kSlowestPresses + kFastestPresses) / 2;
    return {far ? 1 : 0, fast ? 3 : 2, t.movesAbout ? 5 : 4, t.pressesWalkingIn ? 7 : 6};
}

const char* spreadHalfName(int half)
{
    static const char* const names[kSpreadHalves] = {"near",  "far",    "slow",        "fast",
                                                     "still", "moving", "stops first", "walks in"};
    return half >= 0 && half < kSpreadHalves ? names[half] : "?";
}

newcomerTraits atPoint(const newcomerPoint& point, newcomerTraits drawn)
{
    drawn.reach = point.reach.value_or(drawn.reach);
    drawn.pressesPerSecond = point.pressesPerSecond.value_or(drawn.pressesPerSecond);
    drawn.favoured = point.favoured.value_or(drawn.favoured);
    drawn.movesAbout = point.movesAbout.value_or(drawn.movesAbout);
    drawn.pressesWalkingIn = point.pressesWalkingIn.value_or(drawn.pressesWalkingIn);
    return drawn;
}

bool holdsEveryTrait(const newcomerPoint& p)
{
    return p.reach && p.pressesPerSecond && p.favoured && p.movesAbout && p.pressesWalkingIn;
}

bool pointReachesGroup(const newcomerPoint& point, int group)
{
    return !point.favoured || *point.favoured + 1 == group;
}

bool pointReachesHalf(const newcomerPoint& point, int half)
{
    // Halves come in pairs, one pair a trait, in the order of spreadHalvesOf.
    const int trait = half / 2;
    const bool held[] = {point.reach.has_value(), point.pressesPerSecond.has_value(),
                         point.movesAbout.has_value(), point.pressesWalkingIn.has_value()};
    return trait < 0 || trait >= 4 || !held[trait] || spreadHalvesOf(atPoint(point, {}))[trait] == half;
}

bool parseNewcomerPoint(const std::string& text, newcomerPoint& point)
{
    newcomerPoint p;
    std::size_t from = 0;
    while (from < text.size())
    {
        const std::size_t comma = std::min(text.find(',', from), text.size());
        const std::string item = text.substr(from, comma - from);
        from = comma + 1;
        const std::size_t equals = item.find('=');
        const std::string key = item.substr(0, equals);
        const std::string value = equals == std::string::npos ? "" : item.substr(equals + 1);
        char* end = nullptr;
        const double number = std::strtod(value.c_str(), &end);
        const bool isNumber = !value.empty() && end && *end == '\0';
        bool good = true;
        if (key == "reach")
        {
            good = isNumber && number >= kNearestReach && number <= kFarthestReach;
            p.reach = number;
        }
        else if (key == "presses")
        {
            good = isNumber && number >= kSlowestPresses && number <= kFastestPresses;
            p.pressesPerSecond = number;
        }
        else if (key == "buttons")
        {
            static const char* const names[] = {"A", "B", "C"};
            p.favoured = value == "even" ? -1 : -2;
            for (int b = 0; b < 3; ++b)
                if (value == names[b])
                    p.favoured = b;
            good = *p.favoured != -2;
        }
        else if (key == "moves")
        {
            good = value == "yes" || value == "no";
            p.movesAbout = value == "yes";
        }
        else if (key == "walkin")
        {
            good = value == "yes" || value == "no";
            p.pressesWalkingIn = value == "yes";
        }
        else
            good = false;
        if (!good)
        {
            std::fprintf(stderr,
                         "newcomer trait \"%s\" is not one of reach=%.2f..%.2f, presses=%.0f..%.0f, "
                         "buttons=even|A|B|C, moves=yes|no, walkin=yes|no\n",
                         item.c_str(), kNearestReach, kFarthestReach, kSlowestPresses, kFastestPresses);
            return false;
        }
    }
    if (!p.reach && !p.pressesPerSecond && !p.favoured && !p.movesAbout && !p.pressesWalkingIn)
    {
        std::fprintf(stderr,
                     "newcomer traits \"%s\" name none of reach, presses, buttons, moves and walkin\n",
                     text.c_str());
        return false;
    }
    point = p;
    return true;
}

bool parseNewcomerTraits(const std::string& text, newcomerTraits& traits)
{
    newcomerPoint p;
    if (!parseNewcomerPoint(text, p))
        return false;
    if (!holdsEveryTrait(p))
    {
        std::fprintf(stderr, "newcomer traits \"%s\" must name reach, presses, buttons, moves and walkin\n",
                     text.c_str());
        return false;
    }
    traits = atPoint(p, traits);
    return true;
}

std::string newcomerTraitsText(const newcomerTraits& t)
{
    // A point that holds every trait reads as the traits themselves.
    return newcomerPointText({t.reach, t.pressesPerSecond, t.favoured, t.movesAbout, t.pressesWalkingIn});
}

std::string newcomerPointText(const newcomerPoint& p)
{
    std::string text;
    auto add = [&](const char* key, const std::string& value)
    { text += (text.empty() ? "" : ",") + std::string(key) + "=" + value; };
    char number[32];
    if (p.reach)
    {
        std::snprintf(number, sizeof number, "%.2f", *p.reach);
        add("reach", number);
    }
    if (p.pressesPerSecond)
    {
        std::snprintf(number, sizeof number, "%.1f", *p.pressesPerSecond);
        add("presses", number);
    }
    if (p.favoured)
        add("buttons", buttonGroupName(*p.favoured + 1));
    if (p.movesAbout)
        add("moves", *p.movesAbout ? "yes" : "no");
    if (p.pressesWalkingIn)
        add("walkin", *p.pressesWalkingIn ? "yes" : "no");
    return text;
}

scriptedPlayer::scriptedPlayer(beatEmUpStageBase* s, playerControl* c, bool health, playerModel m, unsigned seed)
    : stage(s), control(c), me(c->fighter), pad(c->pad), holdHealth(health), model(m), random(seed)
{
}

scriptedPlayer::scriptedPlayer(Fighter* f, const gamePad* p, Fighter* o, playerModel m, unsigned seed,
                               bool health)
    : me(f), pad(p), opponent(o), holdHealth(health), model(m), random(seed)
{
}

scriptedPlayer::~scriptedPlayer()
{
    walk(0);
}

Fighter* scriptedPlayer::fighter() const
{
    return control ? control->fighter : me;
}

Fighter* scriptedPlayer::nearestEnemy() const
{
    if (!stage)
        return opponent && opponent->hp >= 1 ? opponent : nullptr;
    beatEmUpSegmentBuilder* b = stage->builder;
    const Fighter* self = fighter();
    Fighter* best = nullptr;
    int bestGap = 0;
    for (int i = 0; i < b->numEnemies; ++i)
    {
        Fighter* f = b->enemyAI[i].fighter;
        if (!b->enemyAI[i].active || !f || f->hp < 1)
            continue;
        const int gap = gapBetween(self, f);
        if (!best || gap < bestGap)
        {
            best = f;
            bestGap = gap;
        }
    }
    return best;
}

void scriptedPlayer::hold(int key, bool down)
{
    if (!inRange(key))
        return;
    SDL_GetKeyState(nullptr)[key] = down ? 1 : 0;
}

void scriptedPlayer::walk(int dx)
{
    if (heldLeft)
        hold(heldLeft, false);
    if (heldRight)
        hold(heldRight, false);
    heldLeft = heldRight = 0;
    if (!pad || dx == 0)
        return;
    int& held = dx < 0 ? heldLeft : heldRight;
    held = dx < 0 ? pad->keyLeft : pad->keyRight;
    hold(held, true);
}

void scriptedPlayer::step()
{
    if (control)
        pad = control->pad;
    Fighter* self = fighter();
    if (!self)
        return;
    if (holdHealth)
        self->hp = self->maxHP;
    if ((stage && stage->state != 2) || self->hp < 1)
    {
        walk(0);
        return;
    }
    if (stage && stage->currentSegment < stage->builder->numSegments)
        if (auto* trigger = dynamic_cast<beatEmUpSegPosTrigger*>(stage->builder->segments[stage->currentSegment]))
        {
            const int dx = trigger->x - self->x;
            walk(std::abs(dx) > kTriggerReach ? dx : 0);
            return;
        }
    Fighter* enemy = nearestEnemy();
    if (!enemy)
    {
        walk(0);
        return;
    }
    if (model == playerModel::Newcomer)
        mash(enemy);
    else
        strike(enemy);
}

void scriptedPlayer::strike(Fighter* enemy)
{
    Fighter* self = fighter();
    const bool toTheRight = standsRightOf(enemy, self);
    if (gapBetween(self, enemy) > kStrikeReach || self->dir != toTheRight)
    {
        walk(toTheRight ? 1 : -1);
        return;
    }
    walk(0);
    if (!pad)
        return;
    if (trySpecial())
        return;
    // A, B and, where C strikes, C by turns: every chain lands.
    const int keys[] = {pad->keyA, pad->keyB, pad->keyC};
    pressKey(keys[nextButton]);
    nextButton = (nextButton + 1) % (thirdButtonStrikes ? 3 : 2);
}

void scriptedPlayer::setTraits(const newcomerTraits& traits)
{
    newcomer = traits;
    ownReach = -1;
}

int scriptedPlayer::mashReach()
{
    if (!newcomer)
        return kMashReach;
    if (ownReach < 0)
        ownReach = plainBlowsReach(fighter()).value_or(kMashReach);
    return kTouching + static_cast<int>(std::lround(newcomer->reach * ownReach));
}

int scriptedPlayer::pressReach()
{
    return mashReach() + (newcomer && newcomer->pressesWalkingIn ? kWalkInPressGap : 0);
}

int scriptedPlayer::pickButton()
{
    if (!newcomer || newcomer->favoured < 0)
        return std::uniform_int_distribution<int>(0, 2)(random);
    if (std::uniform_real_distribution<double>(0.0, 1.0)(random) < kFavouredShare)
        return newcomer->favoured;
    return (newcomer->favoured + std::uniform_int_distribution<int>(1, 2)(random)) % 3;
}

Uint32 scriptedPlayer::pressGap()
{
    if (!newcomer)
        return std::uniform_int_distribution<Uint32>(kPressGapMs, kLongestPressGapMs)(random);
    // About its rate: a quarter either way.
    const double mean = 1000.0 / newcomer->pressesPerSecond;
    return static_cast<Uint32>(std::lround(std::uniform_real_distribution<double>(0.75 * mean, 1.25 * mean)(random)));
}

bool scriptedPlayer::moveAbout(Fighter* enemy, bool toTheRight, bool near)
{
    if (!newcomer)
        return false;
    const Uint32 now = gameTicks();
    const int toward = toTheRight ? 1 : -1;
    if (enemyHealthSeen < 0 || enemy->hp < enemyHealthSeen)
        lastLanded = now;
    enemyHealthSeen = enemy->hp;
    if (now < movingUntil)
    {
        walk(movingWay);
        return true;
    }
    if (!near)
        return false;
    // A new player whose presses have long stopped landing walks in a step,
    // so two who stop out of reach do not stand pressing at the air for ever.
    if (now - lastLanded >= kImpatientMs)
    {
        lastLanded = now;
        movingWay = toward;
        movingUntil = now + kImpatientStepMs;
        walk(movingWay);
        return true;
    }
    if (!newcomer->movesAbout)
        return false;
    auto between = [&](Uint32 least, Uint32 most) { return std::uniform_int_distribution<Uint32>(least, most)(random); };
    if (nextMoveAbout == 0)
    {
        nextMoveAbout = now + between(kLeastMoveAboutMs, kMostMoveAboutMs);
        return false;
    }
    if (now < nextMoveAbout || !pad)
        return false;
    nextMoveAbout = now + between(kLeastMoveAboutMs, kMostMoveAboutMs);
    if (between(0, 1))
    {
        movingWay = toward;
        movingUntil = now + kJumpInMs;
        walk(movingWay);
        pressKey(pad->keyUp);
    }
    else
    {
        movingWay = -toward;
        movingUntil = now + between(kLeastStepBackMs, kMostStepBackMs);
        walk(movingWay);
    }
    return true;
}

void scriptedPlayer::mash(Fighter* enemy)
{
    Fighter* self = fighter();
    const bool toTheRight = standsRightOf(enemy, self);
    const int gap = gapBetween(self, enemy);
    const bool near = gap <= mashReach();
    if (moveAbout(enemy, toTheRight, near))
        return;
    // Walks at the enemy until close, and turns to face it.
    walk(near && self->dir == toTheRight ? 0 : (toTheRight ? 1 : -1));
    if (!pad || gap > pressReach())
        return;
    const Uint32 now = gameTicks();
    if (now < nextPress)
        return;
    const int keys[] = {pad->keyA, pad->keyB, pad->keyC};
    pressKey(keys[pickButton()]);
    // A newcomer with traits keeps its pace over the frames: the next press is
    // reckoned from when this one was due, not from the frame that made it.
    const bool keepPace = newcomer && nextPress && now - nextPress < kPressGapMs;
    nextPress = (keepPace ? nextPress : now) + pressGap();
}

bool scriptedPlayer::trySpecial()
{
    Fighter* me = fighter();
    // A fighter with a fury saves its power for it; a weapon form other than
    // Nick's sword saves it for its own dearest ground special.
    const moveInfo* fury = me->moves ? me->moves->findMove("fury") : nullptr;
    const moveInfo* saved = fury ? fury : ownGroundSpecial(me);
    if (me->power < (saved ? saved->energyUsage : kSpecialCost) || me->returnBusy() || !me->grounded ||
        me->falling)
        return false;
    bool ahead = false;
    bool behind = false;
    auto look = [&](Fighter* f)
    {
        if (f && f->hp >= 1 && gapBetween(me, f) <= kSpecialReach)
            (standsRightOf(f, me) == me->dir ? ahead : behind) = true;
    };
    if (stage)
    {
        beatEmUpSegmentBuilder* b = stage->builder;
        for (int i = 0; i < b->numEnemies; ++i)
            if (b->enemyAI[i].active)
                look(b->enemyAI[i].fighter);
    }
    else
        look(opponent);
    const int forward = me->dir ? pad->keyRight : pad->keyLeft;
    const int back = me->dir ? pad->keyLeft : pad->keyRight;
    // The fury strikes what stands in front; a form spends its special
    // surrounded or not, since it faces the enemy it goes for.
    if (saved)
    {
        const bool spend = fury ? ahead : ahead || behind;
        if (spend)
            pressCommand(saved->command, pad, forward, back);
        return spend;
    }
    // BloodBath (forward, down, B) cuts in front and behind; ImpaleStrike
    // (down, forward, A) runs through what stands in front.
    if (behind)
        pressKeys({forward, pad->keyDown, pad->keyB});
    else if (ahead)
        pressKeys({pad->keyDown, forward, pad->keyA});
    return ahead || behind;
}
