// The small menus the modes open: player count, game over, a hint picture, and erasing the story progress.
#pragma once

#include <SDL.h>

#include "engine/font.h"
#include "modes/save_notice.h"
#include "screens/menu_screen.h"

// Arcade mode's question: one player or two.
class playersScreen : public menuScreen
{
public:
    void init(SDL_Surface* target);
    void update();
    void draw() { drawMenu(); }

    int players = 1;
    bool back = false;
};

// After a lost stage or fight: go on, or quit the mode.
class gameOverScreen : public menuScreen
{
public:
    void init(SDL_Surface* target);
    void update();
    void draw() { drawMenu(); }

    // True to quit, false to go on.
    bool choice = false;
};

// One hint picture shown until a key or button is pressed.
class hintScreen : public menuScreen
{
public:
    // Every hint shows the one picture there is; `hint` is kept for callers.
    void init(SDL_Surface* target, int hint);
    void update();
    void draw() { drawMenu(); }
};

// Asks whether to erase the story progress; yes writes both saves afresh,
// whole or not at all. A reset not made whole keeps the screen open and says
// on a card what was and was not erased; yes tries again, no or Escape leaves.
class resetDataScreen : public menuScreen
{
public:
    resetDataScreen() = default;
    ~resetDataScreen();
    resetDataScreen(const resetDataScreen&) = delete;
    resetDataScreen& operator=(const resetDataScreen&) = delete;

    void init(SDL_Surface* target);
    void update();
    void draw();

    // What the screen says of the last reset, or null once it went in whole.
    const char* const (*notice)[2] = nullptr;
    // The erase went in for neither save; for the story save alone.
    static constexpr const char* kNothingReset[2] = {"Your saves could not be erased.",
                                                     "Your story and allies are as they were."};
    static constexpr const char* kStoryOnlyReset[2] = {"Your story progress was erased,",
                                                       "but your allies could not be."};
    // Under the two buttons, on the dark city, centred below them.
    static constexpr noticePlace kNotice{187, 400, 290};

private:
    SDLFont* font = nullptr;
};
