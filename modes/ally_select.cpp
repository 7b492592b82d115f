// The story's ally screen: a 3x3 grid of allies, the equipped one pictured,
// and the bonus fighter picked for slot 8.
#include "modes/ally_select.h"

#include "engine/gamepad.h"
#include "engine/globals.h"
#include "engine/present.h"
#include "modes/menu_icons.h"
#include "screens/character_select.h"

namespace
{
// Pairs the name each grid cell takes with the folder its sprite sheet loads from; kAllyCells
// holds one per ally id.
struct AllyCell
{
    const char* name;
    const char* folder;
};

// By id: row by row, left to right.
const AllyCell kAllyCells[kAllyIds] = {
    {"Ally", "data/screens/allySelect/default"},
    {"SadGhost", "data/screens/allySelect/SadGhost"},
    {"Male", "data/screens/allySelect/Male"},
    {"Female", "data/screens/allySelect/Female"},
    {"HellSkull", "data/screens/allySelect/HellSkull"},
    {"Spectre", "data/screens/allySelect/spectre"},
    {"Andy", "data/screens/allySelect/Andy"},
    {"Rigby", "data/screens/allySelect/Rigby"},
    {"BonusCharas", "data/screens/allySelect/BonusCharas"},
};
// setupGrid walks kGridSide × kGridSide ids, 3 × 3 = 9, one for each entry of kAllyCells.
constexpr int kGridSide = 3;
} // namespace

// The base only stores the target and puts the selection at the top-left cell; it builds no cells,
// so selectedItem returns null until a subclass fills cells.
void itemGrid::initGrid(SDL_Surface* screen)
{
    selectedColumn = 0;
    selectedRow = 0;
    target = screen;
}

// Each axis wraps past either edge: with 3 columns, column 2 moved by +1 gives 3, which becomes 0,
// and column 0 moved by -1 becomes 2. An empty grid is left alone, since wrapping would set the
// selection to -1.
void itemGrid::moveSelection(int dColumn, int dRow)
{
    if (columns < 1 || rows < 1)
        return;
    int column = selectedColumn + dColumn;
    if (column >= columns)
        column = 0;
    if (column < 0)
        column = columns - 1;
    int row = selectedRow + dRow;
    if (row >= rows)
        row = 0;
    if (row < 0)
        row = rows - 1;
    selectedColumn = column;
    selectedRow = row;
}

// Bounds are checked against the real sizes of cells, not columns and rows, so a selection outside
// the built cells yields null instead of an out-of-range access.
item* itemGrid::selectedItem()
{
    if (selectedColumn < 0 || selectedColumn >= static_cast<int>(cells.size()))
        return nullptr;
    auto& column = cells[static_cast<std::size_t>(selectedColumn)];
    if (selectedRow < 0 || selectedRow >= static_cast<int>(column.size()))
        return nullptr;
    return column[static_cast<std::size_t>(selectedRow)].get();
}

// The ally file is loaded first because setupGrid reads its lock flags. clear() drops the old
// items, so a second init builds a fresh 3x3 set instead of adding to it.
void allyGrid::initGrid(SDL_Surface* screen)
{
    target = screen;
    allies.loadAllyFile();
    columns = kGridSide;
    rows = kGridSide;
    cells.clear();
    cells.resize(static_cast<std::size_t>(columns));
    for (auto& column : cells)
        for (int row = 0; row < rows; ++row)
            column.push_back(std::make_unique<item>());
    setupGrid();
    selectedColumn = 0;
    selectedRow = 0;
}

void allyGrid::setupGrid()
{
    // Ids run row by row, so id = row × 3 + column: row 1, column 2 is id 5, "Spectre", drawn at x
    // = 60 + 80 × 2 = 220, y = 160 + 80 × 1 = 240.
    int id = 0;
    for (int row = 0; row < rows; ++row)
        for (int column = 0; column < columns; ++column, ++id)
        {
            // Id 0, the default ally, is never locked, whatever the file says, so at least one
            // slot can always be equipped.
            const int locked = id == 0 ? 0 : allies.allyLocked[id];
            setupAlly(cells[static_cast<std::size_t>(column)][static_cast<std::size_t>(row)].get(),
                      kAllyCells[id].folder, kAllyCells[id].name, id, locked, 60 + 80 * column,
                      160 + 80 * row);
        }
}

// The name is moved into the cell; the sheet loads without mirror images and the sprite stays
// still at x, y.
void allyGrid::setupAlly(item* cell, const char* folder, std::string name, int id, int locked, int x, int y)
{
    cell->name = std::move(name);
    cell->id = id;
    cell->locked = locked;
    cell->sheet.init(folder, false);
    placeStill(cell->sprite, cell->sheet, target, x, y, 0.0f);
}

// A locked or missing cell with a bonus name still saves: only the bonus name changes and
// equippedAlly keeps its old value. Locked is returned only when there is nothing at all to save.
allyGrid::Equip allyGrid::setEquipped(const std::string* bonusName)
{
    item* cell = selectedItem();
    const bool equips = cell && cell->locked != 1;
    if (!equips && !bonusName)
        return Equip::Locked;
    // Both old values are kept before either field changes, so a failed save can put the grid back
    // to what the file still holds.
    const int equippedBefore = allies.equippedAlly;
    const std::string nameBefore = allies.bonusAllyName;
    if (equips)
        allies.equippedAlly = cell->id;
    if (bonusName)
        allies.bonusAllyName = *bonusName;
    if (allies.saveAllyFile())
        return Equip::Saved;
    // Both go back, so a later equip never writes a name that was not saved.
    allies.equippedAlly = equippedBefore;
    allies.bonusAllyName = nameBefore;
    return Equip::NotSaved;
}

void allyGrid::draw()
{
    // Frame by state: 0 open, 1 open and selected, 2 locked, 3 locked and selected. Only locked ==
    // 1 counts as locked here, the same test setEquipped uses.
    for (int column = 0; column < columns; ++column)
        for (int row = 0; row < rows; ++row)
        {
            item& cell = *cells[static_cast<std::size_t>(column)][static_cast<std::size_t>(row)];
            const bool selected = column == selectedColumn && row == selectedRow;
            const bool locked = cell.locked == 1;
            drawIconFrame(cell.sprite, selected ? (locked ? 3 : 1) : (locked ? 2 : 0));
        }
}

allySelectScreen::~allySelectScreen()
{
    freeFont(font);
}

void allySelectScreen::init(SDL_Surface* screen)
{
    drainEvents();
    done = false;
    notKept = false;
    target = screen;
    freeFont(font);
    font = initFont("data/font/Calibri2", 0, 0, 0, 1);
    GPad1.loadGamePad(kPad1Path);
    backdropSheet.init("data/screens/allySelect", false);
    backdrop.init(&backdropSheet, target);
    backdrop.x = 0;
    backdrop.y = 0;
    backdrop.setSpeed(3.0f);
    equippedSheet.init("data/screens/allySelect/selected", false);
    // This picture's frame is the equipped ally's id (see draw), so its sheet needs a frame for
    // each id.
    placeStill(equippedPicture, equippedSheet, target, 382, 142, 0.0f);
    grid.initGrid(target);
    loadSounds();
}

void allySelectScreen::update()
{
    SDL_Event event;
    // Every pending event is handled in each call, so one update can move the selection several
    // times.
    while (SDL_PollEvent(&event))
    {
        checkQuitEvent(event);
        switch (event.type)
        {
        case SDL_KEYDOWN:
        {
            const int key = event.key.keysym.sym;
            // The directions are exclusive, but A and B are tested on their own, and once
            // fullyQuit is set any key press cancels the screen.
            if (key == GPad1.keyUp)
                moveSelection(0, -1);
            else if (key == GPad1.keyDown)
                moveSelection(0, 1);
            else if (key == GPad1.keyRight)
                moveSelection(1, 0);
            else if (key == GPad1.keyLeft)
                moveSelection(-1, 0);
            if (key == GPad1.keyA)
                confirm();
            if (key == SDLK_ESCAPE || key == GPad1.keyB || fullyQuit)
                cancel();
            break;
        }
        case SDL_JOYBUTTONDOWN:
            // Buttons count only when a pad index is set; unlike axis events, which pad sent them
            // is not checked.
            if (GPad1.joystickIndex < 0)
                break;
            if (event.jbutton.button == GPad1.buttonA)
                confirm();
            else if (event.jbutton.button == GPad1.buttonB)
                cancel();
            break;
        case SDL_JOYAXISMOTION:
        {
            if (GPad1.joystickIndex < 0 || event.jaxis.which != GPad1.joystickIndex)
                break;
            const int value = event.jaxis.value;
            // A push past the dead zone moves only if that axis was centred. updateAxes runs after
            // the test, so the flag read is the one from before this event.
            if (value < gamePadDeadZoneMin || value > gamePadDeadZoneMax)
            {
                if (event.jaxis.axis == 0 && GPad1.xAxisCentred)
                    moveSelection(value > 0 ? 1 : -1, 0);
                else if (event.jaxis.axis == 1 && GPad1.yAxisCentred)
                    moveSelection(0, value > 0 ? 1 : -1);
            }
            GPad1.updateAxes(&event);
            break;
        }
        default:
            break;
        }
    }
}

// The confirm sound plays even when the choice comes to nothing on a locked slot.
void allySelectScreen::confirm()
{
    playConfirm();
    const item* cell = grid.selectedItem();
    // The bonus slot asks for a name, locked or not, and saves it with the equip.
    std::string picked;
    // Slot 8 is the last cell, row 2, column 2, "BonusCharas"; a pick there opens the character
    // picker before anything is saved.
    const bool picksBonus = cell && cell->id == kBonusSlot;
    if (picksBonus)
        picked = selectPrePurchaseChara();
    const allyGrid::Equip equip = grid.setEquipped(picksBonus ? &picked : nullptr);
    // A locked slot saves nothing, and leaves the notice as it was.
    if (equip != allyGrid::Equip::Locked)
        notKept = equip == allyGrid::Equip::NotSaved;
}

void allySelectScreen::cancel()
{
    playCancel();
    done = true;
}

// The picker runs its own loop until it is done or the game quits, then hands back player 1's
// selection, which setEquipped saves as the bonus name.
std::string allySelectScreen::selectPrePurchaseChara()
{
    characterSelectScreen picker;
    picker.init(target, 1, characterSelectScreen::getPrePurchaseCharacters());
    while (!picker.done && !fullyQuit)
    {
        picker.update();
        picker.draw();
    }
    return picker.getPlayerSelection(1);
}

// The notice card is drawn after the grid and picture so it sits on top; the frame is shown only
// once everything is drawn.
void allySelectScreen::draw()
{
    backdrop.draw();
    grid.draw();
    drawIconFrame(equippedPicture, grid.getEquipped());
    if (notKept)
        drawNoticeCard(target, font, kNotice, kChoiceNotKept);
    presentFrame(target);
}
