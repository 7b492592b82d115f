// The small menus the modes open: player count, game over, a hint picture, and erasing the story progress.
#include "screens/small_menus.h"

#include "engine/platform.h"
#include "engine/present.h"
#include "modes/save_files.h"
#include "screens/menu_input.h"

#include <cstdio>

void playersScreen::init(SDL_Surface* t)
{
    openMenu(t, "data/screens/arcade", "data/screens/arcade/Players", 3, 0, 150);
    players = 1;
    back = false;
}

void playersScreen::update()
{
    const MenuInput input = pollMenuInput(buttons);
    if (input.back)
    {
        playCancel();
        done = true;
    }
    if (!input.activate)
        return;
    switch (buttons.getSelected())
    {
    case 0:
    case 1:
        playConfirm();
        players = buttons.getSelected() + 1;
        back = false;
        break;
    default:
        playCancel();
        players = 1;
        back = true;
        break;
    }
    done = true;
}

void gameOverScreen::init(SDL_Surface* t)
{
    // The pause menu's two buttons: go on and quit.
    openMenu(t, "data/screens/gameOver", "data/screens/pause", 2, 224, 250);
    choice = false;
}

void gameOverScreen::update()
{
    const MenuInput input = pollMenuInput(buttons);
    if (input.back)
    {
        playCancel();
        done = true;
    }
    if (!input.activate)
        return;
    choice = buttons.getSelected() == 1;
    if (choice)
        playCancel();
    else
        playConfirm();
    done = true;
}

void hintScreen::init(SDL_Surface* t, int)
{
    openMenu(t, "data/screens/hint/hint2", nullptr, 0, 0, 0);
}

void hintScreen::update()
{
    SDL_Event event;
    while (SDL_PollEvent(&event))
    {
        checkQuitEvent(event);
        if (event.type == SDL_KEYDOWN)
        {
            const int key = event.key.keysym.sym;
            if (key == SDLK_ESCAPE || key == GPad1.keyA || key == GPad1.keyB || key == GPad1.keyC ||
                fullyQuit)
            {
                playConfirm();
                done = true;
            }
        }
        else if (event.type == SDL_JOYBUTTONDOWN && GPad1.joystickIndex >= 0)
        {
            // Any button ends the hint; only the mapped ones are heard.
            const int button = event.jbutton.button;
            if (button == GPad1.buttonA || button == GPad1.buttonB || button == GPad1.buttonC)
                playConfirm();
            done = true;
        }
    }
}

namespace
{
enum class Reset
{
    Whole,
    Nothing,
    StoryOnly
};

// Writes both saves at their defaults. Both are written in full before either
// goes in, so a failed write, a full disk's included, erases nothing; a folder
// where a save goes, which no rename replaces, is found first for the same
// reason. The story save goes in first: should the ally save then fail, the
// story starts again with its allies still unlocked, which the chapters give
// again anyway; the other way round the progress would stand with its allies
// locked, which it could never earn again.
Reset resetSaves()
{
    for (const char* path : {kStoryPath, kAlliesPath})
        if (isDirectory(path))
        {
            std::printf("Not erasing the story progress: %s is a folder, which no save replaces\n", path);
            return Reset::Nothing;
        }
    // Fresh records hold the defaults; nothing is loaded first.
    storyFile story;
    allyFile allies;
    stagedSave storySave;
    stagedSave alliesSave;
    if (!story.stageSave(storySave) || !allies.stageSave(alliesSave))
        return Reset::Nothing;
    // A story save in place whose folder could not be synced may yet be lost,
    // so the ally save does not go in after it; the folder above alone
    // unsynced holds nothing back.
    const SaveLanding storyWent = story.commitSave(storySave);
    if (!landed(storyWent))
        return Reset::Nothing;
    if (!renameOnDisk(storyWent))
        return Reset::StoryOnly;
    return landed(allies.commitSave(alliesSave)) ? Reset::Whole : Reset::StoryOnly;
}
} // namespace

resetDataScreen::~resetDataScreen()
{
    freeFont(font);
}

void resetDataScreen::init(SDL_Surface* t)
{
    openMenu(t, "data/screens/resetData", "data/screens/resetData", 2, 224, 250);
    freeFont(font);
    font = initFont("data/font/Calibri2", 0, 0, 0, 1);
    notice = nullptr;
}

void resetDataScreen::update()
{
    const MenuInput input = pollMenuInput(buttons);
    if (input.back)
    {
        playCancel();
        done = true;
    }
    if (!input.activate)
        return;
    if (buttons.getSelected() != 1)
    {
        playCancel();
        done = true;
        return;
    }
    playConfirm();
    const Reset reset = resetSaves();
    notice = reset == Reset::Whole ? nullptr : reset == Reset::Nothing ? &kNothingReset : &kStoryOnlyReset;
    // A reset not made whole is said before the screen goes.
    done = reset == Reset::Whole;
    if (!done)
        std::printf("The story progress was not erased whole: %s\n",
                    reset == Reset::Nothing ? "both saves are as they were" : "the ally save is as it was");
}

void resetDataScreen::draw()
{
    backdrop.draw();
    buttons.draw();
    if (notice)
        drawNoticeCard(target, font, kNotice, *notice);
    presentFrame(target);
}
