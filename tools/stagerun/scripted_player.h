// A player played by the program, for running stages and story fights
// headless. Two models: the scripted player walks to a waiting trigger's
// place, else to the nearest awake enemy still standing, faces it and strikes
// (A and B by turns, and C too where C strikes; specials with power to
// spend); the newcomer walks at the
// nearest enemy and presses the three attack buttons at random, at most six
// presses a second, never blocking and never entering a special command. In
// versus the newcomer can be given traits, which set one new player apart from
// another.
#pragma once

#include <SDL.h>
#include <array>
#include <optional>
#include <random>
#include <string>

class beatEmUpSegmentBuilder;
class beatEmUpStageBase;
class Fighter;
class playerControl;
class gamePad;

enum class playerModel
{
    Scripted,
    Newcomer
};

// "scripted" or "newcomer"; false for any other name.
bool parsePlayerModel(const std::string& name, playerModel& model);
const char* playerModelName(playerModel model);

// What sets one new player apart from another: where it stops walking and
// starts pressing, how fast it presses, which buttons it favours, whether it
// now and then jumps in or steps back, and whether it already presses while
// still walking in.
struct newcomerTraits
{
    // How near it walks before pressing, as a share of its own blows' reach
    // past its body: 0 touching, 1 at their tip, above 1 a little out of reach.
    double reach = 0.5;
    double pressesPerSecond = 4.0;
    // -1: A, B and C alike; 0, 1 or 2: A, B or C pressed mostly.
    int favoured = -1;
    bool movesAbout = false;
    // Presses from kWalkInPressGap farther than it stops, so also on its way in.
    bool pressesWalkingIn = false;
};

// The spread the traits are drawn from.
constexpr double kNearestReach = 0.0;
constexpr double kFarthestReach = 1.25;
constexpr double kSlowestPresses = 2.0;
constexpr double kFastestPresses = 6.0;
// The share of presses a favoured button takes; the other two share the rest.
constexpr double kFavouredShare = 0.7;
// How much farther than it stops a new player who presses on its way in
// starts pressing, in pixels.
constexpr int kWalkInPressGap = 60;

// One point of the spread, the same for the same seed: each trait evenly over
// its range, the buttons even or one of the three favoured, a quarter each,
// half the players moving about and half pressing on their way in.
newcomerTraits drawNewcomerTraits(unsigned seed);

// The button groups: even, or A, B or C favoured. Each is told apart, since
// a character can stand up to one button pressed at it and fall to another.
constexpr int kButtonGroups = 4;
int buttonGroupOf(const newcomerTraits& traits);
// "even", "A", "B" or "C".
const char* buttonGroupName(int group);

// The halves of the other traits, each one end of a trait: near or far, slow
// or fast, still or moving about, stopping first or pressing while walking in.
// A point lies in four of them, one a trait. (A corner, one end of every
// trait, would hold too few of a character's matches to tell a share by.)
constexpr int kSpreadHalves = 8;
std::array<int, 4> spreadHalvesOf(const newcomerTraits& traits);
// As "far" or "walks in".
const char* spreadHalfName(int half);

// Some of the traits held at one value for every new player, the rest left
// to each player's own draw: "buttons=C" has every player lean on C, however
// near it stops or fast it presses.
struct newcomerPoint
{
    std::optional<double> reach;
    std::optional<double> pressesPerSecond;
    std::optional<int> favoured;
    std::optional<bool> movesAbout;
    std::optional<bool> pressesWalkingIn;
};

// `drawn` with the traits the point holds put in place of its own.
newcomerTraits atPoint(const newcomerPoint& point, newcomerTraits drawn);
// Whether the point holds every trait, so every player is the same one kind.
bool holdsEveryTrait(const newcomerPoint& point);
// Whether a player at the point can fall in the button group, or the half,
// at all: one the point holds to another button, or to the trait's other end,
// never holds a match.
bool pointReachesGroup(const newcomerPoint& point, int group);
bool pointReachesHalf(const newcomerPoint& point, int half);

// Reads "reach=1.2,presses=6,buttons=C,moves=yes,walkin=no" (buttons A, B, C
// or even; moves and walkin yes or no), or any part of it naming at least one
// trait, each within the spread. False, with a line on stderr saying what is
// wrong, otherwise.
bool parseNewcomerPoint(const std::string& text, newcomerPoint& point);
// As `parseNewcomerPoint`, but every trait must be named.
bool parseNewcomerTraits(const std::string& text, newcomerTraits& traits);
// The traits as `parseNewcomerTraits` reads them; a point, only those it holds.
std::string newcomerTraitsText(const newcomerTraits& traits);
std::string newcomerPointText(const newcomerPoint& point);

class scriptedPlayer
{
public:
    // On a stage. `holdHealth` keeps the fighter at full health, for runs
    // that must reach the end; `seed` drives the newcomer's presses.
    scriptedPlayer(beatEmUpStageBase* stage, playerControl* control, bool holdHealth = false,
                   playerModel model = playerModel::Scripted, unsigned seed = 1);
    // One on one against `opponent`, on the keys of `pad`.
    scriptedPlayer(Fighter* me, const gamePad* pad, Fighter* opponent, playerModel model, unsigned seed,
                   bool holdHealth = false);
    // Lets go of the keys it holds.
    ~scriptedPlayer();
    scriptedPlayer(const scriptedPlayer&) = delete;
    scriptedPlayer& operator=(const scriptedPlayer&) = delete;

    // Decides once a presented frame: which way to walk, and whether to strike.
    void step();

    // Plays the newcomer with these traits from now on, in place of its
    // plain ways (pressing within 30 px, two to six presses a second, the
    // three buttons alike).
    void setTraits(const newcomerTraits& traits);
    const std::optional<newcomerTraits>& traits() const { return newcomer; }

    // Whether the scripted player strikes with C too. In versus C is a third
    // attack button (a character's heavy); on stages and in the story's fights
    // it swaps weapons, so it is left alone there.
    bool thirdButtonStrikes = false;

private:
    Fighter* fighter() const;
    // The enemy to go for: the opponent, or the nearest awake enemy still standing.
    Fighter* nearestEnemy() const;
    void hold(int key, bool down);
    void walk(int dx);
    void strike(Fighter* enemy);
    void mash(Fighter* enemy);
    // The gap to the enemy's body within which the newcomer stands and presses.
    int mashReach();
    // ... and within which it presses, also while still walking in.
    int pressReach();
    int pickButton();
    Uint32 pressGap();
    // Jumps in or steps back now and then, and walks in when its presses have
    // long stopped landing; says whether it moved on its own this frame.
    bool moveAbout(Fighter* enemy, bool toTheRight, bool near);
    // Starts a special on the enemies within its reach, if power allows; says whether it did.
    bool trySpecial();

    beatEmUpStageBase* stage = nullptr;
    playerControl* control = nullptr;
    Fighter* me = nullptr;
    const gamePad* pad = nullptr;
    Fighter* opponent = nullptr;
    bool holdHealth = false;
    playerModel model = playerModel::Scripted;
    std::mt19937 random;
    int nextButton = 0; // 0 A, 1 B, 2 C
    int heldLeft = 0;
    int heldRight = 0;
    Uint32 nextPress = 0;
    std::optional<newcomerTraits> newcomer;
    int ownReach = -1; // its blows' reach past its body, once measured
    Uint32 nextMoveAbout = 0;
    Uint32 movingUntil = 0;
    int movingWay = 0;
    int enemyHealthSeen = -1;
    Uint32 lastLanded = 0;
};
