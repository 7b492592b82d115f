// The screens on which fighters fight: the shared round machinery and run
// loop, and the one-on-one match.
#include "screens/fight_screen.h"

#include "control/player_control.h"
#include "engine/clock.h"
#include "engine/frame_pace.h"
#include "engine/gamepad.h"
#include "engine/globals.h"
#include "engine/memory_tracker.h"
#include "engine/present.h"
#include "fighter/fighter.h"
#include "screens/fight_ui.h"

#include <cstring>

oneVsOneScreen::~oneVsOneScreen()
{
    // The screen owns the background it loaded and deletes it with itself.
    delete bg;
}

void oneVsOneScreen::drainQuitOnly()
{
    // The intro and KO stages call this instead of passing events to the controls, so nothing
    // pressed during those phases reaches the fighters.
    drainEvents();
}

void oneVsOneScreen::loadBackground(const std::string& name)
{
    // A background loaded before is deleted first, so loading again does not leave the old one
    // behind; its music starts as soon as it is loaded.
    delete bg;
    M_OWNER();
    bg = new background(target);
    bg->init(name);
    bg->startMusic();
}

void oneVsOneScreen::preparePause()
{
    pause.init(target);
    pause.reset();
    paused = false;
}

void oneVsOneScreen::runLoop()
{
    // Fighters step when the time between frames adds up: no frame waits.
    framePaceScope fighting(FramePace::free);
    bool leave = false;
    while (!leave)
    {
        // A quit does not stop this pass: the current stage still runs once and the loop ends at
        // the next check.
        if (fullyQuit)
            leave = true;
        // Hit-stop: nothing is updated or drawn, the hit's frame stays on screen.
        if (waitsForHitStop() && gameTicks() <= freezeEnd)
            continue;
        // The pause menu runs its own loop at menu pace until it is done; quitting from it ends
        // the match, and the request is cleared so the menu does not open again at once.
        if (paused)
        {
            framePaceScope menu(FramePace::menu);
            while (!pause.done && !fullyQuit)
            {
                pause.update();
                pause.draw();
            }
            leave = leave || pause.quit;
            paused = false;
            pause.reset();
            clearPauseRequest();
            continue;
        }
        updateCamera();
        // States: 1 match intro, 2 fighting, 3 KO, 4 winner shown, 5 finished.
        switch (state)
        {
        case 1:
            matchIntroStage();
            break;
        case 2:
            fightStage();
            break;
        case 3:
            koStage();
            break;
        default:
            break;
        }
        // The pause request is read after the stage has run, so the pause opens at the start of
        // the next pass.
        paused = pauseRequested();
        // The winner stage sits outside the switch, so when koStage moves to state 4 the winner
        // overlay starts in the same pass.
        if (state == 4)
            matchWinnerStage();
        if (state == 5)
        {
            reachedEnd();
            leave = true;
        }
    }
    // The music stops whenever the loop ends, by quitting or at the end of the match.
    if (bg)
        bg->stopMusic();
}

PlayerVsPlayerScreen::PlayerVsPlayerScreen(playerControl* c1, playerControl* c2, basicFightUI* ui, SDL_Surface* t,
                                           std::string backgroundName, SDL_Surface* second, particleList* l1,
                                           particleList* l2, int rounds)
    : control1(c1), control2(c2), list1(l1), list2(l2), fightUI(ui)
{
    // Every match starts in the intro state.
    state = 1;
    control1->playerNumber = 1;
    control2->playerNumber = 2;
    control1->fightUI = fightUI;
    control2->fightUI = fightUI;
    // Both particle lists are emptied so that particles from an earlier fight do not appear in
    // this one.
    list1->removeAll();
    list2->removeAll();
    target = t;
    secondSurface = second;
    // The controls are lent this screen's face and special particle lists; the destructor takes
    // them back.
    for (playerControl* c : {control1, control2})
    {
        c->effects = &faceParticles;
        c->specialBackdrop = &specialParticles;
    }
    control1->fighter->setComCounter(&combo1);
    control2->fighter->setComCounter(&combo2);
    view.setCameraMaxPos(800, 600);
    view.setPosition(100, 0);
    view.adjustPosition();
    M_OWNER();
    cameraController = std::make_unique<camCTwoFighs>(&view, control1->fighter, control2->fighter);
    finished = false;
    // All four particle lists are held between x 0 and 800.
    for (particleList* list : {list1, list2, &faceParticles, &specialParticles})
    {
        list->leftBound = 0;
        list->rightBound = 800;
    }
    roundsToWin = rounds;
    wins1 = wins2 = 0;
    loadBackground(backgroundName);
    preparePause();
}

PlayerVsPlayerScreen::~PlayerVsPlayerScreen()
{
    // The fighters and controls belong to the caller and outlive this screen
    // (a mode shows them again in its next fight): let go of what they were
    // lent from it.
    for (playerControl* c : {control1, control2})
    {
        // A pointer is only cleared while it still names this screen's list, so a list set by
        // another screen since then stays in place.
        if (c->effects == &faceParticles)
            c->effects = nullptr;
        if (c->specialBackdrop == &specialParticles)
            c->specialBackdrop = nullptr;
    }
    if (control1->fighter && control1->fighter->comCounter == &combo1)
        control1->fighter->setComCounter(nullptr);
    if (control2->fighter && control2->fighter->comCounter == &combo2)
        control2->fighter->setComCounter(nullptr);
}

bool PlayerVsPlayerScreen::pauseRequested()
{
    // Only player 1's control can pause the match.
    return control1->pauseRequest != 0;
}

void PlayerVsPlayerScreen::clearPauseRequest()
{
    control1->pauseRequest = 0;
}

void PlayerVsPlayerScreen::update()
{
    fightOverlay.init(target);
    koOverlay.init(target);
    winnerOverlay.init(target);
    control1->doStartPose();
    // Player 2's fighter is turned with setDir(false) before its start pose.
    control2->fighter->setDir(false);
    control2->doStartPose();
    runLoop();
}

void PlayerVsPlayerScreen::matchIntroStage()
{
    drainQuitOnly();
    draw();
    updatePlayersBasic();
    fightOverlay.update();
    // A quit skips the rest of the intro.
    if (fightOverlay.done || fullyQuit)
        state = 2;
}

void PlayerVsPlayerScreen::fightStage()
{
    draw();
    control1->update();
    control2->update();
    // The last event taken, or an empty one when the queue held none.
    SDL_Event event;
    // The event is zeroed and marked empty, so moveTogether gets a defined event even when nothing
    // was queued.
    std::memset(&event, 0, sizeof event);
    event.type = SDL_NOEVENT;
    SDL_Event polled;
    while (SDL_PollEvent(&polled))
    {
        event = polled;
        checkQuitEvent(event);
        control1->inputChecking(&event);
        control2->inputChecking(&event);
    }
    moveTogether(*control1, *control2, &event);
    faceParticles.update();
    specialParticles.update();
    if (fightUI)
        fightUI->update();
    combo1.update(static_cast<int>(gameTicks()));
    combo2.update(static_cast<int>(gameTicks()));
    control1->checkDeflectCollision();
    control2->checkDeflectCollision();
    // Both fighters' blows are read before either lands, so a trade hits both.
    exchangeBlows(*control1, *control2);
    exchangeShots(*control1, list2, *control2, list1);
    // A round ends when either fighter's HP falls below 1, and both can fall in the same frame.
    if (checkIfDefeated())
    {
        setRoundWinner();
        koOverlay.restart();
        state = 3;
    }
    // During a hit-stop the frame is drawn again, so the screen shows the hit before the loop
    // freezes.
    if (gameTicks() < freezeEnd)
        draw();
}

void PlayerVsPlayerScreen::koStage()
{
    draw();
    updatePlayersBasic();
    drainQuitOnly();
    koOverlay.update();
    // Nothing more happens until the KO overlay finishes or the player quits.
    if (!koOverlay.done && !fullyQuit)
        return;
    if (checkForVictor())
    {
        winnerOverlay.restart();
        // On equal wins player 1 takes the end pose, matching getWinner.
        if (wins1 < wins2)
            control2->doEndPose();
        else
            control1->doEndPose();
        state = 4;
    }
    else
    {
        // No one has won enough rounds: both fighters get full health back and the next round
        // opens with the intro.
        resetHealth();
        fightOverlay.restart();
        state = 1;
    }
}

void PlayerVsPlayerScreen::matchWinnerStage()
{
    draw();
    updatePlayersBasic();
    winnerOverlay.update();
    if (winnerOverlay.done || fullyQuit)
        state = 5;
}

bool PlayerVsPlayerScreen::checkIfDefeated()
{
    return control1->fighter->hp < 1 || control2->fighter->hp < 1;
}

void PlayerVsPlayerScreen::setRoundWinner()
{
    // With both fighters down, both win counts rise: in a one-round match both reach 1,
    // checkForVictor is true and getWinner gives 1.
    if (control1->fighter->hp < 1)
        ++wins2;
    if (control2->fighter->hp < 1)
        ++wins1;
}

void PlayerVsPlayerScreen::resetHealth()
{
    for (playerControl* c : {control1, control2})
        c->fighter->setHP(c->fighter->maxHP, c->fighter->maxHP);
}

bool PlayerVsPlayerScreen::checkForVictor()
{
    return wins1 >= roundsToWin || wins2 >= roundsToWin;
}

void PlayerVsPlayerScreen::updatePlayersBasic()
{
    control1->update();
    control1->updatePosition();
    control2->update();
    control2->updatePosition();
    faceParticles.update();
    specialParticles.update();
    if (fightUI)
        fightUI->update();
    combo1.update(static_cast<int>(gameTicks()));
    combo2.update(static_cast<int>(gameTicks()));
}

void PlayerVsPlayerScreen::updateCamera()
{
    cameraController->update();
    for (playerControl* c : {control1, control2})
    {
        // Each fighter is held inside the camera's view, from its left edge to left edge plus
        // width.
        c->fighter->leftBound = view.getX();
        c->fighter->rightBound = view.getX() + view.width;
    }
}

int PlayerVsPlayerScreen::getWinner() const
{
    // A tie goes to player 1.
    return wins1 < wins2 ? 2 : 1;
}

void PlayerVsPlayerScreen::draw()
{
    const int camX = view.getX();
    const int camY = view.getY();
    if (bg)
    {
        // During the KO state the background is drawn with drawAlpha.
        if (state == 3)
            bg->drawAlpha(camX, camY);
        else
            bg->draw(camX, camY);
    }
    specialParticles.draw();
    control1->fighter->drawCam(camX, camY);
    control1->displayText(camX, camY);
    control2->fighter->drawCam(camX, camY);
    control2->displayText(camX, camY);
    list1->drawCam(camX, camY);
    list2->drawCam(camX, camY);
    if (fightUI)
        fightUI->draw();
    faceParticles.drawCam(camX, camY);
    if (!fullyQuit)
    {
        // Each overlay is drawn only in its own state until it is done, and none is drawn once the
        // player quits.
        if (state == 1 && !fightOverlay.done)
            fightOverlay.draw();
        else if (state == 3 && !koOverlay.done)
            koOverlay.draw();
        else if (state == 4 && !winnerOverlay.done)
            winnerOverlay.draw();
    }
    // In debug mode the fighters' collision boxes and both lists' debug output are drawn over the
    // frame.
    if (debugging)
    {
        control1->fighter->drawColBoxes();
        control2->fighter->drawColBoxes();
        list1->debug();
        list2->debug();
    }
    presentFrame(target);
}
