// The story's level-select map: the city with its 24 nodes, a cursor moved
// along the links between the nodes the progress has opened, and the name of
// the node under it.
#pragma once

#include <SDL.h>

#include "engine/screen.h"
#include "engine/sprite.h"
#include "engine/sprite_sheet.h"
#include "modes/save_files.h"
#include "modes/save_notice.h"
#include "modes/story_map.h"

struct SDLFont;

class levelNode
{
public:
    void lockNode(int progress);
    void setIconCoords();
    void draw();

    const char* name = "";
    int levelIndex = 0;
    bool locked = true;
    int x = 0;
    int y = 0;
    int up = -1;
    int down = -1;
    int left = -1;
    int right = -1;
    CSprite icon;
};

class levelSelectScreen : public Screen
{
public:
    levelSelectScreen() = default;
    ~levelSelectScreen();
    levelSelectScreen(const levelSelectScreen&) = delete;
    levelSelectScreen& operator=(const levelSelectScreen&) = delete;

    void init(SDL_Surface* screen);
    void setupNodes();
    void update();
    void draw();
    void move(char direction);

    SDL_Surface* target = nullptr;
    CSpriteBase backdropSheet;
    CSprite backdrop;
    CSpriteBase cursorSheet;
    CSprite cursor;
    CSpriteBase nodeSheet;
    levelNode nodes[kMapNodeCount];
    int selectedNode = 0;
    storyFile story;
    SDLFont* font = nullptr;
    bool done = false;
    bool backedOut = false;
    // What the map says of a story save it could not read, or could read only
    // in part, on the light card; null when it read cleanly. Story mode lets it
    // be said once a visit. A file that cannot be opened is left as it is; one
    // that read as nothing (empty, garbled) starts the map from its first
    // chapter, with whatever else the file gave, and has a copy kept as the
    // next save goes over it; one read in part shows the chapters it held,
    // its copy kept likewise.
    const char* const (*saveNotice)[2] = nullptr;
    static constexpr const char* kUnreadable[2] = {"Your story save could not be read.",
                                                   "This is a new story; the old file is kept as it is."};
    static constexpr const char* kReadAsNew[2] = {"Your story save could not be read.",
                                                  "The map starts over; the file stays as it was."};
    static constexpr const char* kDamaged[2] = {"Your story save could be read only in part.",
                                                "The map shows it; the next save keeps a copy."};
    // Below the roads, clear of every node and of the city's name.
    static constexpr noticePlace kNotice{40, 392, 340};

private:
    void handle(const SDL_Event& event);
    void confirm();
    void back();
};
