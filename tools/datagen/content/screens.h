// The menu screens' pictures: the loading picture, the splash that presents
// the title, and the title screen with its five buttons.
#pragma once

#include <string>
#include <vector>

#include "core/canvas.h"

namespace datagen
{
// Each writes its folder under `dataDir` (the "data" folder itself).
bool writeLoadingScreen(const std::string& dataDir);
bool writeSplash(const std::string& dataDir);
bool writeTitleScreen(const std::string& dataDir);

// How a menu button's label is set: its size and letter spacing in pixels.
struct LabelSet
{
    float size;
    float spacing;
};
// The largest setting at which every one of `labels` fits its button.
LabelSet labelSetFor(const std::vector<std::string>& labels);

// One main-menu button, 192x30, idle or selected; clear around its shape. The
// label is set as `set` says, or on its own as large as it fits.
Canvas menuButton(const std::string& label, bool selected, const LabelSet& set);
Canvas menuButton(const std::string& label, bool selected);

// A column of menu buttons from (x, y) written as <dir>/button0.., each with
// its idle and selected frame matted onto the part of `backdrop` it covers,
// every label set alike.
bool writeMenuButtons(const std::string& dir, const Canvas& backdrop, const std::vector<std::string>& labels, int x,
                      int y);

// The options and the menus the modes open: data/screens/arcade, gameOver,
// hint/hint2, resetData and options with its size, sound and controller screens.
bool writeOptionScreens(const std::string& dataDir);

// The words on data/screens/hint/hint2, which the story shows after its first
// boss: the title, the line beside the C button and the lines under it.
struct HintWords
{
    std::string title;
    std::string button;
    std::vector<std::string> lines;
};
HintWords hintWords();

// data/screens/winning: the victory stage and each fighter's quotes (the
// fighters' pictures come with the roster).
bool writeWinnerScreen(const std::string& dataDir);
} // namespace datagen
