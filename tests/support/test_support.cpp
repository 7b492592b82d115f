// Small fixtures shared by the tests: a scratch folder, a headless window,
// files written from tables, and the game's clock and input held by the test.
#include "tests/support/test_support.h"

#include "engine/audio.h"
#include "engine/clock.h"
#include "engine/font.h"
#include "engine/globals.h"
#include "engine/present.h"
#include "engine/timers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fstream>
#include <ftw.h>
#include <iterator>
#include <map>
#include <grp.h>
#include <memory>
#include <pwd.h>
#include <sstream>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace testing_support
{
namespace
{
int removeEntry(const char* path, const struct stat*, int, struct FTW*)
{
    // std::remove deletes files and empty folders alike. With FTW_DEPTH a folder is visited after
    // its contents, so it is empty by then. A nonzero return stops the walk.
    return std::remove(path);
}

void removeTree(const std::string& dir)
{
    // A starts-with test: only paths under the scratch prefix are ever removed, so the "/tmp"
    // fallback is left alone. FTW_PHYS removes links themselves rather than following them, and
    // nftw keeps at most 16 descriptors open.
    if (dir.rfind("/tmp/quillfen-test-", 0) == 0)
        nftw(dir.c_str(), removeEntry, 16, FTW_DEPTH | FTW_PHYS);
}

// The scratch folders still standing, with the process that made each. A
// death test's child leaves by exit() from inside its test, past every
// destructor: the folders it made go at exit, never those of the parent it
// was forked from.
std::map<std::string, pid_t>& liveScratchDirs()
{
    // Made with new and never freed, so it is not destroyed before the exit handler that reads it
    // runs.
    static std::map<std::string, pid_t>* dirs = new std::map<std::string, pid_t>;
    return *dirs;
}

void removeLiveScratchDirs()
{
    for (const auto& [dir, maker] : liveScratchDirs())
        if (maker == getpid())
            removeTree(dir);
}
} // namespace

ScratchDir::ScratchDir()
{
    char cwd[4096];
    // If getcwd fails, `previous` stays empty and the destructor does not change back.
    if (getcwd(cwd, sizeof cwd))
        previous = cwd;
    char pattern[] = "/tmp/quillfen-test-XXXXXX";
    const char* made = mkdtemp(pattern);
    // If mkdtemp fails the test runs in "/tmp", which removeTree will not touch.
    dir = made ? made : "/tmp";
    if (chdir(dir.c_str()) != 0)
        std::perror("chdir");
    // The static runs the registration once per process.
    static const bool registered = std::atexit(removeLiveScratchDirs) == 0;
    (void)registered;
    liveScratchDirs()[dir] = getpid();
}

ScratchDir::~ScratchDir()
{
    // Leaves the folder before it is removed.
    if (!previous.empty() && chdir(previous.c_str()) != 0)
        std::perror("chdir");
    removeTree(dir);
    // Dropped from the map so the exit handler does not walk it again.
    liveScratchDirs().erase(dir);
}

SDL_Surface* openTestVideo()
{
    if (!SDL_WasInit(SDL_INIT_VIDEO))
    {
        // The final 0 keeps a driver already named in the environment.
        setenv("SDL_VIDEODRIVER", "dummy", 0);
        SDL_Init(SDL_INIT_VIDEO);
    }
    // Tests draw straight into the video surface and read its pixels.
    setWindowSurface(nullptr);
    SDL_Surface* video = SDL_GetVideoSurface();
    // A 640×480 surface left by an earlier test is reused. Anything else sets the mode afresh.
    if (!video || video->w != 640 || video->h != 480)
        video = SDL_SetVideoMode(640, 480, 32, SDL_HWPALETTE);
    // Also stored in the engine's `screen`, so drawing code and test read the same surface.
    screen = video;
    return screen;
}

void makeDirs(const std::string& path)
{
    // Makes each prefix in turn: "x/y" makes "x" then "x/y". For "/a" the leading empty part is
    // skipped and "/a" is made. mkdir errors, such as a folder already existing, are ignored.
    std::string partial;
    std::stringstream parts(path);
    std::string part;
    while (std::getline(parts, part, '/'))
    {
        partial += part;
        if (!partial.empty())
            mkdir(partial.c_str(), 0755);
        partial += "/";
    }
}

void writeFile(const std::string& path, const std::string& contents)
{
    const std::size_t slash = path.rfind('/');
    if (slash != std::string::npos)
        makeDirs(path.substr(0, slash));
    std::ofstream out(path, std::ios::binary);
    out << contents;
}

std::string readFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    // A missing or unreadable file reads as "".
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

std::string consoleOutput(const std::function<void()>& run)
{
    // The first flush keeps earlier buffered output out of the capture. The second brings run's
    // buffered output into it.
    std::fflush(stdout);
    ::testing::internal::CaptureStdout();
    run();
    std::fflush(stdout);
    return ::testing::internal::GetCapturedStdout();
}

std::vector<std::string> temporariesOf(const std::string& path)
{
    const std::size_t slash = path.find_last_of('/');
    const std::string dir = slash == std::string::npos ? "." : path.substr(0, slash);
    // Names starting with the base name plus ".tmp", returned sorted and without their folder: for
    // "saves/a" both "a.tmp.3" and "a.tmpx" match.
    const std::string prefix = path.substr(slash == std::string::npos ? 0 : slash + 1) + ".tmp";
    std::vector<std::string> names;
    if (DIR* d = opendir(dir.c_str()))
    {
        while (dirent* entry = readdir(d))
        {
            const std::string name = entry->d_name;
            if (name.compare(0, prefix.size(), prefix) == 0)
                names.push_back(name);
        }
        closedir(d);
    }
    std::sort(names.begin(), names.end());
    return names;
}

std::vector<std::string> temporariesIn(const std::string& dir)
{
    std::vector<std::string> names;
    for (const std::string& name : filesEndingIn(dir, ""))
    {
        const std::size_t at = name.rfind(".tmp");
        // Uses the last ".tmp" and keeps it only at the end or before a dot: "a.tmp" and "a.tmp.3"
        // are kept, "a.tmpx" is not.
        if (at != std::string::npos && (at + 4 == name.size() || name[at + 4] == '.'))
            names.push_back(name);
    }
    return names;
}

std::vector<std::string> filesEndingIn(const std::string& dir, const std::string& suffix)
{
    std::vector<std::string> names;
    if (DIR* d = opendir(dir.c_str()))
    {
        while (dirent* entry = readdir(d))
        {
            const std::string name = entry->d_name;
            // An empty suffix matches every entry, "." and ".." and folders included.
            if (name.size() >= suffix.size() &&
                name.compare(name.size() - suffix.size(), suffix.size(), suffix) == 0)
                names.push_back(name);
        }
        closedir(d);
    }
    std::sort(names.begin(), names.end());
    return names;
}

std::vector<std::string> namesIn(const std::string& dir)
{
    std::vector<std::string> names = filesEndingIn(dir, "");
    names.erase(std::remove_if(names.begin(), names.end(),
                               [](const std::string& name) { return name == "." || name == ".."; }),
                names.end());
    return names;
}

std::map<std::string, std::string> treeOf(const std::string& dir)
{
    std::map<std::string, std::string> tree;
    for (const std::string& name : namesIn(dir))
    {
        const std::string path = dir + "/" + name;
        struct stat st;
        // lstat reports links as links, never their targets. Entries that cannot be stat'ed are
        // left out.
        if (lstat(path.c_str(), &st) != 0)
            continue;
        std::string& what = tree[path];
        if (S_ISREG(st.st_mode))
        {
            what = "file: " + readFile(path);
        }
        else if (S_ISLNK(st.st_mode))
        {
            char text[4096] = {};
            // A readlink error of -1 becomes a length of 0, giving an empty target.
            what = "link: " + std::string(text, std::max<ssize_t>(0, readlink(path.c_str(), text, sizeof text)));
        }
        else if (S_ISDIR(st.st_mode))
        {
            what = "folder";
            // Keys are full paths, so a folder's nested entries merge in without clashing.
            tree.merge(treeOf(path));
        }
        else
        {
            what = S_ISFIFO(st.st_mode) ? "fifo" : S_ISSOCK(st.st_mode) ? "socket" : "device";
        }
    }
    return tree;
}

std::string consoleOutputInChild(const std::function<void()>& run, bool& returned)
{
    returned = false;
    int out[2];
    if (pipe(out) != 0)
    {
        ADD_FAILURE() << "no pipe: " << std::strerror(errno);
        return "";
    }
    // Flushed before the fork so pending output is not written twice, once by each process.
    std::fflush(stdout);
    const pid_t child = fork();
    if (child < 0)
    {
        ADD_FAILURE() << "no child: " << std::strerror(errno);
        close(out[0]);
        close(out[1]);
        return "";
    }
    if (child == 0)
    {
        close(out[0]);
        // Only stdout goes to the pipe; stderr stays shared with the parent.
        dup2(out[1], STDOUT_FILENO);
        close(out[1]);
        // A call still waiting then is stopped by the alarm's own signal.
        alarm(10);
        run();
        std::fflush(stdout);
        // _exit skips exit handlers and destructors, so the child leaves the parent's scratch
        // folders and state alone.
        _exit(0);
    }
    close(out[1]);
    std::string said;
    char buffer[4096];
    // Reads until end of file, which comes once the child's copy of the write end closes, since
    // the parent closed its own. EINTR is retried.
    for (ssize_t n; (n = read(out[0], buffer, sizeof buffer)) != 0;)
    {
        if (n > 0)
            said.append(buffer, static_cast<std::size_t>(n));
        else if (errno != EINTR)
            break;
    }
    close(out[0]);
    int status = 0;
    while (waitpid(child, &status, 0) < 0 && errno == EINTR)
    {
    }
    // True only when the child exited with status 0. A death by a signal, the alarm's included,
    // gives false.
    returned = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    return said;
}

bool testRunsAsRoot()
{
    // Effective uid, so a process whose real uid differs is judged by the rights it actually has.
    return geteuid() == 0;
}

PlayerAccount playerAccount()
{
    // Without root the test's own ids are used. With root the "nobody" account is used, or fixed
    // numbers if it is missing.
    if (!testRunsAsRoot())
        return {getuid(), getgid()};
    if (const passwd* nobody = getpwnam("nobody"))
        return {nobody->pw_uid, nobody->pw_gid};
    return {65534, 65534};
}

bool anotherGroupTheTestMaySet(gid_t& group)
{
    const gid_t own = getegid();
    if (testRunsAsRoot())
    {
        // As root any gid can be set, so one different from the test's own is picked.
        group = own == 65534 ? 65533 : 65534;
        return true;
    }
    const int count = getgroups(0, nullptr);
    std::vector<gid_t> groups(static_cast<std::size_t>(std::max(count, 0)));
    if (count <= 0 || getgroups(count, groups.data()) != count)
        return false;
    // The first supplementary group other than the effective one. Returns false when there is none
    // or getgroups fails.
    for (const gid_t g : groups)
        if (g != own)
        {
            group = g;
            return true;
        }
    return false;
}

namespace
{
int handEntryToPlayer(const char* path, const struct stat*, int, struct FTW*)
{
    const PlayerAccount player = playerAccount();
    // lchown changes a link itself, not its target.
    return lchown(path, player.uid, player.gid);
}
} // namespace

void handTreeToPlayer(const std::string& dir)
{
    // Without root nothing is changed, since the files already belong to the test's own account.
    if (testRunsAsRoot() && nftw(dir.c_str(), handEntryToPlayer, 16, FTW_PHYS) != 0)
        ADD_FAILURE() << "cannot hand " << dir << " to the player: " << std::strerror(errno);
}

std::string consoleOutputAsPlayer(const std::function<void()>& run, bool& returned)
{
    return consoleOutputInChild(
        [&run]
        {
            if (testRunsAsRoot())
            {
                const PlayerAccount player = playerAccount();
                // Groups and gid go before uid, because once the uid is dropped the process can no
                // longer change them. On failure the message becomes the child's output in place
                // of run's.
                if (setgroups(0, nullptr) != 0 || setgid(player.gid) != 0 || setuid(player.uid) != 0)
                {
                    std::printf("cannot become the player: %s\n", std::strerror(errno));
                    return;
                }
            }
            run();
        },
        returned);
}

bool contains(const std::string& text, const std::string& part)
{
    return text.find(part) != std::string::npos;
}

std::string firstLines(const std::string& text, int count)
{
    // Keeps the newlines: "a\nb\nc" with 2 gives "a\nb\n". A count of 0 gives "", and a count
    // beyond the last line gives the whole text.
    std::size_t at = 0;
    for (int i = 0; i < count && at < text.size(); ++i)
    {
        const std::size_t end = text.find('\n', at);
        at = end == std::string::npos ? text.size() : end + 1;
    }
    return text.substr(0, at);
}

std::string digitsAsWords(const std::string& text)
{
    static const char* const words[] = {"zero", "one", "two",   "three", "four",
                                        "five", "six", "seven", "eight", "nine"};
    std::string out;
    for (char c : text)
        out += (c >= '0' && c <= '9') ? words[c - '0'] : std::string(1, c);
    return out;
}

std::vector<char> indexedBmpBytes(int w, int h, Uint8 index, Uint8 r, Uint8 g, Uint8 b)
{
    SDL_Surface* s = SDL_CreateRGBSurface(SDL_SWSURFACE, w, h, 8, 0, 0, 0, 0);
    SDL_Color colours[256];
    // The palette is a grey ramp at i/2, so every entry other than `index` differs from r, g, b
    // unless they match a grey.
    for (int i = 0; i < 256; ++i)
        colours[i] = SDL_Color{static_cast<Uint8>(i / 2), static_cast<Uint8>(i / 2), static_cast<Uint8>(i / 2), 0};
    colours[index] = SDL_Color{r, g, b, 0};
    SDL_SetPalette(s, SDL_LOGPAL, colours, 0, 256);
    SDL_FillRect(s, nullptr, index);
    char tmpl[] = "/tmp/quillfen-bmp-XXXXXX";
    // mkstemp reserves a unique name. The descriptor is closed at once and SDL_SaveBMP writes to
    // the name, after which the file is removed.
    const int fd = mkstemp(tmpl);
    if (fd >= 0)
        close(fd);
    SDL_SaveBMP(s, tmpl);
    SDL_FreeSurface(s);
    std::string bytes = readFile(tmpl);
    std::remove(tmpl);
    return std::vector<char>(bytes.begin(), bytes.end());
}

void writeIndexedBmp(const std::string& path, int w, int h, Uint8 index, Uint8 r, Uint8 g, Uint8 b)
{
    const std::vector<char> bytes = indexedBmpBytes(w, h, index, r, g, b);
    writeFile(path, std::string(bytes.begin(), bytes.end()));
}

void writeResourceContainer(const std::string& path, const std::vector<char>& bmp, const std::string& name)
{
    // A 128-byte name field filled with zero bytes. The name is cut at 127 so at least one zero
    // byte follows it.
    std::string out(128, '\0');
    std::memcpy(&out[0], name.data(), name.size() < 127 ? name.size() : 127);
    const Uint32 n = static_cast<Uint32>(bmp.size());
    // The size goes in as 4 bytes, low byte first: 300 gives 2c 01 00 00. The image bytes follow.
    out.push_back(static_cast<char>(n & 0xff));
    out.push_back(static_cast<char>((n >> 8) & 0xff));
    out.push_back(static_cast<char>((n >> 16) & 0xff));
    out.push_back(static_cast<char>((n >> 24) & 0xff));
    out.append(bmp.begin(), bmp.end());
    writeFile(path, out);
}

std::string infoFrameText(const InfoFrame& f)
{
    std::ostringstream o;
    // Fields are written in a fixed order. The particle and condition lists are each preceded by
    // their count.
    o << f.image << " " << f.pause << " " << f.key << "\n";
    o << f.anchorX << " " << f.anchorY << "\n";
    o << f.col[0] << " " << f.col[1] << " " << f.col[2] << " " << f.col[3] << "\n";
    o << f.dmg[0] << " " << f.dmg[1] << " " << f.dmg[2] << " " << f.dmg[3] << "\n";
    o << f.damage << "\n" << f.flag6 << "\n" << f.hitType << "\n";
    o << f.hitX << " " << f.hitY << "\n" << f.l9x << " " << f.l9y << "\n";
    o << f.sound << "\n" << f.particles.size() << "\n";
    for (const std::string& p : f.particles)
        o << p << "\n";
    o << f.xStep << " " << f.yBoost << "\n" << f.deflecting << "\n";
    o << f.deflected << "\n" << f.face << "\n" << f.conditions.size() << "\n";
    for (const std::string& c : f.conditions)
        o << c << "\n";
    return o.str();
}

std::string infoText(const std::vector<InfoFrame>& frames)
{
    // A "FILES:" line with the frame count comes before all the frames.
    std::string text = "FILES: " + std::to_string(frames.size()) + "\n";
    for (const InfoFrame& f : frames)
        text += infoFrameText(f);
    return text;
}

void pushKey(SDLKey sym, SDLMod mod)
{
    SDL_Event e;
    // Zeroed first so every field not set here is 0. Only a key-down event is pushed, with no
    // key-up.
    std::memset(&e, 0, sizeof e);
    e.type = SDL_KEYDOWN;
    e.key.state = SDL_PRESSED;
    e.key.keysym.sym = sym;
    e.key.keysym.mod = mod;
    SDL_PushEvent(&e);
}

void pushQuit()
{
    SDL_Event e;
    std::memset(&e, 0, sizeof e);
    e.type = SDL_QUIT;
    SDL_PushEvent(&e);
}

void drainQueue()
{
    SDL_Event e;
    while (SDL_PollEvent(&e))
    {
    }
}

Uint32 pixelAt(SDL_Surface* s, int x, int y)
{
    SDL_LockSurface(s);
    // Assumes 32-bit pixels. The pitch is in bytes, so pitch/4 is the row length in pixels: 2560
    // gives 640.
    const Uint32 value = static_cast<const Uint32*>(s->pixels)[y * (s->pitch / 4) + x];
    SDL_UnlockSurface(s);
    return value;
}

void scriptDraws(std::initializer_list<std::pair<int, int>> draws)
{
    // Tries seeds from 1 until each pair's draw modulo its first number equals its second. A
    // negative second accepts any draw: {(6,2),(10,-1)} needs a first draw of 2 modulo 6. The
    // matching seed then goes into g_randomNumber.
    for (unsigned int seed = 1; seed < 50000000; ++seed)
    {
        runtimeSrand(seed);
        bool fits = true;
        for (const auto& d : draws)
        {
            const int value = runtimeRand() % d.first;
            if (d.second >= 0 && value != d.second)
            {
                fits = false;
                break;
            }
        }
        if (fits)
        {
            g_randomNumber.seed(seed);
            return;
        }
    }
    ADD_FAILURE() << "no seed gives the scripted draws";
}

SoundRecorder::SoundRecorder()
{
    // The observer captures `this`, and the destructor clears it, so it is not called after the
    // recorder is gone.
    setSoundPlayObserver([this](const std::string& name) { played.push_back(name); });
}

SoundRecorder::~SoundRecorder()
{
    setSoundPlayObserver(nullptr);
}

TextRecorder::TextRecorder()
{
    // Records each drawn text with its position, in the order drawn.
    setTextDrawObserver([this](int x, int y, const std::string& text) { drawn.push_back({x, y, text}); });
}

TextRecorder::~TextRecorder()
{
    setTextDrawObserver(nullptr);
}

std::vector<std::string> TextRecorder::strings() const
{
    std::vector<std::string> out;
    for (const Text& t : drawn)
        out.push_back(t.text);
    return out;
}

bool TextRecorder::drew(const std::string& text, int x, int y) const
{
    for (const Text& t : drawn)
        if (t.text == text && t.x == x && t.y == y)
            return true;
    return false;
}
AudioSession::AudioSession() : opened(false)
{
    SDL_InitSubSystem(SDL_INIT_AUDIO);
    // `opened` is true only when the mixer opened. The engine's flag mirrors it, so code under
    // test sees audio as off when opening failed.
    opened = Mix_OpenAudio(22050, AUDIO_S16LSB, 2, 512) >= 0;
    g_audioOpen = opened;
}

AudioSession::~AudioSession()
{
    if (opened)
    {
        // Halts every channel (-1) before closing the device.
        Mix_HaltChannel(-1);
        Mix_CloseAudio();
    }
    g_audioOpen = false;
}

int AudioSession::playing() const
{
    // The number of channels playing, 0 when audio never opened.
    return opened ? Mix_Playing(-1) : 0;
}

void AudioSession::silence() const
{
    if (opened)
        Mix_HaltChannel(-1);
}

RequiredTestClock::RequiredTestClock(Uint32 start)
{
    // The clock is set before it is required.
    setTestClock(start);
    requireTestClock(true);
}

RequiredTestClock::~RequiredTestClock()
{
    // The requirement is dropped before the clock is released, the reverse of the constructor.
    requireTestClock(false);
    releaseTestClock();
}

gamePad keyboardPad()
{
    gamePad pad;
    // Keys a, s and d for A, B and C, the arrow keys for directions and p for pause. The joystick
    // fields are set as well.
    pad.keyA = SDLK_a;
    pad.keyB = SDLK_s;
    pad.keyC = SDLK_d;
    pad.keyLeft = SDLK_LEFT;
    pad.keyRight = SDLK_RIGHT;
    pad.keyUp = SDLK_UP;
    pad.keyDown = SDLK_DOWN;
    pad.keyPause = SDLK_p;
    pad.joystickIndex = -1;
    pad.buttonA = 0;
    pad.buttonB = 1;
    pad.buttonC = 2;
    pad.buttonPause = 9;
    pad.xAxisCentred = true;
    pad.yAxisCentred = true;
    return pad;
}

} // namespace testing_support
