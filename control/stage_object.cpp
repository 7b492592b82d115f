// Breakable stage props (post boxes, windows): they only take blows, fall and land.
#include "control/stage_object.h"

#include "engine/globals.h"
#include "fighter/fighter.h"
#include "fighter/move_set.h"
#include "fighter/particles.h"

beatEmUpObject::beatEmUpObject()
{
    active = false;
    waveId = 0;
    blocking = false;
}

// A prop is never grabbed, frees no held fighter and causes no hit-stop, but the attacker still
// gains its rewards and combo; the answer is whether it earned that combo step.
bool beatEmUpObject::takeBlow(const incomingBlow& blow)
{
    HitRules rules;
    rules.attacker = blow.attacker;
    rules.sparkHitType = blow.sparkHitType;
    rules.releaseGrab = false;
    rules.grabs = false;
    rules.freezes = false;
    return applyHit(rules, blow.damage, blow.hitType);
}

void beatEmUpObject::takeDamage()
{
    if (target)
        takeDamage(target->getDamage(), target->getHitType());
}

void beatEmUpObject::updatePosition()
{
    // Nothing moves without a fighter, and a physics step runs only once accum has passed
    // accumTot.
    if (!fighter || !(accum > accumTot))
        return;
    physicsStep();
}

void beatEmUpObject::updateDamageCollision()
{
    if (!checkDamgeCollision())
        return;
    if (blocking)
        takeBlocking();
    else if (target)
        takeDamage(target->getDamage(), target->getHitType());
}
