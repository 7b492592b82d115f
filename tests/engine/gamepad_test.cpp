// Gamepad mappings and the quit test every screen applies to its events.
#include "engine/gamepad.h"
#include "engine/globals.h"
#include "engine/platform.h"
#include "tests/support/test_support.h"

#include <cstring>
#include <dirent.h>
#include <memory>
#include <gtest/gtest.h>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace testing_support;

namespace
{
// The field order the next test reads: version, name, then key codes for left, right, down, up, A,
// B and C, two more fields, then pause. After those come the joystick index (-1), an empty
// joystick name, and six button numbers ending with pause.
const char* const kPlayer1 = "1.0\ndefualt\n276\n275\n274\n273\n122\n120\n99\n0\n0\n13\n-1\n\n0\n1\n2\n0\n0\n9\n";

TEST(GamePad, ReadsTheFileInItsOwnOrder)
{
    ScratchDir dir;
    writeFile("data/gamepad/defualt.GPad", kPlayer1);
    gamePad pad;
    // The file just written is the one kPad1Path names.
    pad.loadGamePad(kPad1Path);
    EXPECT_EQ(pad.name, "defualt");
    EXPECT_EQ(pad.keyLeft, SDLK_LEFT);
    EXPECT_EQ(pad.keyRight, SDLK_RIGHT);
    EXPECT_EQ(pad.keyDown, SDLK_DOWN);
    EXPECT_EQ(pad.keyUp, SDLK_UP);
    EXPECT_EQ(pad.keyA, SDLK_z);
    EXPECT_EQ(pad.keyB, SDLK_x);
    EXPECT_EQ(pad.keyC, SDLK_c);
    EXPECT_EQ(pad.keyPause, SDLK_RETURN);
    EXPECT_EQ(pad.joystickIndex, -1);
    EXPECT_EQ(pad.buttonB, 1);
    EXPECT_EQ(pad.buttonPause, 9);
}

TEST(GamePad, SaveAndLoadRoundTripThroughTheSameFileInAnyCase)
{
    ScratchDir dir;
    writeFile("data/gamepad/defualt.GPad", kPlayer1);
    gamePad pad;
    pad.loadGamePad(kPad1Path);
    pad.keyA = SDLK_k;
    pad.buttonC = 7;
    pad.joystickName = "Arcade Stick";
    // The save must overwrite the existing defualt.GPad rather than write a lower-case file beside
    // it.
    ASSERT_TRUE(pad.saveGamePad());
    // The mapping named "defualt" replaces defualt.GPad rather than making a
    // second file that nothing reads.
    EXPECT_FALSE(fileExists("data/gamepad/defualt.gpad"));

    gamePad back;
    back.loadGamePad(kPad1Path);
    EXPECT_EQ(back.keyA, SDLK_k);
    EXPECT_EQ(back.buttonC, 7);
    EXPECT_EQ(back.joystickName, "Arcade Stick");
    EXPECT_EQ(back.keyLeft, SDLK_LEFT);
}

TEST(GamePad, SavedFileIsFoundWhenOnlyTheOtherCaseExists)
{
    ScratchDir dir;
    makeDirs("data/gamepad");
    gamePad pad;
    // Only the folder exists here. The pad named "defualt2" is saved under its own spelling, and
    // kPad2Path's load must still find it in the other case.
    pad.name = "defualt2";
    pad.keyUp = SDLK_w;
    ASSERT_TRUE(pad.saveGamePad());
    gamePad back;
    back.loadGamePad(kPad2Path);
    EXPECT_EQ(back.keyUp, SDLK_w);
}

// Stands between the saves and the disk while it lives, answering every
// lookup, create and rename in `folder` as a file system that ignores case
// (FAT, exFAT, an ext4 casefold folder) does: a name the folder does not list
// but lists alike but for case is that entry.
class CaseBlindFolder : public SaveCalls
{
public:
    // Constructing it installs it as the save-call hook, and destroying it uninstalls it. Copies
    // are deleted so that only one object ever uninstalls the hook.
    explicit CaseBlindFolder(std::string folder) : folder(std::move(folder)) { setSaveCalls(this); }
    ~CaseBlindFolder() override { setSaveCalls(nullptr); }
    CaseBlindFolder(const CaseBlindFolder&) = delete;
    CaseBlindFolder& operator=(const CaseBlindFolder&) = delete;

    // Every override maps each path through entry, then makes the real call with the result.
    int create(const std::string& path) override { return SaveCalls::create(entry(path)); }
    int rename(const std::string& from, const std::string& to) override
    {
        return SaveCalls::rename(entry(from), entry(to));
    }
    int stat(const std::string& path, struct stat* st) override { return SaveCalls::stat(entry(path), st); }
    int lstat(const std::string& path, struct stat* st) override { return SaveCalls::lstat(entry(path), st); }
    int access(const std::string& path, int mode) override { return SaveCalls::access(entry(path), mode); }

private:
    // Only a path whose text before its last slash is exactly `folder` is mapped. For example,
    // "data/gamepad/defualt.gpad" becomes "data/gamepad/defualt.GPad" when only that spelling is
    // listed. If the folder cannot be opened, or no entry matches, the path comes back as given.
    std::string entry(const std::string& path) const
    {
        const std::size_t slash = path.find_last_of('/');
        if (slash == std::string::npos || path.substr(0, slash) != folder)
            return path;
        const std::string name = path.substr(slash + 1);
        DIR* d = opendir(folder.c_str());
        if (!d)
            return path;
        std::string found = path;
        while (dirent* e = readdir(d))
        {
            // An exact match wins and stops the scan, even over an entry that matched ignoring
            // case earlier in the listing.
            if (name == e->d_name)
            {
                found = path;
                break;
            }
            if (strcasecmp(name.c_str(), e->d_name) == 0)
                found = folder + "/" + e->d_name;
        }
        closedir(d);
        return found;
    }

    std::string folder;
};

// On a pad folder that ignores case, each shipped pad ("defualt.GPad",
// "defualt2.GPad", saved under its name "defualt.gpad", which that folder
// finds) is one save with its entry: it saves, and lands on that one entry.
// Two real names on one file are still two saves and refused: another name
// linked hard or by an alias link, and, on a folder that heeds case, a hard
// link spelt otherwise.
TEST(GamePad, OnAFolderThatIgnoresCaseEachShippedPadSavesOnItsOneEntry)
{
    enum class Beside
    {
        Nothing,
        HardLink,
        AliasLink,
    };
    struct Case
    {
        const char* name;
        bool ignoresCase;
        Beside beside;
        const char* besideName; // the other name, beside defualt.GPad
        const char* padName;
        const char* says; // null when the save is made
    };
    const Case cases[] = {
        {"the first pad", true, Beside::Nothing, "", "defualt", nullptr},
        {"the second pad", true, Beside::Nothing, "", "defualt2", nullptr},
        {"a hard link beside the first", true, Beside::HardLink, "alias.gpad", "defualt",
         "cannot replace data/gamepad/defualt.gpad: data/gamepad/alias.gpad is saved there too"},
        {"an alias link beside the first", true, Beside::AliasLink, "alias.gpad", "defualt",
         "cannot replace data/gamepad/defualt.gpad: data/gamepad/alias.gpad is saved there too"},
        {"a hard link spelt otherwise, case heeded", false, Beside::HardLink, "Defualt.gpad", "Defualt",
         "cannot replace data/gamepad/Defualt.gpad: data/gamepad/defualt.GPad is saved there too"},
    };
    // kPlayer1 starts with the four characters "1.0\n", so the 7 characters from offset 4 are
    // "defualt". The second pad file is therefore the first with its name changed to "defualt2".
    const std::string pad2 = std::string(kPlayer1).replace(4, 7, "defualt2");
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        ScratchDir dir;
        writeFile(kPad1Path, kPlayer1);
        writeFile(kPad2Path, pad2);
        const std::string other = std::string("data/gamepad/") + c.besideName;
        if (c.beside == Beside::HardLink)
        {
            // A hard link gives the first pad's file a second name in the same folder.
            ASSERT_EQ(link(kPad1Path, other.c_str()), 0);
        }
        if (c.beside == Beside::AliasLink)
        {
            // The alias link's target is relative, so it resolves inside data/gamepad.
            ASSERT_EQ(symlink("defualt.GPad", other.c_str()), 0);
        }
        // Taken before any save, so a refused save can be checked to have written nothing.
        const auto before = treeOf(".");
        std::unique_ptr<CaseBlindFolder> blind;
        if (c.ignoresCase)
            blind = std::make_unique<CaseBlindFolder>("data/gamepad");

        gamePad pad;
        pad.name = c.padName;
        pad.keyA = SDLK_k;
        // Starts opposite to the expected result, so a save that never assigns `saved` fails the
        // check.
        bool saved = c.says != nullptr;
        const std::string said = consoleOutput([&] { saved = pad.saveGamePad(); });
        // Removed before the checks, so the reads below see the real, case-sensitive names.
        blind.reset();
        EXPECT_EQ(saved, c.says == nullptr) << said;
        if (c.says)
        {
            EXPECT_EQ(said, std::string("Unable to save data/gamepad/") + c.padName + ".gpad: " + c.says + "\n");
            EXPECT_EQ(treeOf("."), before) << "nothing is written";
            continue;
        }
        EXPECT_EQ(said, "");
        // Which pad was saved decides which file is reloaded, and which other file must stay byte
        // for byte as written.
        const bool first = std::string(c.padName) == "defualt";
        EXPECT_EQ(namesIn("data/gamepad"), (std::vector<std::string>{"defualt.GPad", "defualt2.GPad"}));
        EXPECT_EQ(readFile(first ? kPad2Path : kPad1Path), first ? pad2 : kPlayer1) << "the other pad is kept";
        gamePad back;
        back.loadGamePad(first ? kPad1Path : kPad2Path);
        EXPECT_EQ(back.name, c.padName);
        EXPECT_EQ(back.keyA, SDLK_k);
    }
}

// A name is refused if it holds a slash or backslash, is "." or "..", or is empty. Names that
// merely contain dots are saved.
TEST(GamePad, RefusesNamesThatAreNotPlainFileNames)
{
    ScratchDir dir;
    makeDirs("data/gamepad");
    const struct
    {
        const char* name;
        bool saved;
    } cases[] = {{"../escape", false}, {"sub/dir", false}, {"back\\slash", false}, {"..", false},
                 {".", false},         {"", false},        {"a..b", true},         {"..pad", true}};
    for (const auto& c : cases)
    {
        gamePad pad;
        pad.name = c.name;
        EXPECT_EQ(pad.saveGamePad(), c.saved) << '"' << c.name << '"';
    }
}

TEST(GamePad, UntrustedValuesAndShortFiles)
{
    ScratchDir dir;
    // Key codes outside SDL's range load as 0; a short file keeps the fields it lacks.
    writeFile("pad.GPad", "1.0\nodd\n-5\n999999\n274x\n");
    gamePad pad;
    pad.keyUp = SDLK_UP;
    pad.buttonA = 4;
    pad.loadGamePad("pad.GPad");
    EXPECT_EQ(pad.name, "odd");
    EXPECT_EQ(pad.keyLeft, 0);
    EXPECT_EQ(pad.keyRight, 0);
    EXPECT_EQ(pad.keyDown, SDLK_DOWN);
    EXPECT_EQ(pad.keyUp, SDLK_UP);
    EXPECT_EQ(pad.buttonA, 4);

    gamePad untouched;
    // A missing file changes nothing, so the name stays "Default".
    untouched.loadGamePad("missing.GPad");
    EXPECT_EQ(untouched.name, "Default");
}

TEST(GamePad, JoystickBindsOnlyFromIndexZeroOrOne)
{
    ScratchDir dir;
    // The fake pointer is only stored and compared, never used as a joystick.
    SDL_Joystick* fake = reinterpret_cast<SDL_Joystick*>(0x1234);
    // joystick1 is shared global state, so it is set to null here and again at the end for later
    // tests.
    joystick1 = nullptr;
    writeFile("zero.GPad", "1.0\nz\n0\n0\n0\n0\n0\n0\n0\n0\n0\n0\n0\n\n0\n0\n0\n0\n0\n0\n");
    // The only difference from zero.GPad is the joystick index, which is -1 here.
    writeFile("none.GPad", "1.0\nn\n0\n0\n0\n0\n0\n0\n0\n0\n0\n0\n-1\n\n0\n0\n0\n0\n0\n0\n");
    gamePad pad;
    pad.loadGamePad("zero.GPad");
    EXPECT_EQ(pad.joystick, nullptr) << "joysticks not yet opened bind nothing";
    joystick1 = fake;
    pad.loadGamePad("zero.GPad");
    EXPECT_EQ(pad.joystick, fake);
    pad.loadGamePad("none.GPad");
    EXPECT_EQ(pad.joystick, fake) << "index -1 leaves the pointer as it was";
    joystick1 = nullptr;
}

TEST(GamePad, AxisRestFlagsFollowTheDeadZone)
{
    // Values of magnitude up to 9999 count as centred; 10000 and above do not.
    const std::pair<int, bool> cases[] = {{0, true}, {9999, true}, {-9999, true}, {10000, false}, {-10000, false},
                                          {32767, false}};
    for (const auto& c : cases)
    {
        gamePad pad;
        SDL_Event e;
        std::memset(&e, 0, sizeof e);
        e.type = SDL_JOYAXISMOTION;
        // Axis 1 sets only yAxisCentred. xAxisCentred keeps the false a fresh gamePad starts with.
        e.jaxis.axis = 1;
        e.jaxis.value = static_cast<Sint16>(c.first);
        pad.updateAxes(&e);
        EXPECT_EQ(pad.yAxisCentred, c.second) << c.first;
        EXPECT_FALSE(pad.xAxisCentred);
    }
}

TEST(QuitTest, WindowCloseAndAltF4QuitButF4AloneDoesNot)
{
    openTestVideo();
    struct Case
    {
        const char* what;
        Uint8 type;
        SDLKey key;
        SDLMod mod;
        bool quits;
    };
    const Case cases[] = {
        {"window closed", SDL_QUIT, SDLK_UNKNOWN, KMOD_NONE, true},
        {"left Alt+F4", SDL_KEYDOWN, SDLK_F4, KMOD_LALT, true},
        {"right Alt+F4", SDL_KEYDOWN, SDLK_F4, KMOD_RALT, true},
        {"F4 alone", SDL_KEYDOWN, SDLK_F4, KMOD_NONE, false},
        {"Alt+F3", SDL_KEYDOWN, SDLK_F3, KMOD_LALT, false},
        {"Escape", SDL_KEYDOWN, SDLK_ESCAPE, KMOD_NONE, false},
    };
    for (const Case& c : cases)
    {
        // Reset before each case, because a quitting case sets it and it would carry over into the
        // next.
        fullyQuit = false;
        SDL_Event e;
        // Zeroed so the fields a case does not set hold nothing stray.
        std::memset(&e, 0, sizeof e);
        e.type = c.type;
        e.key.keysym.sym = c.key;
        e.key.keysym.mod = c.mod;
        EXPECT_EQ(checkQuitEvent(e), c.quits) << c.what;
        EXPECT_EQ(fullyQuit, c.quits) << c.what;
    }
    // Left false for the tests that run after this one.
    fullyQuit = false;
}

TEST(QuitTest, DrainingTheQueueKeepsOnlyTheQuit)
{
    openTestVideo();
    fullyQuit = false;
    // The queue holds a key, a quit and another key. Draining must consume all three, so the final
    // poll finds nothing, while fullyQuit records the quit in the middle.
    pushKey(SDLK_z);
    pushQuit();
    pushKey(SDLK_x);
    drainEvents();
    EXPECT_TRUE(fullyQuit);
    SDL_Event e;
    EXPECT_EQ(SDL_PollEvent(&e), 0);
    fullyQuit = false;
}
} // namespace
