// Small fixtures shared by the tests: a scratch folder, a headless window,
// files written from tables, and the game's clock and input held by the test.
#pragma once

#include <SDL.h>
#include <functional>
#include <initializer_list>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/gamepad.h"
#include "engine/platform.h"

namespace testing_support
{
// A fresh folder that becomes the working directory for the test's life; the
// game's relative "data/..." paths then point into it.
class ScratchDir
{
public:
    ScratchDir();
    ~ScratchDir();
    ScratchDir(const ScratchDir&) = delete;
    ScratchDir& operator=(const ScratchDir&) = delete;
    const std::string& path() const { return dir; }

private:
    std::string dir;
    std::string previous;
};

// Opens SDL's video (the dummy driver under test) and a 640x480x32 surface
// as the game's `screen`, once per test binary.
SDL_Surface* openTestVideo();

// Writes a file, creating its folders.
void writeFile(const std::string& path, const std::string& contents);
std::string readFile(const std::string& path);
void makeDirs(const std::string& path);

// What `run` prints on the console (stdout).
std::string consoleOutput(const std::function<void()>& run);
// Whether `text` holds `part`.
bool contains(const std::string& text, const std::string& part);

// Hand-damaged text files: the first `count` lines of `text`, and `text` with
// every digit spelt out as a word ("12" reads "onetwo").
std::string firstLines(const std::string& text, int count);
std::string digitsAsWords(const std::string& text);

// The temporaries that stand beside `path` (its writers' "<name>.tmp..."),
// by name.
std::vector<std::string> temporariesOf(const std::string& path);
// Every save's temporary in `dir` ("<name>.tmp" and "<name>.tmp.<writer>").
std::vector<std::string> temporariesIn(const std::string& dir);

// The names in `dir` that end in `suffix`.
std::vector<std::string> filesEndingIn(const std::string& dir, const std::string& suffix);
// Every name in `dir` but "." and "..", sorted.
std::vector<std::string> namesIn(const std::string& dir);

// Every name under `dir` (as "dir/name/..."), through its folders but never
// through a link, with what stands there: "file: <bytes>", "link: <text>",
// "folder", "fifo", "device" or "socket". Only regular files are opened.
std::map<std::string, std::string> treeOf(const std::string& dir);

// What `run` prints on the console, run in a child process of its own so a
// call that waits for good cannot hold the test up: `returned` is false when
// the child did not end by itself (it is stopped after ten seconds).
std::string consoleOutputInChild(const std::function<void()>& run, bool& returned);

// The account permission cases run as: an ordinary player's. It is the
// test's own when the test is not root; when it is, "nobody" (65534 where no
// such user is listed), as root may read and write a file whatever its mode.
struct PlayerAccount
{
    uid_t uid;
    gid_t gid;
};
PlayerAccount playerAccount();
// Whether the test runs as root, and so may make files of other users and groups.
bool testRunsAsRoot();
// A group other than the test's own that the test may give its files: any
// when it runs as root, else one of its other groups; false when it has none.
bool anotherGroupTheTestMaySet(gid_t& group);
// Hands every name under `dir` and `dir` itself (links themselves, never
// where they lead) to the player's account, so a child run as the player may
// work in it; nothing to do when the test is the player.
void handTreeToPlayer(const std::string& dir);
// What `run` prints on the console, run as `consoleOutputInChild` runs it,
// in a child process that has become the player's account first.
std::string consoleOutputAsPlayer(const std::function<void()>& run, bool& returned);

// Writes an 8-bit BMP of `w` x `h`, every pixel palette index `index`, with
// palette entry `index` set to (r, g, b) and the rest grey.
void writeIndexedBmp(const std::string& path, int w, int h, Uint8 index, Uint8 r, Uint8 g, Uint8 b);
// The bytes of such a BMP file.
std::vector<char> indexedBmpBytes(int w, int h, Uint8 index, Uint8 r, Uint8 g, Uint8 b);
// A one-image resource container holding `bmp`.
void writeResourceContainer(const std::string& path, const std::vector<char>& bmp,
                            const std::string& name = "img");

// One frame of a sprite folder's `info` file.
struct InfoFrame
{
    std::string image = "f0.bmp";
    int pause = 50;
    std::string key = "255 0 255";
    int anchorX = 0, anchorY = 0;
    int col[4] = {0, 0, 0, 0};
    int dmg[4] = {0, 0, 0, 0};
    int damage = 0;
    int flag6 = 0;
    int hitType = 0;
    int hitX = 0, hitY = 0;
    int l9x = 0, l9y = 0;
    std::string sound = "NULL";
    std::vector<std::string> particles;
    int xStep = 0, yBoost = 0;
    int deflecting = 0;
    std::string deflected = "NULL";
    std::string face = "NULL";
    std::vector<std::string> conditions;
};

// The fifteen items of a frame as the `info` format writes them.
std::string infoFrameText(const InfoFrame& f);
// A whole `info` file: "FILES: n" and the frames.
std::string infoText(const std::vector<InfoFrame>& frames);

// Pushes a key-down event for `sym` (with modifier state `mod`).
void pushKey(SDLKey sym, SDLMod mod = KMOD_NONE);
void pushQuit();
void drainQueue();

// 32-bit pixel of the surface at (x, y).
Uint32 pixelAt(SDL_Surface* s, int x, int y);

// Seeds g_randomNumber so that its coming draws getNumber(n) give the listed
// (n, value) pairs in order; a value of -1 takes whatever comes. Fails the
// test when no seed fits.
void scriptDraws(std::initializer_list<std::pair<int, int>> draws);
// Records, while it lives, every name a sound set is asked to play.
class SoundRecorder
{
public:
    SoundRecorder();
    ~SoundRecorder();
    SoundRecorder(const SoundRecorder&) = delete;
    SoundRecorder& operator=(const SoundRecorder&) = delete;
    const std::vector<std::string>& names() const { return played; }
    void clear() { played.clear(); }

private:
    std::vector<std::string> played;
};

// Records, while it lives, every string a screen asks to draw and where.
class TextRecorder
{
public:
    struct Text
    {
        int x, y;
        std::string text;
    };
    TextRecorder();
    ~TextRecorder();
    TextRecorder(const TextRecorder&) = delete;
    TextRecorder& operator=(const TextRecorder&) = delete;
    const std::vector<Text>& texts() const { return drawn; }
    // The texts alone, in the order drawn.
    std::vector<std::string> strings() const;
    // Whether `text` was drawn at (x, y).
    bool drew(const std::string& text, int x, int y) const;
    void clear() { drawn.clear(); }

private:
    std::vector<Text> drawn;
};
// An audio device (the dummy driver under test) for the holder's life, so
// sound sets load their sounds and a test can see that one plays.
class AudioSession
{
public:
    AudioSession();
    ~AudioSession();
    AudioSession(const AudioSession&) = delete;
    AudioSession& operator=(const AudioSession&) = delete;

    bool open() const { return opened; }
    // Channels playing now.
    int playing() const;
    // Stops every channel.
    void silence() const;

private:
    bool opened;
};

// Holds the test clock at `start` and requires it (requireTestClock) for the
// holder's life, as a headless run of whole stages must: a read that finds no
// test clock held then ends the test loudly instead of reading SDL's clock.
// Lets go of both as it ends.
class RequiredTestClock
{
public:
    explicit RequiredTestClock(Uint32 start = 1000);
    ~RequiredTestClock();
    RequiredTestClock(const RequiredTestClock&) = delete;
    RequiredTestClock& operator=(const RequiredTestClock&) = delete;
};

// A keyboard pad: A 'a', B 's', C 'd', the arrow keys, pause 'p';
// joystick buttons 0, 1, 2 and pause 9 (joystickIndex -1: keyboard).
gamePad keyboardPad();

} // namespace testing_support
