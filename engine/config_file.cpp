// The settings record and its file data/gameFiles/config.conf.
#include "engine/config_file.h"

#include "engine/platform.h"
#include "engine/text_file.h"

#include <cstdio>
#include <iostream>

// These defaults are what a missing config file is created with, since loadConfigFile then saves
// the current values.
configFile::configFile()
    : version("1.0.1"), fullScreen(0), width(640), height(480), musicVolume(60), soundVolume(60)
{
}

void configFile::loadConfigFile()
{
    TextFileReader file;
    if (!file.open(kConfigPath, kMaxValueLine))
    {
        std::cout << "Unable to open config file" << std::endl;
        // Something there that cannot be read (a fifo, a folder, a file the
        // player may not read) is the player's: the settings stay as they
        // are and nothing is written over it.
        if (!nothingAt(kConfigPath))
        {
            std::printf("Unable to read %s; it is left as it is\n", kConfigPath);
            return;
        }
        std::cout << "File may not exist, create a new blank one" << std::endl;
        saveConfigFile();
        return;
    }
    // The six lines come in the order saveConfigFile writes them: version, full-screen flag,
    // width, height, music volume, sound volume.
    const std::vector<std::string> lines = readValueLines(file, 6);
    version = lines[0];
    fullScreen = parseInt(lines[1]);
    width = parseInt(lines[2]);
    height = parseInt(lines[3]);
    musicVolume = parseInt(lines[4]);
    soundVolume = parseInt(lines[5]);
}

bool configFile::saveConfigFile()
{
    // One value per line, in the order loadConfigFile reads them back.
    const std::string text = version + "\n" + std::to_string(fullScreen) + "\n" + std::to_string(width) + "\n" +
                             std::to_string(height) + "\n" + std::to_string(musicVolume) + "\n" +
                             std::to_string(soundVolume) + "\n";
    // The file is replaced whole through a temporary and a rename, so a failed save leaves the old
    // settings file as it was.
    if (!writeFileAtomically(kConfigPath, text))
    {
        std::cout << "Unable to open config file" << std::endl;
        return false;
    }
    return true;
}

namespace
{
// Width and height are judged together: 800 by 0 makes both usable values fall back, giving
// 640x480 rather than 800x480.
bool usableSize(int w, int h)
{
    return w > 0 && h > 0;
}
} // namespace

int configFile::usableWidth() const
{
    return usableSize(width, height) ? width : 640;
}

int configFile::usableHeight() const
{
    return usableSize(width, height) ? height : 480;
}

// 200 becomes 128 and -5 becomes 0; values already in 0..128 pass through unchanged.
int clampVolume(int volume)
{
    if (volume < 0)
        return 0;
    if (volume > 128)
        return 128;
    return volume;
}

int configFile::usableMusicVolume() const
{
    return clampVolume(musicVolume);
}

int configFile::usableSoundVolume() const
{
    return clampVolume(soundVolume);
}
