// The per-frame driver of one fighter from keyboard or joystick: input to
// command letters, walking, jumping, frame events, and the damage side (hits,
// blocking, deflection, grabs, hit effects, the damage number).
#include "control/player_control.h"

#include "engine/audio.h"
#include "engine/clock.h"
#include "engine/font.h"
#include "engine/gamepad.h"
#include "engine/globals.h"
#include "fighter/collision.h"
#include "fighter/condition.h"
#include "fighter/fighter.h"
#include "fighter/hit_ref.h"
#include "fighter/input_checker.h"
#include "fighter/move_set.h"
#include "fighter/particles.h"
#include "screens/fight_ui.h"

#include <algorithm>
#include <functional>

// firedFrame and firedChange start at -1, so the first frame shown counts as fresh.
playerControl::playerControl()
    : screen(nullptr), pauseRequest(0), fighter(nullptr), fightUI(nullptr), playerNumber(0), faceInfo(nullptr),
      partInfo(nullptr), particles(nullptr), effects(nullptr), specialBackdrop(nullptr), sounds(nullptr),
      anims(nullptr), moves(nullptr), pad(nullptr), joystick(nullptr), input(nullptr), target(nullptr),
      grabber(nullptr), grabbed(false), grabOffsetY(0), lastTick(0), nowTick(0), frameStep(0.0f), accum(0.0f),
      blocking(false), damageTextEnd(0.0f), firedSheet(nullptr), firedFrame(-1),
      firedChange(-1), firedShowing(0)
{
}

playerControl::~playerControl() = default;

// Clears the links to other objects, so setup must run before update does more than keep the
// clock.
void playerControl::init(SDL_Surface* s)
{
    screen = s;
    pauseRequest = 0;
    fighter = nullptr;
    fightUI = nullptr;
    playerNumber = 0;
    faceInfo = nullptr;
    partInfo = nullptr;
    particles = nullptr;
    sounds = nullptr;
    anims = nullptr;
    moves = nullptr;
    pad = nullptr;
    joystick = nullptr;
    input = nullptr;
    target = nullptr;
    grabber = nullptr;
    grabbed = false;
    grabOffsetY = 0;
    lastTick = 0;
    accum = 0.0f;
    blocking = false;
    damageTextEnd = 0.0f;
    // Every control draws its damage numbers in the same red font: one copy serves them all.
    damageFont = sharedFont("data/font/Calibri2", 1.0f, 0.0f, 0.0f, 1.0f);
}

// The joystick handle is taken only when the pad has a stick index; a keyboard pad uses -1.
void playerControl::setup(Fighter* f, partInfoList* parts, particleList* list, soundSet* snd, animationSet* a,
                          moveSet* m, gamePad* p, inputChecker* in, Target* t)
{
    fighter = f;
    partInfo = parts;
    particles = list;
    sounds = snd;
    anims = a;
    moves = m;
    pad = p;
    input = in;
    target = t;
    nearestTarget.owner = f;
    if (pad && pad->joystickIndex >= 0)
        joystick = pad->joystick;
}

void playerControl::updateAI()
{
}

moveInfo* playerControl::ownMove(const std::string& name) const
{
    return moves ? moves->findMove(name) : nullptr;
}

// Ticks become play units at 0.1 each. For example, 1000 to 1016 gives 1.6. The accumulator grows
// until it passes accumTot, and then movement and the position step run and empty it.
void playerControl::update()
{
    nowTick = static_cast<int>(gameTicks());
    frameStep = static_cast<float>((nowTick - lastTick) * 0.1);
    lastTick = nowTick;
    accum += frameStep;
    if (!fighter)
        return;

    // Sound, particles and face fire once per showing of a frame, even when
    // the frame stays on screen (a sheet's last frame).
    const bool fresh = !(firedSheet == fighter->sheet && firedFrame == fighter->frame &&
                         firedChange == fighter->lastChange && firedShowing == fighter->showing);
    // The fired record is taken only when something actually fired, so a silent frame is checked
    // again on the next update.
    bool fired = false;
    if (fresh && fighter->hasFrame())
    {
        const std::string sound = fighter->returnSound();
        if (sound != "NULL" && !sound.empty())
        {
            if (sounds)
                sounds->Play(sound, -1);
            fired = true;
        }
        const int n = fighter->returnPartNum();
        if (n > 0)
        {
            // Particle slots are numbered from 1 to n.
            for (int i = 1; i <= n; ++i)
                if (particles)
                    particles->addParticle(fighter->returnParticle(i), fighter, partInfo, screen, lastTick,
                                           fighter->x, fighter->y);
            fired = true;
        }
    }
    // Conditions run on every update, not only on fresh frames.
    if (fighter->getConditionNum() > 0)
    {
        Condition condition(fighter, target);
        condition.handleConditionSet(fighter->getConditions(), fighter->getConditionNum());
    }
    if (fresh && fighter->hasFrame())
    {
        const std::string face = fighter->getFace();
        if (face != "NULL" && !face.empty() && faceInfo)
        {
            if (effects)
                effects->addParticleXY(face, fighter->dir, faceInfo, screen, lastTick, fighter->x, fighter->y - 150);
            if (fighter->getSpecial() && specialBackdrop)
                specialBackdrop->addParticleXY(kSpecialBackdropKind, true, partInfo, screen, lastTick, 0, 0);
            fired = true;
        }
    }
    if (fightUI && moves)
    {
        // Player numbers other than 1 and 2 update no panel.
        if (playerNumber == 1)
            fightUI->setPlayer1SpecialCommands(moves->getSpecialMoveCommands());
        else if (playerNumber == 2)
            fightUI->setPlayer2SpecialCommands(moves->getSpecialMoveCommands());
    }
    if (fired)
    {
        firedSheet = fighter->sheet;
        firedFrame = fighter->frame;
        firedChange = fighter->lastChange;
        firedShowing = fighter->showing;
        // The frame advances only after it fired, so the record taken just above compares against
        // the frame that fired.
        fighter->addFrame();
        // Stepping on ends the showing. Only a last frame, which stays, keeps
        // its record: a move started again shows its first frame anew even
        // though starting a move leaves the frame clock as it was.
        if (fighter->frame != firedFrame)
            firedSheet = nullptr;
    }
}

void playerControl::inputChecking(SDL_Event* event)
{
    if (!pad)
        return;
    // Index -1 marks a keyboard pad.
    if (pad->joystickIndex == -1)
        keyboardCheck(event);
    else
        joystickCheck(event);
}

void playerControl::jumpPress()
{
    if (!fighter)
        return;
    // Dust needs a free, grounded fighter with a jump, but Jump is called every time, and the 'U'
    // letter also enters the command input.
    if (fighter->grounded && fighter->jump >= 1 && !fighter->returnBusy() && effects)
        effects->addParticleXY("dustJump", fighter->dir, partInfo, screen, lastTick, fighter->x, fighter->y);
    fighter->Jump(fighter->jump);
    buttonPress('U');
}

void playerControl::keyboardCheck(SDL_Event* event)
{
    handleKeys(event, true, [this]() { buttonPress('C'); });
}

void playerControl::handleKeys(SDL_Event* event, bool pauseKeyPauses, const std::function<void()>& thirdButton)
{
    if (!event || event->type != SDL_KEYDOWN || !pad || !fighter)
        return;
    const int key = event->key.keysym.sym;
    // While fullyQuit is set, any key requests a pause.
    if (key == SDLK_ESCAPE || (pauseKeyPauses && key == pad->keyPause) || fullyQuit)
        pauseRequest = 1;
    if (key == pad->keyA)
        buttonPress('A');
    if (key == pad->keyB)
        buttonPress('B');
    if (key == pad->keyC)
        thirdButton();
    if (key == pad->keyUp)
        jumpPress();
    if (key == pad->keyDown)
        buttonPress('D');
    // Letters are relative to facing: the right key gives 'R' (forward) when dir is true and 'L'
    // (back) when it is false. commandStep reads a run of 'L' as a back jump and a run of 'R' as
    // running.
    if (key == pad->keyRight)
        buttonPress(fighter->dir ? 'R' : 'L');
    if (key == pad->keyLeft)
        buttonPress(fighter->dir ? 'L' : 'R');
    if (key == SDLK_j && debugToggle)
        debugging = !debugging;
}

void playerControl::joystickCheck(SDL_Event* event)
{
    if (!event || !pad || !fighter)
        return;
    if (event->type == SDL_KEYDOWN && (event->key.keysym.sym == SDLK_ESCAPE || fullyQuit))
        pauseRequest = 1;
    if (event->type == SDL_JOYBUTTONDOWN && event->jbutton.which == pad->joystickIndex)
    {
        const int b = event->jbutton.button;
        if (b == pad->buttonA)
            buttonPress('A');
        if (b == pad->buttonB)
            buttonPress('B');
        if (b == pad->buttonC)
            buttonPress('C');
        if (b == pad->buttonPause)
            pauseRequest = 1;
    }
    if (event->type == SDL_JOYAXISMOTION && event->jaxis.which == pad->joystickIndex)
    {
        const int v = event->jaxis.value;
        // A stick inside the dead zone only updates the pad's axis record, which marks it centred
        // again.
        if (v >= gamePadDeadZoneMin && v <= gamePadDeadZoneMax)
        {
            pad->updateAxes(event);
            return;
        }
        // A push counts only from a centred axis, so holding the stick gives one press, not one
        // per event.
        if (event->jaxis.axis == 0 && pad->xAxisCentred)
        {
            if (v >= 1)
                buttonPress(fighter->dir ? 'R' : 'L');
            else
                buttonPress(fighter->dir ? 'L' : 'R');
        }
        else if (event->jaxis.axis == 1 && pad->yAxisCentred)
        {
            // A negative vertical value (stick up) jumps, and a positive one ducks.
            if (v < 1)
                jumpPress();
            else
                buttonPress('D');
        }
        pad->updateAxes(event);
    }
}

void playerControl::buttonPress(char letter)
{
    if (!input || !fighter)
        return;
    inputKeys keys;
    // The press is stamped with the current tick and the fighter's state, so the input checker can
    // time combinations.
    keys.time = nowTick;
    keys.key = letter;
    keys.state = fighter->state;
    input->acceptInput(keys);
}

void playerControl::movementChecking(SDL_Event* event)
{
    if (!fighter || !pad)
        return;
    // Walking and the position step wait for the accumulator, but command matching runs on every
    // call.
    if (accum > accumTot)
    {
        if (pad->joystickIndex == -1)
            keyboardMovement();
        else
            joystickMovement(event);
        updatePosition();
        accum = 0.0f;
    }
    commandStep(true);
}

void playerControl::commandStep(bool backJumps)
{
    moveInfo* move = (!fighter->falling && input) ? input->update(nowTick) : nullptr;
    if (move)
    {
        // A matched move starts unless the fighter is busy and the move has no startFrom, so only
        // moves that name a start can interrupt another.
        if (!(fighter->returnBusy() && move->startFrom == "NULL"))
            fighter->changeAction(move);
        return;
    }
    // Run detection applies only to a free fighter.
    if (fighter->returnBusy() || !input)
        return;
    const char run = input->checkRun();
    if (fighter->grounded)
    {
        // On the ground, a run back is a backJump where allowed, and a run forward starts running.
        // In the air, either run becomes a dash.
        if (run == 'L' && backJumps)
            fighter->changeAction(ownMove("backJump"));
        else if (run == 'R')
            fighter->setRunning();
    }
    else if (run == 'L' || run == 'R')
    {
        fighter->changeFalling(false);
        fighter->changeAction(ownMove(run == 'L' ? "airBack" : "airForward"));
    }
}

void playerControl::walkStep(bool leftHeld, bool rightHeld, bool downHeld, bool turnWithKeys, bool skipWhenFalling)
{
    const std::string entryState = fighter->state;
    bool idle = true;
    bool running = false;
    bool wanted = fighter->dir;
    const bool busy = fighter->returnBusy();
    // A busy fighter can steer only in the air, and a free fighter ducking on the ground cannot
    // walk.
    const bool mayMove = busy ? !fighter->grounded : !(entryState == "duck" && fighter->grounded);
    auto face = [&](bool right) {
        wanted = right;
        if (turnWithKeys)
            fighter->setDir(right);
    };
    if (mayMove && fighter->state != "running")
    {
        // Holding both keys moves by -speed and +speed, so the fighter stays put, and the right
        // key sets the last facing.
        if (leftHeld)
        {
            face(false);
            idle = false;
            fighter->x -= fighter->speed;
        }
        if (rightHeld)
        {
            face(true);
            idle = false;
            fighter->x += fighter->speed;
        }
    }
    else if (mayMove)
    {
        // While running, only the forward key keeps the double pace; the back key does nothing
        // here.
        if (fighter->dir && rightHeld)
        {
            fighter->x += 2 * fighter->speed;
            running = true;
        }
        if (!fighter->dir && leftHeld)
        {
            fighter->x -= 2 * fighter->speed;
            running = true;
        }
    }
    else
    {
        if (leftHeld)
            face(false);
        if (rightHeld)
            face(true);
    }
    // When keys do not turn the fighter, holding away from its facing blocks. For example, facing
    // right (dir true) while holding left gives wanted false, so blocking is on.
    if (!turnWithKeys)
        blocking = wanted != fighter->dir;
    if (downHeld)
    {
        fighter->duck();
        idle = false;
    }
    else if (entryState == "duck")
    {
        fighter->changeAnim("standing");
    }
    // A falling fighter keeps its animation while the keyboard drives it.
    if (skipWhenFalling && fighter->falling)
        return;
    if (running && fighter->state != "running")
        fighter->changeAnim("running");
    else if (!running && !fighter->returnBusy() && fighter->state != "duck" && fighter->state != "inAir")
    {
        if (idle && fighter->state != "standing")
            fighter->changeAnim("standing");
        else if (!idle && fighter->state != "walk")
            fighter->changeAnim("walk");
    }
}

void playerControl::keyboardMovement()
{
    // The keyboard does not turn the fighter and skips animation while falling; the joystick does
    // neither.
    keyboardWalk(false, true);
}

void playerControl::joystickMovement(SDL_Event*)
{
    joystickWalk(false, false);
}

void playerControl::keyboardWalk(bool turnWithKeys, bool skipWhenFalling)
{
    if (!fighter || !pad)
        return;
    const Uint8* keys = SDL_GetKeyState(nullptr);
    // Keys outside the SDL key array's range count as not held.
    auto held = [&](int key) { return key > 0 && key < SDLK_LAST && keys && keys[key]; };
    walkStep(held(pad->keyLeft), held(pad->keyRight), held(pad->keyDown), turnWithKeys, skipWhenFalling);
}

void playerControl::joystickWalk(bool turnWithKeys, bool skipWhenFalling)
{
    if (!fighter || !pad || !(accum > accumTot))
        return;
    // With no stick bound the step runs as for a centred one, so a walking
    // fighter stops and drops its block.
    const int x = joystick ? SDL_JoystickGetAxis(joystick, 0) : 0;
    const int y = joystick ? SDL_JoystickGetAxis(joystick, 1) : 0;
    // Left is below the dead zone, right above it, and down above it on the vertical axis.
    walkStep(x < gamePadDeadZoneMin, x > gamePadDeadZoneMax, y > gamePadDeadZoneMax, turnWithKeys,
             skipWhenFalling);
}

// While held, the fighter is pinned to the holder's hit point, and physics and collision are
// skipped.
bool playerControl::holdGrab()
{
    if (!grabbed)
        return false;
    // A holder that falls or dies lets go.
    if (!grabber || grabber->hp <= 0 || grabber->falling)
    {
        grabbed = false;
        return false;
    }
    blocking = false;
    fighter->changeAnim("fallDown");
    fighter->x = grabber->getHitPointX(grabber->dir);
    // grabOffsetY keeps the height gap measured when the grab began.
    fighter->y = grabber->getHitPointY() + grabOffsetY;
    if (particles)
        particles->update();
    accum = 0.0f;
    // The grab ends after this pin once the holder stops grabbing.
    if (!grabber->grabbing)
        grabbed = false;
    return true;
}

void playerControl::updatePosition()
{
    if (!fighter)
        return;
    if (holdGrab())
        return;
    if (!(accum > accumTot))
        return;
    if (!fighter->returnBusy() && fighter->grounded)
        checkDirection();
    // Touching the target pushes the fighter back one speed step against its facing.
    if (checkCollision())
        fighter->x += fighter->dir ? -fighter->speed : fighter->speed;
    physicsStep();
}

void playerControl::physicsStep()
{
    // A falling fighter that lands while free plays its crash move.
    if (fighter->falling && fighter->grounded && !fighter->returnBusy())
    {
        fighter->changeFalling(false);
        fighter->changeAction(ownMove("crash"));
    }
    fighter->Gravity();
    fighter->boundary();
    if (particles)
        particles->update();
    accum = 0.0f;
}

void playerControl::checkDirection()
{
    if (!fighter || !target || fighter->returnBusy() || !fighter->grounded)
        return;
    // Faces right when the target is further right.
    fighter->setDir(target->retX() > fighter->x);
}

void playerControl::doStartPose()
{
    if (fighter)
        fighter->changeAction(ownMove("pose1"));
}

void playerControl::doEndPose()
{
    if (fighter)
        fighter->changeAction(ownMove("endPose1"));
}

void playerControl::takeDamage(particle* p)
{
    if (!p)
        return;
    // A shot never turns the fighter, but a block still stops it.
    meetNow(blowByTarget(p->getDamage(), p->getHitType()), false);
}

void playerControl::takeDamage()
{
    if (!target || !fighter)
        return;
    // Turning here needs a free, grounded fighter, as in meetBlow, but no block check follows: the
    // blow goes straight to takeBlow.
    if (!fighter->returnBusy() && fighter->grounded)
        fighter->setDir(target->retX() > fighter->x);
    takeDamage(target->getDamage(), target->getHitType());
}

namespace
{
// The step of its combo an attacker earned with a blow that landed.
void creditCombo(const incomingBlow& blow, bool earned)
{
    if (earned && blow.attacker)
        blow.attacker->addCombo(1);
}
} // namespace

void playerControl::takeDamage(int damage, int hitType)
{
    const incomingBlow blow = blowByTarget(damage, hitType);
    creditCombo(blow, takeBlow(blow));
}

incomingBlow playerControl::blowByTarget(int damage, int hitType)
{
    incomingBlow blow;
    // The blow is marked as reaching, and its spark and attacker come from the target's current
    // fighter.
    blow.reaches = true;
    blow.damage = damage;
    blow.hitType = hitType;
    blow.sparkHitType = target ? target->getHitType() : 0;
    blow.attacker = target ? target->returnTarget() : nullptr;
    return blow;
}

void playerControl::checkParticleCollision(particleList* list, char who)
{
    meetNow(readShot(list, who), false);
}

incomingBlow playerControl::readShot(particleList* list, char who)
{
    if (!list || !fighter)
        return incomingBlow{};
    // The list decides which particle hits, using the side letter.
    particle* p = list->collideFighter(fighter, who);
    return p ? blowByTarget(p->getDamage(), p->getHitType()) : incomingBlow{};
}

bool playerControl::checkDamgeCollision()
{
    if (!target || !fighter || !fighter->hasFrame() || !target->returnTarget() ||
        !target->returnTarget()->hasFrame())
        return false;
    // The target's damage box is checked against this fighter's body.
    return SquareCollider(target->getDmgBox(), fighter->getCBox()).collisionCheck();
}

bool playerControl::checkCollision()
{
    // A beaten fighter or one with no frame never collides.
    if (!target || !fighter || fighter->hp <= 0 || !fighter->hasFrame())
        return false;
    Fighter* other = target->returnTarget();
    if (!other || !other->hasFrame())
        return false;
    // Inside moveTogether, both fighters use the other's body as it stood before either moved, so
    // the order of the two moves does not change who touches.
    return SquareCollider(fighter->getCBox(), heldTargetBody ? *heldTargetBody : other->getCBox())
        .collisionCheck();
}

void playerControl::updateDamageCollision()
{
    meetNow(readMeleeBlow(), true);
}

incomingBlow playerControl::readMeleeBlow()
{
    // A fighter that holds a grab takes no melee blow.
    if (!checkDamgeCollision() || fighter->grabbing)
        return incomingBlow{};
    return blowByTarget(target->getDamage(), target->getHitType());
}

bool playerControl::meetBlow(const incomingBlow& blow, bool turns)
{
    if (!blow.reaches || !fighter)
        return false;
    // The block is checked before the AI's blocking roll in takeBlow.
    if (blocking)
    {
        takeBlocking();
        return false;
    }
    if (turns && target && !fighter->returnBusy() && fighter->grounded)
        fighter->setDir(target->retX() > fighter->x);
    return takeBlow(blow);
}

void playerControl::meetNow(const incomingBlow& blow, bool turns)
{
    creditCombo(blow, meetBlow(blow, turns));
}

void playerControl::checkDeflectCollision()
{
    if (!target || !fighter)
        return;
    Fighter* other = target->returnTarget();
    if (!other || !fighter->hasFrame() || !other->hasFrame())
        return;
    const bool mine = fighter->getDeflecting();
    const bool theirs = other->getDeflecting();
    // Both fighters must deal damage, and at least one must deflect.
    if (!(mine || theirs) || fighter->getDamage() == 0 || other->getDamage() == 0)
        return;
    if (!SquareCollider(fighter->getDBox(), other->getDBox()).collisionCheck())
        return;
    // Each fighter plays its deflected move from the move set it plays from.
    if (mine)
    {
        // When this fighter deflects, the other plays the deflected move named in its own frame.
        const std::string name = other->getDeflected();
        if (name != "NULL" && other->moves)
            other->changeAction(other->moves->findMove(name));
    }
    if (theirs)
    {
        const std::string name = fighter->getDeflected();
        if (name != "NULL" && fighter->moves)
            fighter->changeAction(fighter->moves->findMove(name));
    }
}

void playerControl::takeBlocking()
{
    if (!fighter || fighter->returnBusy())
        return;
    // Power rises by 2 only when the fighter is free, since a busy fighter returns above.
    fighter->changePower(2);
    const char* name = fighter->grounded ? (fighter->state == "duck" ? "blockLo" : "blockHi") : "blockAir";
    moveInfo* block = ownMove(name);
    if (block && !fighter->returnBusy())
        fighter->changeAction(block);
}

void playerControl::addSFX(std::string name, Fighter* victim)
{
    if (name == "NULL" || !victim || !effects)
        return;
    const colBox box = victim->getCBox();
    // The spark sits at the body's centre: a box from x 10 to 50 gives x 30.
    const int x = (box.x1 + box.x2) / 2;
    const int y = (box.y1 + box.y2) / 2;
    effects->addParticleXY(name, victim->dir, partInfo, screen, lastTick, x, y);
    // Each of the four flecks appears with a chance of one in two.
    for (const char* fleck : {"fleckNE", "fleckNW", "fleckSE", "fleckSW"})
        if (g_randomNumber.getNumber(2) == 1)
            effects->addParticleXY(fleck, victim->dir, partInfo, screen, lastTick, x, y);
}

void playerControl::shakeScreen()
{
    // Shake amount 2 to 9, size 2 to 5 and direction 0 to 7.
    shakeAmt = g_randomNumber.getNumber(8) + 2;
    shakeSize = g_randomNumber.getNumber(4) + 2;
    shakeDir = g_randomNumber.getNumber(8);
}

void playerControl::showDamage(int damage)
{
    damageText = std::to_string(damage);
    // The number shows for 1000 ticks, and displayText compares against this end.
    damageTextEnd = static_cast<float>(gameTicks() + 1000);
}

void playerControl::liftTogether(Fighter* attacker)
{
    // Only an airborne victim is lifted, and the attacker is lifted with it.
    if (fighter->grounded)
        return;
    fighter->vSpeed = 5;
    if (attacker)
        attacker->vSpeed = 5;
}

bool playerControl::grabBy(Fighter* holder)
{
    // A grab needs a living holder.
    if (!holder || holder->hp <= 0)
        return false;
    grabbed = true;
    grabber = holder;
    holder->grabbing = true;
    // Victim y 300 and hit point 260 give an offset of 40, which holdGrab keeps.
    grabOffsetY = fighter->y - holder->getHitPointY();
    return true;
}

bool playerControl::applyHit(const HitRules& rules, int damage, int hitType)
{
    // An unhittable fighter, or damage below 1, changes nothing.
    if (!fighter || !fighter->returnHitable() || damage < 1)
        return false;
    if (rules.releaseGrab)
        grabbed = false;
    hitRef refs;
    // A blow that would leave no HP picks a death reaction: hp 10 with damage 10 dies.
    moveInfo* reaction = fighter->hp > damage ? refs.hitReference(moves, hitType, fighter)
                                              : refs.deathReference(moves, hitType, fighter);
    const std::string sound = refs.soundReference(hitType);
    if (sound != "NULL" && sounds)
        sounds->Play(sound, -1);
    // A grab deals no damage and earns no combo. A failed grab (no living holder) has only its
    // sound.
    if (hitType == 7 && rules.grabs)
    {
        if (!grabBy(rules.grabHolder))
            return false;
        shakeScreen();
        freezeEnd = gameTicks() + (fighter->hp > 0 ? freeze_20ms : freeze_50ms);
        return false;
    }
    // Without a reaction move, the blow deals no damage.
    if (!reaction)
        return false;
    fighter->changeAction(reaction);
    fighter->changePower(3);
    Fighter* attacker = rules.attacker;
    // A rewarded blow gives the attacker 5 power and a spark, and breaks the victim's own combo.
    const bool rewarded = rules.rewards && attacker && (!rules.attackerMustLive || attacker->hp > 0);
    if (rewarded)
    {
        attacker->changePower(5);
        addSFX(refs.sfxReference(rules.sparkHitType), fighter);
        if (fighter->extraStat > 0)
            addSFX("bloodSplat1", fighter);
        fighter->breakCombo();
    }
    fighter->changeHP(-damage);
    shakeScreen();
    if (rules.freezes)
        freezeEnd = gameTicks() + (fighter->hp > 0 ? freeze_20ms : rules.knockOutFreeze);
    showDamage(damage);
    if (rules.lift)
        liftTogether(attacker);
    // The attacker earns a combo step only when it was rewarded and the rules allow it.
    return rewarded && rules.attackerCombo;
}

bool playerControl::takeBlow(const incomingBlow& blow)
{
    HitRules rules;
    rules.attacker = blow.attacker;
    rules.sparkHitType = blow.sparkHitType;
    rules.grabHolder = blow.attacker;
    rules.knockOutFreeze = freeze_kill;
    return applyHit(rules, blow.damage, blow.hitType);
}

namespace
{
// Lands two blows read in one frame, one on each fighter.
void landTogether(playerControl& one, const incomingBlow& atOne, playerControl& two,
                  const incomingBlow& atTwo, bool turns)
{
    const bool grabsOne = atOne.reaches && atOne.hitType == 7;
    const bool grabsTwo = atTwo.reaches && atTwo.hitType == 7;
    // Two grabs that meet hold nobody: each would take a fighter that holds
    // a grab of its own.
    if (grabsOne && grabsTwo)
        return;
    // A grab lands first, so a holder that reels from the other's blow lets go.
    const bool twoFirst = grabsTwo;
    playerControl& first = twoFirst ? two : one;
    playerControl& second = twoFirst ? one : two;
    const incomingBlow& atFirst = twoFirst ? atTwo : atOne;
    const incomingBlow& atSecond = twoFirst ? atOne : atTwo;
    const bool firstEarned = first.meetBlow(atFirst, turns);
    // The second blow may set a shorter stop; keeping the first lets a knock-out stop survive a
    // plain hit landed in the same frame.
    const Uint32 firstFreeze = freezeEnd;
    const bool secondEarned = second.meetBlow(atSecond, turns);
    // The longer hit-stop holds, a knock-out's when either blow ends the round.
    freezeEnd = std::max(freezeEnd, firstFreeze);
    // Each combo broke as its fighter was hit; the blow it landed counts after.
    creditCombo(atFirst, firstEarned);
    creditCombo(atSecond, secondEarned);
}
} // namespace

void exchangeBlows(playerControl& one, playerControl& two)
{
    // Both blows are read before either lands, so one fighter's reaction cannot erase the other's
    // blow.
    const incomingBlow atOne = one.readMeleeBlow();
    const incomingBlow atTwo = two.readMeleeBlow();
    landTogether(one, atOne, two, atTwo, true);
}

void moveTogether(playerControl& one, playerControl& two, SDL_Event* lastEvent)
{
    // Each fighter's body is taken before either moves, and the snapshot is cleared after both
    // have moved.
    for (playerControl* c : {&one, &two})
    {
        Fighter* other = c->target ? c->target->returnTarget() : nullptr;
        c->heldTargetBody = other && other->hasFrame() ? other->getCBox() : kNoBox;
    }
    one.movementChecking(lastEvent);
    two.movementChecking(lastEvent);
    one.updateAI();
    two.updateAI();
    one.heldTargetBody.reset();
    two.heldTargetBody.reset();
}

void exchangeShots(playerControl& one, particleList* atOne, playerControl& two, particleList* atTwo)
{
    // Shots are read from both lists first, and they do not turn their victims.
    const incomingBlow shotAtOne = one.readShot(atOne, 'E');
    const incomingBlow shotAtTwo = two.readShot(atTwo, 'E');
    landTogether(one, shotAtOne, two, shotAtTwo, false);
}

// Stage movement has no body push: fighters walk through each other, and facing the target is
// optional.
void playerControl::stageUpdatePosition(bool faceTarget)
{
    if (!fighter)
        return;
    if (holdGrab())
        return;
    if (!(accum > accumTot))
        return;
    if (faceTarget)
        checkDirection();
    physicsStep();
}

void playerControl::displayText(int cameraX, int cameraY)
{
    if (!fighter || !damageFont || !(static_cast<float>(gameTicks()) < damageTextEnd))
        return;
    // The number is drawn 50 above the fighter, shifted by the camera.
    drawString(screen, damageFont.get(), fighter->x - cameraX, fighter->y - cameraY - 50, "%s", damageText.c_str());
}

void playerControl::displayText()
{
    displayText(0, 0);
}
