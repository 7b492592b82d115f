// The per-frame driver of one fighter from keyboard or joystick: input to
// command letters, walking, jumping, frame events, and the damage side (hits,
// blocking, deflection, grabs, hit effects, the damage number).
#pragma once

#include <SDL.h>
#include <functional>
#include <optional>
#include <string>

#include "engine/font.h"
#include "fighter/target.h"

class Fighter;
class partInfoList;
class particleList;
class particle;
class soundSet;
class animationSet;
class moveSet;
class moveInfo;
class gamePad;
class inputChecker;
class basicFightUI;

// A blow as it stood when it reached a fighter, so that a blow read before
// another lands is taken as it was.
struct incomingBlow
{
    bool reaches = false;
    int damage = 0;
    int hitType = 0;
    // The hit type of the attacker's own frame, which picks the spark: a
    // projectile's spark follows its thrower's frame, not the projectile.
    int sparkHitType = 0;
    Fighter* attacker = nullptr;
};

// The common base of every control; it has no operations of its own.
class control
{
};

class playerControl : public control
{
public:
    playerControl();
    // Controls are kept by pointer to their base by the fight code and its tests.
    virtual ~playerControl();
    playerControl(const playerControl&) = delete;
    playerControl& operator=(const playerControl&) = delete;

    virtual void updateAI();
    virtual void inputChecking(SDL_Event* event);
    virtual void movementChecking(SDL_Event* event);
    // The intake of a blow that was not blocked, each kind of control by its
    // own rules; answers whether the attacker earned a step of its combo,
    // which the caller adds.
    virtual bool takeBlow(const incomingBlow& blow);

    void init(SDL_Surface* screen);
    void setup(Fighter* fighter, partInfoList* partInfo, particleList* particles, soundSet* sounds,
               animationSet* anims, moveSet* moves, gamePad* pad, inputChecker* input, Target* target);

    void update();
    void keyboardCheck(SDL_Event* event);
    void joystickCheck(SDL_Event* event);
    void buttonPress(char letter);
    void keyboardMovement();
    void joystickMovement(SDL_Event* event);
    void updatePosition();
    void checkDirection();
    void doStartPose();
    void doEndPose();

    // A blow of that damage and hit type by the target's fighter.
    void takeDamage(int damage, int hitType);
    void takeDamage(particle* p);
    void takeDamage();
    void checkParticleCollision(particleList* list, char who);
    void updateDamageCollision();
    // The target's blow when it reaches this fighter and the fighter holds no
    // grab; a blow that does not reach otherwise.
    incomingBlow readMeleeBlow();
    // The first projectile of the list that reaches this fighter, which it spends.
    incomingBlow readShot(particleList* list, char who);
    // Meets a blow read earlier: a block, or (turning to the attacker first
    // where `turns`) the intake. Answers as `takeBlow`.
    bool meetBlow(const incomingBlow& blow, bool turns);
    void checkDeflectCollision();
    void takeBlocking();
    void addSFX(std::string name, Fighter* victim);
    bool checkDamgeCollision();
    bool checkCollision();
    void displayText(int cameraX, int cameraY);
    void displayText();

    SDL_Surface* screen;
    int pauseRequest;
    Fighter* fighter;
    basicFightUI* fightUI;
    int playerNumber;
    partInfoList* faceInfo;
    partInfoList* partInfo;
    particleList* particles;
    particleList* effects;
    particleList* specialBackdrop;
    soundSet* sounds;
    animationSet* anims;
    moveSet* moves;
    gamePad* pad;
    SDL_Joystick* joystick;
    inputChecker* input;
    Target* target;
    smartTarget nearestTarget;
    Fighter* grabber;
    bool grabbed;
    int grabOffsetY;
    int lastTick;
    int nowTick;
    float frameStep;
    float accum;
    bool blocking;
    SharedFont damageFont;
    std::string damageText;
    float damageTextEnd;
    // While set, the target's body as it stood before the frame's movement,
    // which the push-apart of bodies meets instead of where the target now is.
    std::optional<colBox> heldTargetBody;

protected:
    // How a landed blow plays out; the intakes of the different controls
    // differ only in these choices.
    struct HitRules
    {
        // Who gains power and combo and rises with an airborne victim; null: nobody.
        Fighter* attacker = nullptr;
        // Rewards only go to an attacker that still has health.
        bool attackerMustLive = false;
        // The hit type the hit spark is chosen by.
        int sparkHitType = 0;
        // Attacker power, spark, blood and breaking the victim's combo.
        bool rewards = true;
        // The attacker's combo grows by one.
        bool attackerCombo = true;
        // A new blow frees a held fighter.
        bool releaseGrab = true;
        // Hit type 7 grabs, held by `grabHolder`.
        bool grabs = true;
        Fighter* grabHolder = nullptr;
        // The hit-stop after a blow (none for props), and after a knock-out.
        bool freezes = true;
        int knockOutFreeze = 300;
        // An airborne victim and its attacker rise together.
        bool lift = true;
    };
    // Answers whether the attacker earned a step of its combo (not added here).
    bool applyHit(const HitRules& rules, int damage, int hitType);
    // The target's fighter and its frame's hit type as the attacker of a blow.
    incomingBlow blowByTarget(int damage, int hitType);
    // The position step of the stage controls: the grab hold, or, once a
    // step is due, the knock-down landing, gravity and bounds, facing the
    // target first when asked.
    void stageUpdatePosition(bool faceTarget);
    // One physics step once it is due: the crash after a knock-down landing,
    // gravity, the field's bounds and the fighter's particles.
    void physicsStep();
    // The key handling every player control shares; the pause key counts
    // only where `pauseKeyPauses`, and the third attack key does `thirdButton`.
    void handleKeys(SDL_Event* event, bool pauseKeyPauses, const std::function<void()>& thirdButton);

    void shakeScreen();
    void showDamage(int damage);
    void liftTogether(Fighter* attacker);
    // Sets up a grab of this control's fighter by `holder`; false (no grab)
    // when there is no living holder.
    bool grabBy(Fighter* holder);
    // The hold of a grab: true while the fighter is held.
    bool holdGrab();
    // A jump press: dust on a jump from the ground, the jump, and 'U'.
    void jumpPress();
    // A move of the set in use by exact name, or null.
    moveInfo* ownMove(const std::string& name) const;
    void walkStep(bool leftHeld, bool rightHeld, bool downHeld, bool turnWithKeys, bool skipWhenFalling);
    // The command moves of a frame: a matched move starts, or a double tap
    // runs (forward), back-jumps (backward, where `backJumps`) or dashes in the air.
    void commandStep(bool backJumps);
    // A walking step from the keys held now, or from the stick's position.
    void keyboardWalk(bool turnWithKeys, bool skipWhenFalling);
    void joystickWalk(bool turnWithKeys, bool skipWhenFalling);

private:
    // Meets the blow and adds the combo step it earned at once.
    void meetNow(const incomingBlow& blow, bool turns);
    // A sheet's last frame whose sound, particles or face fired and that
    // stays on screen, so it fires once per showing; null when none.
    const void* firedSheet;
    int firedFrame;
    int firedChange;
    unsigned firedShowing;
};

// The one-on-one fight's blows: both fighters' blows (or the shots of each
// side's list at the other) are read before either lands, then both land, each
// as it was read, so a trade hits both whichever side each fighter stands on.
void exchangeBlows(playerControl& one, playerControl& two);
void exchangeShots(playerControl& one, particleList* atOne, playerControl& two, particleList* atTwo);
// The one-on-one fight's movement: both fighters' steps, a person's or the
// computer's, each pushed apart from the other's body as it stood before
// either moved, so neither gives way for having moved first.
void moveTogether(playerControl& one, playerControl& two, SDL_Event* lastEvent);
