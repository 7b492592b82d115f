// The names of the files the game saves: the story, the allies, the settings and the pads' mappings.
#pragma once

#include <string>
#include <vector>

extern const char* const kStoryPath;
extern const char* const kAlliesPath;
extern const char* const kConfigPath;
// The folder every pad's mapping ("<name>.gpad", in any case) is saved in.
extern const char* const kPadFolder;

// Every name the game saves under as the disk holds it now: the story, the
// allies, the settings, and each pad's mapping file in the pad folder. A save
// must never land on the file another of them leads to.
std::vector<std::string> gameSaveNames();
