// The one-on-one computer opponent: a small state machine that walks up,
// attacks from its attack list, backs off, jumps, ducks or stands, and blocks
// with a fixed chance.
#include "control/ai.h"

#include "engine/globals.h"
#include "fighter/fighter.h"
#include "fighter/move_set.h"
#include "fighter/particles.h"

#include <cstdlib>

namespace
{
// Both spellings of the marker and an empty name all count as no move, so attack() skips the
// lookup for any of the three.
bool isNullName(const std::string& name)
{
    return name == "null" || name == "NULL" || name.empty();
}
} // namespace

// thinkMode 1 sends think() to thinkRandom, and a linkAttackName of "NULL" means no follow-up is
// queued, so step() does not force an attack on the first step.
void AI::init(SDL_Surface* s)
{
    playerControl::init(s);
    aiLevel = 0;
    thinkMode = 1;
    rangeUnit = 50;
    state = 0;
    stateTimer = 0.0f;
    runMode = 0;
    rangeLetter = 'L';
    jumpDirection = 1;
    lastAttackName.clear();
    linkAttackName = "NULL";
    cancelMove = nullptr;
    stepTime = 0.0f;
    stepTick = 0;
}

// The base control gets no pad and no input checker, so buttonPress does nothing for this fighter;
// the AI acts only by changing the fighter directly.
void AI::setup(Fighter* f, partInfoList* parts, particleList* list, soundSet* snd, animationSet* a, moveSet* m,
               Target* t, const char* aiFolder)
{
    playerControl::setup(f, parts, list, snd, a, m, nullptr, nullptr, t);
    attackList.getList(aiFolder);
}

// The step runs only once the accumulator has passed accumTot, as the human movement does, with
// the position step first.
void AI::updateAI()
{
    if (!(accum > accumTot) || !fighter)
        return;
    playerControl::updatePosition();
    step();
    accum = 0.0f;
}

void AI::step()
{
    // Uses the same 0.1 scale as frameStep in update(). For example, 160 ticks since the last step
    // give 16.0, so a retreat timer of 20 ends on the second step (20, then 4, then -12).
    stepTime = static_cast<float>((lastTick - stepTick) * 0.1);
    stepTick = lastTick;
    // A free, non-falling fighter whose current move is no longer the last attack the AI chose
    // takes the queued link at once.
    if (!fighter->returnBusy() && !fighter->falling)
    {
        if (fighter->returnMoveName() != lastAttackName && linkAttackName != "NULL")
        {
            state = 2;
            attackKind = 2;
        }
    }
    else
    {
        // A cancel is taken only once the frame reaches the cancel move's startFrame and only
        // while the fighter still plays the attack the AI chose. Any other busy or falling step
        // goes to state 8, which interrupts whatever timed state was running.
        if (cancelMove && fighter->frame >= cancelMove->startFrame && fighter->returnMoveName() == lastAttackName)
        {
            state = 2;
            attackKind = 3;
        }
        else
        {
            state = 8;
        }
    }
    stateCheck();
}

void AI::stateCheck()
{
    // State numbers: 0 think, 1 getCloser, 2 attack, 3 retreat, 4 jumpUpAt, 5 jumpInDir, 6 duck, 8
    // wait until free, 9 nothing. Any other number does nothing.
    switch (state)
    {
    case 0:
        think();
        break;
    case 1:
        getCloser();
        break;
    case 2:
        attack();
        break;
    case 3:
        retreat();
        break;
    case 4:
        jumpUpAt();
        break;
    case 5:
        jumpInDir();
        break;
    case 6:
        duck();
        break;
    case 8:
        if (fighter && !fighter->returnBusy())
            state = 0;
        break;
    case 9:
        nothing();
        break;
    default:
        break;
    }
}

void AI::think()
{
    // Mode 0 idles through nothing() with whatever stateTimer holds. Any mode other than 0, 1 or 2
    // leaves state 0, so think runs again each step.
    switch (thinkMode)
    {
    case 0:
        setState(9);
        break;
    case 1:
        thinkRandom();
        break;
    case 2:
        thinkAggressive();
        break;
    default:
        break;
    }
}

void AI::thinkFrom(const int* level, int nLevel, const int* up, int nUp, const int* down, int nDown,
                   const int* midGround, int nMidGround, const int* midAir, int nMidAir, const int* far, int nFar)
{
    if (!fighter)
        return;
    // A new decision drops any block that retreat() turned on.
    blocking = false;
    if (fighter->state != "standing")
        fighter->changeAnim("standing");
    // jumpInDir reads 0 as drift back, 2 as drift forward and 1 as no drift.
    jumpDirection = g_randomNumber.getNumber(3);
    g_randomNumber.getNumber(5);
    // runMode 1 means running in getCloser, a backJump in retreat and a second jump in jumpInDir.
    runMode = g_randomNumber.getNumber(2);
    // With no target the distance is 0 and the heights match, so the short, level table is used.
    const int tx = target ? target->retX() : fighter->x;
    const int d = std::abs(fighter->x - tx);
    // Gives retreat, jumpUpAt, jumpInDir and nothing a start of 1 to 20; duck sets its own timer
    // in setState.
    stateTimer = static_cast<float>(g_randomNumber.getNumber(20) + 1);
    const int fy = fighter->y;
    const int ty = target ? target->retY() : fighter->y;
    const int U = rangeUnit;
    const int* table = nullptr;
    int n = 0;
    // With rangeUnit 50, a gap of 50 is short ('S'), 120 is middle ('M') and 150 is long ('L').
    // Within short range, a height difference under 25 is level. Otherwise the difference is at
    // least 25, so the 'U' or 'D' test always matches. For example, fighter y 100 and target y 130
    // give 'U'. rangeLetter also keys attack()'s list lookup.
    if (d <= U)
    {
        rangeLetter = 'S';
        if (ty - 25 < fy && fy < ty + 25)
        {
            table = level;
            n = nLevel;
        }
        else if (ty > fy + 10)
        {
            rangeLetter = 'U';
            table = up;
            n = nUp;
        }
        else if (ty < fy)
        {
            rangeLetter = 'D';
            table = down;
            n = nDown;
        }
    }
    else if (d < 3 * U)
    {
        rangeLetter = 'M';
        if (target && target->getGrounded())
        {
            table = midGround;
            n = nMidGround;
        }
        else
        {
            table = midAir;
            n = nMidAir;
        }
    }
    else
    {
        rangeLetter = 'L';
        table = far;
        n = nFar;
    }
    // Repeated entries weight the pick: thinkRandom's level table holds 2 twice in six, so it
    // attacks one time in three. An empty table leaves state 0, and the AI thinks again next step.
    if (table && n > 0)
        setState(table[g_randomNumber.getNumber(n)]);
}

void AI::thinkRandom()
{
    // Entries are setState numbers.
    static const int level[] = {2, 2, 3, 5, 6, 9};
    static const int up[] = {2, 2, 3, 4, 6, 9};
    static const int down[] = {2, 2, 3, 5, 9};
    static const int midGround[] = {1, 1, 3, 5, 2, 2, 6, 9};
    static const int midAir[] = {1, 1, 3, 4, 6, 9};
    static const int far[] = {1, 1, 5, 2, 9, 6};
    thinkFrom(level, 6, up, 6, down, 5, midGround, 8, midAir, 6, far, 6);
}

void AI::thinkAggressive()
{
    // No table here holds 6 or 9, so this mode never ducks or idles.
    static const int level[] = {2, 2, 5};
    static const int up[] = {2, 2, 4, 4};
    static const int down[] = {2, 2, 3, 5};
    static const int midGround[] = {1, 1, 5, 2, 2};
    static const int midAir[] = {1, 1, 3, 4, 2, 2};
    static const int far[] = {1, 1, 5, 2};
    thinkFrom(level, 3, up, 4, down, 4, midGround, 5, midAir, 6, far, 4);
}

void AI::setState(aiState s)
{
    // Numbers outside these cases leave the state as it was.
    switch (s)
    {
    case 1:
    case 3:
    case 9:
        state = s;
        break;
    case 2:
        // Kind 1 makes attack() draw a fresh move from the attack list.
        attackKind = 1;
        state = 2;
        break;
    case 4:
    case 5:
        if (fighter)
        {
            // The jump starts here, so jumpUpAt and jumpInDir see an airborne fighter on their
            // first step. A grounded fighter with no jump falls straight back to think.
            if (fighter->grounded && fighter->jump > 0 && !fighter->returnBusy() && effects)
                effects->addParticleXY("dustJump", fighter->dir, partInfo, screen, lastTick, fighter->x, fighter->y);
            fighter->Jump(fighter->jump);
        }
        attackKind = 1;
        state = s;
        break;
    case 6:
        state = 6;
        // A duck lasts 1 to 50 in stepTime units.
        stateTimer = static_cast<float>(g_randomNumber.getNumber(50) + 1);
        break;
    default:
        break;
    }
}

void AI::stepForward(int amount)
{
    // A negative amount steps backward, away from the facing direction.
    fighter->x += fighter->dir ? amount : -amount;
}

void AI::getCloser()
{
    const int tx = target ? target->retX() : fighter->x;
    if (std::abs(fighter->x - tx) < rangeUnit)
    {
        state = 0;
        return;
    }
    // Running doubles the pace: speed 3 moves 6 per step.
    const int m = runMode == 1 ? 2 : 1;
    const char* anim = runMode == 1 ? "running" : "walk";
    if (fighter->state != anim)
        fighter->changeAnim(anim);
    stepForward(fighter->speed * m);
    // Bodies wider than the range unit touch before they are in range, and
    // every position step pushes the walker back: touching is as close as it
    // gets, so it thinks again instead of walking on the spot for good.
    if (checkCollision())
        state = 0;
}

bool AI::affordable(const moveInfo* m) const
{
    // A null move counts as unaffordable. Comparing against maxPower drops a move that costs more
    // than a full bar instead of waiting for it.
    return m && m->energyUsage <= fighter->maxPower;
}

void AI::attack()
{
    // Air beats ducking, so a ducking fighter knocked into the air draws aerial attacks.
    const char* kind = !fighter->grounded ? "aerial" : (fighter->state == "duck" ? "duck" : "ground");
    // A move that costs nothing is never short of power.
    auto shortOfPower = [&](const moveInfo* m) { return m->energyUsage > 0 && fighter->power < m->energyUsage; };
    switch (attackKind)
    {
    case 1:
    {
        const std::string name = attackList.getAttack(rangeLetter, kind);
        moveInfo* m = isNullName(name) ? nullptr : ownMove(name);
        if (m)
        {
            // Too little power sends the AI back to think without spending anything.
            if (shortOfPower(m))
            {
                state = 0;
                return;
            }
            lastAttackName = name;
            // A busy fighter keeps its current move, but the name and a follow-up are still
            // recorded.
            if (!fighter->returnBusy())
                fighter->changeAction(m);
            pickLinkMove();
        }
        attackKind = 2;
        break;
    }
    case 2:
    {
        moveInfo* m = isNullName(linkAttackName) ? nullptr : ownMove(linkAttackName);
        // A follow-up that is missing, that this fighter can never pay for or
        // that it cannot pay for now is dropped with its cancel, so the AI
        // thinks and blocks again instead of standing still until power comes.
        if (!affordable(m) || shortOfPower(m))
        {
            linkAttackName = "NULL";
            cancelMove = nullptr;
            break;
        }
        lastAttackName = linkAttackName;
        fighter->changeAction(m);
        pickLinkMove();
        break;
    }
    case 3:
    {
        if (!cancelMove)
            break;
        if (!affordable(cancelMove))
        {
            cancelMove = nullptr;
            break;
        }
        if (shortOfPower(cancelMove))
        {
            state = 0;
            return;
        }
        moveInfo* m = cancelMove;
        lastAttackName = m->name;
        fighter->changeAction(m);
        pickLinkMove();
        break;
    }
    default:
        break;
    }
    // Every path that breaks rather than returns goes back to think. A started move keeps the
    // fighter busy, so step() holds state 8 until it ends.
    state = 0;
}

void AI::pickLinkMove()
{
    linkAttackName = "NULL";
    cancelMove = nullptr;
    // One roll in three each: a linked attack by name, no follow-up, or a cancel move.
    const int r = g_randomNumber.getNumber(3);
    if (r == 0)
    {
        linkAttackName = attackList.findLinkedAttacks(lastAttackName);
    }
    else if (r == 2)
    {
        const std::string c = attackList.findCancelAttacks(lastAttackName);
        if (c != "NULL" && c != "null")
            cancelMove = ownMove(c);
    }
}

void AI::retreat()
{
    // Counts down by play time, unlike the jump states, which count one per step.
    stateTimer -= stepTime;
    if (stateTimer >= 1.0f)
    {
        if (runMode == 1)
        {
            moveInfo* back = ownMove("backJump");
            // While running, it repeats the backJump on every free step until the timer ends.
            if (back && !fighter->returnBusy())
                fighter->changeAction(back);
        }
        else
        {
            // Walking back with blocking on makes meetBlow answer any melee blow with a block.
            blocking = true;
            stepForward(-fighter->speed);
            if (fighter->state != "walk")
                fighter->changeAnim("walk");
        }
    }
    else
    {
        blocking = false;
        state = 0;
    }
}

void AI::jumpUpAt()
{
    // Landing, or having no jump, ends the jump state.
    if (fighter->grounded || fighter->jump <= 0)
    {
        state = 0;
        return;
    }
    stepForward(fighter->speed);
    // Kind 0 checks heights: within 100 it attacks; when the fighter's y is below the target's, it
    // jumps again; otherwise it keeps drifting.
    if (attackKind == 0)
    {
        const int ty = target ? target->retY() : fighter->y;
        if (std::abs(fighter->y - ty) <= 100)
        {
            attackKind = 1;
            state = 2;
        }
        else if (fighter->y < ty)
        {
            fighter->Jump(fighter->jump);
            attackKind = 1;
        }
        else
        {
            return;
        }
    }
    if (attackKind == 1)
    {
        // Kind 1 counts one per step, then returns to the height check with a new timer of 0 to
        // 19.
        stateTimer -= 1.0f;
        if (stateTimer < 1.0f)
        {
            attackKind = 0;
            stateTimer = static_cast<float>(g_randomNumber.getNumber(20));
        }
    }
}

void AI::jumpInDir()
{
    if (fighter->grounded || fighter->jump <= 0)
    {
        state = 0;
        return;
    }
    // Direction 1 does not drift.
    if (jumpDirection == 0)
        stepForward(-fighter->speed);
    else if (jumpDirection == 2)
        stepForward(fighter->speed);
    if (attackKind == 0)
    {
        if (runMode == 1)
        {
            fighter->Jump(fighter->jump);
            attackKind = 1;
        }
        else if (jumpDirection == 0 || jumpDirection == 2)
        {
            moveInfo* dash = ownMove(jumpDirection == 0 ? "airBack" : "airForward");
            // With runMode 0 and direction 1, kind 0 does nothing until landing.
            fighter->changeFalling(false);
            if (dash && !fighter->returnBusy())
                fighter->changeAction(dash);
        }
    }
    if (attackKind == 1)
    {
        stateTimer -= 1.0f;
        if (stateTimer < 1.0f)
        {
            // When the timer runs out, a coin flip chooses another round of kind 0 or an attack on
            // the next step.
            if (g_randomNumber.getNumber(2) == 1)
            {
                attackKind = 0;
                stateTimer = static_cast<float>(g_randomNumber.getNumber(20));
            }
            else
            {
                attackKind = 2;
            }
        }
    }
    if (attackKind == 2)
    {
        state = 2;
        attackKind = 1;
    }
}

void AI::duck()
{
    stateTimer -= stepTime;
    // The animation is set on every step, so a duck interrupted by a hit resumes while the timer
    // lasts.
    if (fighter->state != "duck")
        fighter->changeAnim("duck");
    if (stateTimer < 1.0f)
    {
        stateTimer = 0.0f;
        state = 0;
    }
}

void AI::nothing()
{
    stateTimer -= stepTime;
    if (stateTimer < 1.0f)
    {
        stateTimer = 0.0f;
        state = 0;
        // The fighter is set to standing only when the idle ends.
        if (fighter->state != "standing")
            fighter->changeAnim("standing");
    }
}

bool AI::takeBlow(const incomingBlow& blow)
{
    // With aiLevel 30, blows are blocked when the roll (0 to 99) is below 30, so 30 in 100.
    // aiLevel 0 never blocks, and 100 or more always blocks. A blocked blow returns false, so the
    // attacker earns no combo step, and it is dropped even when a busy fighter shows no block
    // move.
    const int roll = g_randomNumber.getNumber(100);
    if (aiLevel > roll)
    {
        takeBlocking();
        return false;
    }
    return playerControl::takeBlow(blow);
}
