// The names of the files the game saves: the story, the allies, the settings and the pads' mappings.
#include "engine/save_names.h"

#include <dirent.h>
#include <strings.h>

const char* const kStoryPath = "data/gameFiles/story.conf";
const char* const kAlliesPath = "data/gameFiles/allies.conf";
const char* const kConfigPath = "data/gameFiles/config.conf";
const char* const kPadFolder = "data/gamepad";

std::vector<std::string> gameSaveNames()
{
    std::vector<std::string> names = {kStoryPath, kAlliesPath, kConfigPath};
    DIR* d = opendir(kPadFolder);
    if (!d)
        return names;
    const std::string extension = ".gpad";
    while (dirent* entry = readdir(d))
    {
        const std::string name = entry->d_name;
        if (name.size() > extension.size() &&
            strcasecmp(name.c_str() + name.size() - extension.size(), extension.c_str()) == 0)
            names.push_back(std::string(kPadFolder) + "/" + name);
    }
    closedir(d);
    return names;
}
