// The small menus and the options screens: what each entry does, which sound it plays and which files it
// writes.
#include "engine/globals.h"
#include "engine/present.h"
#include "engine/startup.h"
#include "modes/save_files.h"
#include "screens/controller_options.h"
#include "screens/options.h"
#include "screens/small_menus.h"
#include "tests/control/control_fixture.h"
#include "tests/screens/fight_fixture.h"
#include "tests/support/power_cut.h"
#include "tests/support/test_support.h"

#include <dirent.h>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <unistd.h>

using namespace testing_support;

namespace
{
const std::string kConfirm = "Menu_Confirm01";
const std::string kCancel = "Menu_Cancel01";
const std::string kDefaultStory = "1\n1\n0\n0\n0\n0\n0\n0\n0\n0\n0\n0\n0\n0\n" + []
{
    std::string rest;
    for (int i = 0; i < 7; ++i)
        rest += "1\n0\n0\n";
    return rest;
}();
const std::string kDefaultAllies = "0\n0\n1\n1\n1\n1\n1\n1\n1\n1\nMerrowby\n";
const std::string kDefaultSettings = "1.0.1\n0\n640\n480\n60\n60\n";

using Files = std::map<std::string, std::string>;

// Every file in data/gameFiles with its contents.
Files savedFiles()
{
    Files files;
    if (DIR* d = opendir("data/gameFiles"))
    {
        while (dirent* e = readdir(d))
        {
            const std::string name = e->d_name;
            if (name != "." && name != "..")
                files[name] = readFile("data/gameFiles/" + name);
        }
        closedir(d);
    }
    return files;
}

// The menus' world: the two pads of the fight tests (arrows, 'z' confirms),
// old saves to be kept or replaced, settings at their defaults, no pictures.
class MenuTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        openTestVideo();
        fullyQuit = false;
        config = configFile();
        writePads();
        writeFile(kStoryPath, "5\n");
        writeFile(kAlliesPath, "3\n");
    }
    void TearDown() override
    {
        setFrameObserver(nullptr);
        setVideoModeSetter(nullptr);
        fullyQuit = false;
        config = configFile();
        SCREEN_WIDTH = 640;
        SCREEN_HEIGHT = 480;
        drainQueue();
        openTestVideo();
    }
    ScratchDir dir;
    SoundRecorder sounds;
};

enum class Input
{
    Up,
    Down,
    Confirm,
    Escape,
    Close
};

void push(const std::vector<Input>& inputs)
{
    for (Input i : inputs)
    {
        switch (i)
        {
        case Input::Up:
            pushKey(SDLK_UP);
            break;
        case Input::Down:
            pushKey(SDLK_DOWN);
            break;
        case Input::Confirm:
            pushKey(kConfirm1);
            break;
        case Input::Escape:
            pushKey(SDLK_ESCAPE);
            break;
        case Input::Close:
            pushQuit();
            break;
        }
    }
}

enum class Menu
{
    Players,
    GameOver,
    Reset,
    Options
};

struct MenuCase
{
    const char* name;
    Menu menu;
    std::vector<Input> inputs;
    bool done;
    std::string results;
    std::vector<std::string> sounds;
    Files files; // data/gameFiles afterwards
};

void PrintTo(const MenuCase& c, std::ostream* os)
{
    *os << c.name;
}

// Opens the menu, pushes the inputs and runs one update.
template <class S> void runOnce(S& s, const std::vector<Input>& inputs, bool& done)
{
    s.init(screen);
    push(inputs);
    s.update();
    done = s.done;
}

class MenuTable : public MenuTest, public ::testing::WithParamInterface<MenuCase>
{
};

TEST_P(MenuTable, EntriesEndWithTheirResultsSoundsAndFiles)
{
    const MenuCase& c = GetParam();
    // Screens an entry opens are left with Escape as soon as they show.
    setFrameObserver([](SDL_Surface*) { pushKey(SDLK_ESCAPE); });
    bool done = false;
    std::string results;
    switch (c.menu)
    {
    case Menu::Players:
    {
        playersScreen s;
        runOnce(s, c.inputs, done);
        results = std::to_string(s.players) + (s.back ? " back" : "");
        break;
    }
    case Menu::GameOver:
    {
        gameOverScreen s;
        runOnce(s, c.inputs, done);
        results = s.choice ? "quit" : "go on";
        break;
    }
    case Menu::Reset:
    {
        resetDataScreen s;
        runOnce(s, c.inputs, done);
        break;
    }
    case Menu::Options:
    {
        optionsScreen s;
        runOnce(s, c.inputs, done);
        break;
    }
    }
    EXPECT_EQ(done, c.done);
    EXPECT_EQ(results, c.results);
    EXPECT_EQ(sounds.names(), c.sounds);
    EXPECT_EQ(savedFiles(), c.files);
}

const Files kOldSaves = {{"story.conf", "5\n"}, {"allies.conf", "3\n"}};
const Files kFreshSaves = {{"story.conf", kDefaultStory}, {"allies.conf", kDefaultAllies}};
const Files kOldSavesAndSettings = {
    {"story.conf", "5\n"}, {"allies.conf", "3\n"}, {"config.conf", kDefaultSettings}};

using I = Input;
INSTANTIATE_TEST_SUITE_P(
    Menus, MenuTable,
    ::testing::Values(
        MenuCase{"OnePlayer", Menu::Players, {I::Confirm}, true, "1", {kConfirm}, kOldSaves},
        MenuCase{"TwoPlayers", Menu::Players, {I::Down, I::Confirm}, true, "2", {kConfirm}, kOldSaves},
        MenuCase{"PlayersBack", Menu::Players, {I::Up, I::Confirm}, true, "1 back", {kCancel}, kOldSaves},
        // Escape goes on with one player, not back.
        MenuCase{"PlayersEscape", Menu::Players, {I::Down, I::Escape}, true, "1", {kCancel}, kOldSaves},
        MenuCase{"PlayersNothing", Menu::Players, {I::Down}, false, "1", {}, kOldSaves},
        MenuCase{"GoOn", Menu::GameOver, {I::Confirm}, true, "go on", {kConfirm}, kOldSaves},
        MenuCase{"Quit", Menu::GameOver, {I::Down, I::Confirm}, true, "quit", {kCancel}, kOldSaves},
        MenuCase{"GameOverEscape", Menu::GameOver, {I::Down, I::Escape}, true, "go on", {kCancel}, kOldSaves},
        // A closed window leaves the choice to go on; the loops end on the quit flag.
        MenuCase{"GameOverClosed", Menu::GameOver, {I::Down, I::Close}, false, "go on", {}, kOldSaves},
        MenuCase{"ResetNo", Menu::Reset, {I::Confirm}, true, "", {kCancel}, kOldSaves},
        MenuCase{"ResetYes", Menu::Reset, {I::Down, I::Confirm}, true, "", {kConfirm}, kFreshSaves},
        MenuCase{"ResetEscape", Menu::Reset, {I::Down, I::Escape}, true, "", {kCancel}, kOldSaves},
        // Each options entry plays its sound, then its screen's way out; leaving
        // the size screen reads the settings again (creating the missing file).
        MenuCase{
            "OptionsSize", Menu::Options, {I::Confirm}, false, "", {kConfirm, kCancel}, kOldSavesAndSettings},
        MenuCase{"OptionsSound", Menu::Options, {I::Down, I::Confirm}, false, "", {kConfirm}, kOldSaves},
        MenuCase{"OptionsControls",
                 Menu::Options,
                 {I::Down, I::Down, I::Confirm},
                 false,
                 "",
                 {kConfirm},
                 kOldSaves},
        MenuCase{"OptionsReset",
                 Menu::Options,
                 {I::Up, I::Up, I::Confirm},
                 false,
                 "",
                 {kConfirm, kCancel},
                 kOldSaves},
        MenuCase{"OptionsBack", Menu::Options, {I::Up, I::Confirm}, true, "", {kCancel}, kOldSaves},
        MenuCase{"OptionsEscape", Menu::Options, {I::Escape}, true, "", {kCancel}, kOldSaves}),
    [](const ::testing::TestParamInfo<MenuCase>& info) { return std::string(info.param.name); });

// Erasing the progress writes both saves at their defaults or neither; the
// story save alone is the one half way it may stop at, when the ally save's
// rename fails after the story's went in, or the story's folder could not be
// synced after its rename (the ally save then does not go in after it); the
// folder above the saves' failing its sync holds nothing back. A reset not made whole keeps the
// screen open and says on the light card what was and was not erased, until
// Yes erases whole or No or Escape leaves.
TEST_F(MenuTest, AResetIsWholeOrNothingAndSaysWhatWasErased)
{
    enum Erased
    {
        Both,
        Neither,
        StoryOnly
    };
    struct Case
    {
        const char* name;
        std::string folder; // a folder in place of this save
        SaveFaults faults;
        Erased erased;
    };
    const auto unsyncedAbove = [](const char* path)
    {
        return "Saved " + std::string(path) +
               ", but the folder data cannot be synced (Input/output error), so the disk may yet lose it\n";
    };
    // All the console says, for the cases it is checked in.
    const std::map<std::string, std::string> consoleSays = {
        {"the sync of the folder above fails after the story save", unsyncedAbove(kStoryPath)},
        {"the sync of the folder above fails after the ally save", unsyncedAbove(kAlliesPath)},
    };
    const noticePlace place = resetDataScreen::kNotice;
    const auto held = [](const std::string& path) { return isDirectory(path) ? "a folder" : readFile(path); };
    // The faults count the files written, so each pass has its own.
    for (const bool leaveAfter : {true, false})
    {
        const Case cases[] = {
            {"no fault", "", SaveFaults(), Both},
            {"a folder in place of the ally save", kAlliesPath, SaveFaults(), Neither},
            {"a folder in place of the story save", kStoryPath, SaveFaults(), Neither},
            {"a full disk at the story save", "", diskFullAt(1, 0), Neither},
            {"the disk fills up in the ally save", "", diskFullAt(2, 4), Neither},
            {"the story save's rename fails", "", renameFailsAt(1), Neither},
            {"the ally save's rename fails", "", renameFailsAt(2), StoryOnly},
            // In place, but the disk may yet lose it: the ally save waits.
            {"the story save's folder sync fails", "", folderSyncFailsAt("data/gameFiles", 1), StoryOnly},
            {"the ally save's folder sync fails", "", folderSyncFailsAt("data/gameFiles", 2), Both},
            // The saves' own folder synced, the one above not: a power cut takes the story save only with the
            // whole folder, so the ally save goes in after it.
            {"the sync of the folder above fails after the story save", "", folderSyncFailsAt("data", 1), Both},
            {"the sync of the folder above fails after the ally save", "", folderSyncFailsAt("data", 2), Both},
        };
        for (const Case& c : cases)
        {
            SCOPED_TRACE(std::string(c.name) + (leaveAfter ? ", then Escape" : ", then Yes again"));
            writeFile(kStoryPath, "5\n");
            writeFile(kAlliesPath, "3\n");
            if (!c.folder.empty())
            {
                std::remove(c.folder.c_str());
                makeDirs(c.folder);
            }
            const std::string storyBefore = held(kStoryPath);
            const std::string alliesBefore = held(kAlliesPath);
            resetDataScreen reset;
            reset.init(screen);
            {
                SaveCallFaults faults(c.faults);
                push({Input::Down, Input::Confirm});
                const std::string said = consoleOutput([&] { reset.update(); });
                const auto says = consoleSays.find(c.name);
                if (says != consoleSays.end())
                {
                    EXPECT_EQ(said, says->second);
                }
            }
            const bool storyErased = c.erased != Neither;
            EXPECT_EQ(reset.done, c.erased == Both);
            EXPECT_EQ(held(kStoryPath), storyErased ? kDefaultStory : storyBefore);
            EXPECT_EQ(held(kAlliesPath), c.erased == Both ? kDefaultAllies : alliesBefore);

            TextRecorder texts;
            SDL_FillRect(screen, nullptr, 0); // the menus here have no pictures
            reset.draw();
            const char* const(&said)[2] =
                c.erased == StoryOnly ? resetDataScreen::kStoryOnlyReset : resetDataScreen::kNothingReset;
            const bool card = c.erased != Both;
            EXPECT_EQ(texts.drew(said[0], place.x, place.y), card);
            EXPECT_EQ(texts.drew(said[1], place.x, place.y + 30), card);
            EXPECT_EQ(shows(screen, place.x - 8, place.y + 46, Colour{0xf0, 0xe6, 0xd2}), card);
            if (!card)
                continue;

            // Yes again once the way is clear.
            if (!leaveAfter)
                rmdir(c.folder.c_str());
            sounds.clear();
            push({leaveAfter ? Input::Escape : Input::Confirm});
            reset.update();
            EXPECT_TRUE(reset.done);
            EXPECT_EQ(sounds.names(), std::vector<std::string>{leaveAfter ? kCancel : kConfirm});
            EXPECT_EQ(held(kStoryPath), storyErased || !leaveAfter ? kDefaultStory : storyBefore);
            EXPECT_EQ(held(kAlliesPath), leaveAfter ? alliesBefore : kDefaultAllies);
            rmdir(c.folder.c_str());
        }
    }
}

// The two saves linked by the player to one file: a reset would leave it
// holding one fresh save, read as the other save too, so it erases nothing
// and says so on the card.
TEST_F(MenuTest, AResetOverTwoSavesLinkedToOneFileErasesNothing)
{
    writeFile("elsewhere/shared.conf", "5\n");
    for (const char* path : {kStoryPath, kAlliesPath})
    {
        std::remove(path);
        ASSERT_EQ(symlink("../../elsewhere/shared.conf", path), 0);
    }
    const auto before = treeOf(".");
    resetDataScreen reset;
    reset.init(screen);
    push({Input::Down, Input::Confirm});
    const std::string said = consoleOutput([&] { reset.update(); });
    EXPECT_FALSE(reset.done);
    EXPECT_TRUE(contains(said, "is saved there too")) << said;
    EXPECT_EQ(treeOf("."), before) << "nothing is written";
    TextRecorder texts;
    SDL_FillRect(screen, nullptr, 0);
    reset.draw();
    const noticePlace place = resetDataScreen::kNotice;
    EXPECT_TRUE(texts.drew(resetDataScreen::kNothingReset[0], place.x, place.y));
    EXPECT_TRUE(texts.drew(resetDataScreen::kNothingReset[1], place.x, place.y + 30));
}

// The hint ends on Escape and the three action keys, always with the confirm
// sound; a joystick button ends it, heard only when it is one of GPad1's.
struct HintCase
{
    const char* name;
    int joystick; // GPad1's
    std::function<void()> push;
    bool done;
    std::vector<std::string> sounds;
};

void PrintTo(const HintCase& c, std::ostream* os)
{
    *os << c.name;
}

class HintTable : public MenuTest, public ::testing::WithParamInterface<HintCase>
{
};

TEST_P(HintTable, EndsOnTheRightPresses)
{
    const HintCase& c = GetParam();
    writePads(c.joystick);
    hintScreen hint;
    hint.init(screen, 7);
    c.push();
    hint.update();
    EXPECT_EQ(hint.done, c.done);
    EXPECT_EQ(sounds.names(), c.sounds);
}

void pushJoy(SDL_Event e)
{
    SDL_PushEvent(&e);
}

INSTANTIATE_TEST_SUITE_P(
    Hint, HintTable,
    ::testing::Values(HintCase{"Escape", -1, [] { pushKey(SDLK_ESCAPE); }, true, {kConfirm}},
                      HintCase{"KeyA", -1, [] { pushKey(SDLK_z); }, true, {kConfirm}},
                      HintCase{"KeyB", -1, [] { pushKey(SDLK_x); }, true, {kConfirm}},
                      HintCase{"KeyC", -1, [] { pushKey(SDLK_c); }, true, {kConfirm}},
                      HintCase{"ArrowsAndStick",
                               0,
                               []
                               {
                                   pushKey(SDLK_UP);
                                   pushKey(SDLK_DOWN);
                                   pushJoy(joyAxisEvent(0, 1, 30000));
                               },
                               false,
                               {}},
                      HintCase{"PauseButton", 0, [] { pushJoy(joyButtonEvent(0, 9)); }, true, {}},
                      HintCase{"ButtonA", 0, [] { pushJoy(joyButtonEvent(1, 0)); }, true, {kConfirm}},
                      HintCase{"UnmappedButton", 0, [] { pushJoy(joyButtonEvent(0, 7)); }, true, {}},
                      // Without a joystick on GPad1 no button is read.
                      HintCase{"NoJoystick", -1, [] { pushJoy(joyButtonEvent(0, 0)); }, false, {}}),
    [](const ::testing::TestParamInfo<HintCase>& info) { return std::string(info.param.name); });
} // namespace
