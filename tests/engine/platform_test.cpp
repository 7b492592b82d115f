// The operating-system services: saves written through a temporary file, the
// process's peak memory and starting it over.
#include "engine/platform.h"
#include "engine/config_file.h"
#include "engine/gamepad.h"
#include "tests/support/power_cut.h"
#include "tests/support/test_support.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <functional>
#include <gtest/gtest.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace testing_support;

namespace
{
// A save that cannot be written whole and put in place says so, names what
// failed and why, and leaves no temporary; only a folder sync that fails
// after the rename leaves the new file (which the disk may yet lose).
TEST(SafeSave, AFailedSaveKeepsTheOldFileAndNamesWhatFailed)
{
    auto fault = [](auto set)
    {
        WriteFault f;
        set(f);
        return faultAt(1, f);
    };
    struct Case
    {
        const char* name;
        std::function<WriteFaults()> faults;
        std::function<void()> setUp;
        const char* target;
        const char* said; // why the save failed, or null when it is in place
        const char* left; // what the target holds after, or null for a folder
    };
    const Case cases[] = {
        {"disk full at once", [] { return diskFullAt(1, 0); }, [] {}, "save.txt",
         "cannot write ./save.txt.tmp.", "old\n"},
        {"disk full part-way", [] { return diskFullAt(1, 5); }, [] {}, "save.txt",
         "cannot write ./save.txt.tmp.", "old\n"},
        {"the data's sync fails", [&] { return fault([](WriteFault& f) { f.syncFails = true; }); }, [] {},
         "save.txt", "cannot write ./save.txt.tmp.", "old\n"},
        {"rename fails", [] { return renameFailsAt(1); }, [] {}, "save.txt", "cannot rename ./save.txt.tmp.",
         "old\n"},
        {"a folder where the file goes", [] { return WriteFaults(); }, []
         {
             std::remove("save.txt");
             makeDirs("save.txt/inside");
         },
         "save.txt", "cannot replace save.txt: Is a directory", nullptr},
        {"a file where its folder goes", [] { return WriteFaults(); }, [] { writeFile("sub", "x"); },
         "sub/save.txt", "cannot write in sub: Not a directory", nullptr},
        {"the folder's sync fails", [&] { return fault([](WriteFault& f) { f.folderSyncFails = true; }); },
         [] {}, "save.txt", nullptr, "new contents\n"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        ScratchDir dir;
        writeFile("save.txt", "old\n");
        c.setUp();
        WriteFaultScope faults(c.faults());
        bool saved = true;
        const std::string said =
            consoleOutput([&] { saved = writeFileAtomically(c.target, "new contents\n"); });
        EXPECT_FALSE(saved);
        if (c.left)
        {
            EXPECT_EQ(readFile(c.target), c.left);
        }
        EXPECT_EQ(temporariesOf(c.target), std::vector<std::string>()) << "no temporary is left";
        const std::string why = c.said ? std::string("Unable to save ") + c.target + ": " + c.said
                                       : std::string("Saved ") + c.target +
                                             ", but the folder . cannot be synced (Input/output error), so the "
                                             "disk may yet lose it";
        EXPECT_TRUE(contains(said, why)) << said;
    }
}

// Files staged together are put in place only by their commits; one dropped
// uncommitted leaves its file as it was and takes its temporary with it.
TEST(SafeSave, StagedFilesGoInOnlyWhenCommitted)
{
    ScratchDir dir;
    writeFile("a.txt", "old a\n");
    writeFile("b.txt", "old b\n");
    {
        StagedFile a;
        StagedFile b;
        ASSERT_TRUE(a.write("a.txt", "new a\n"));
        ASSERT_TRUE(b.write("b.txt", "new b\n"));
        EXPECT_EQ(readFile("a.txt"), "old a\n");
        EXPECT_EQ(a.commit(), SaveLanding::OnDisk);
        EXPECT_EQ(readFile("a.txt"), "new a\n");
        EXPECT_EQ(temporariesOf("a.txt"), std::vector<std::string>());
        EXPECT_EQ(temporariesOf("b.txt").size(), 1u);
    }
    EXPECT_EQ(readFile("b.txt"), "old b\n");
    EXPECT_EQ(temporariesOf("b.txt"), std::vector<std::string>());
}

// Two writers of one file (two copies of the game on one data folder) each
// have a temporary of their own: whichever order they write and put their
// saves in, the file is always one whole save or the other.
TEST(SafeSave, TwoWritersOfOneFileLeaveOneWholeSaveOrTheOther)
{
    const std::string first(4096, 'a');
    const std::string second(2048, 'b');
    for (const bool firstCommitsFirst : {true, false})
    {
        SCOPED_TRACE(firstCommitsFirst ? "the first writer's save goes in first" : "the second's goes in first");
        ScratchDir dir;
        writeFile("shared.conf", "old\n");
        StagedFile one;
        StagedFile two;
        ASSERT_TRUE(one.write("shared.conf", first));
        ASSERT_TRUE(two.write("shared.conf", second));
        StagedFile& earlier = firstCommitsFirst ? one : two;
        StagedFile& later = firstCommitsFirst ? two : one;
        EXPECT_EQ(earlier.commit(), SaveLanding::OnDisk);
        EXPECT_EQ(readFile("shared.conf"), firstCommitsFirst ? first : second);
        EXPECT_EQ(later.commit(), SaveLanding::OnDisk);
        EXPECT_EQ(readFile("shared.conf"), firstCommitsFirst ? second : first);
        EXPECT_EQ(temporariesOf("shared.conf"), std::vector<std::string>());
    }
}

// The same between two processes saving one file over and over while a third
// reads it: every read finds one writer's whole save.
TEST(SafeSave, TwoProcessesSavingOneFileNeverLeaveAPartOfOne)
{
    ScratchDir dir;
    constexpr std::size_t kSize = 64 * 1024;
    constexpr int kSaves = 60;
    writeFile("shared.conf", std::string(kSize, 'a'));
    pid_t writers[2];
    for (int w = 0; w < 2; ++w)
    {
        writers[w] = fork();
        ASSERT_GE(writers[w], 0);
        if (writers[w] == 0)
        {
            const std::string save(kSize, w == 0 ? 'a' : 'b');
            bool all = true;
            for (int i = 0; i < kSaves; ++i)
                all = writeFileAtomically("shared.conf", save) && all;
            _exit(all ? 0 : 1);
        }
    }
    int reads = 0;
    int bad = 0;
    int status[2] = {0, 0};
    bool ended[2] = {false, false};
    for (bool running = true; running;)
    {
        const std::string seen = readFile("shared.conf");
        ++reads;
        if (seen.size() != kSize || seen.find_first_not_of(seen[0]) != std::string::npos)
            ++bad;
        running = false;
        for (int w = 0; w < 2; ++w)
        {
            if (ended[w])
                continue;
            const pid_t reaped = waitpid(writers[w], &status[w], WNOHANG);
            ASSERT_GE(reaped, 0) << std::strerror(errno);
            ended[w] = reaped == writers[w];
            running = running || !ended[w];
        }
    }
    for (int w = 0; w < 2; ++w)
    {
        SCOPED_TRACE("writer " + std::to_string(w));
        ASSERT_TRUE(WIFEXITED(status[w])) << "status " << status[w];
        EXPECT_EQ(WEXITSTATUS(status[w]), 0) << "a save of the writer failed";
    }
    EXPECT_EQ(bad, 0) << "of " << reads << " reads";
    EXPECT_EQ(temporariesOf("shared.conf"), std::vector<std::string>());
}

// A temporary a dead writer left (the power failed mid-save, or an older copy
// of the game's "<name>.tmp") is cleared by the next save of that file; a
// living writer's is left alone, and its save still goes in. Only names a
// writer makes are taken: a player's own file that merely starts alike stays.
TEST(SafeSave, TheNextSaveClearsWhatADeadWriterLeft)
{
    ScratchDir dir;
    writeFile("save.txt", "old\n");
    writeFile("save.txt.tmp", "half of an old save");
    writeFile("save.txt.tmp.0badc0ffee00", "half of a save");
    const std::vector<std::string> notAWritersOwn = {
        "save.txt.tmpfile",           // not a temporary at all
        "save.txt.tmp.old",           // a player's copy
        "save.txt.tmp.",              // no writer's part
        "save.txt.tmp.0badc0ffee0",   // one digit short
        "save.txt.tmp.0badc0ffee000", // one digit over
        "save.txt.tmp.0BADC0FFEE00",  // a writer's part is written in small letters
        "save.txt.tmp.0badc0ffee0g",  // not hex
    };
    for (const std::string& name : notAWritersOwn)
        writeFile(name, "the player's own");
    writeFile("other.txt.tmp.0badc0ffee00", "another file's");
    StagedFile living;
    ASSERT_TRUE(living.write("save.txt", "the living writer's\n"));
    ASSERT_EQ(temporariesOf("save.txt").size(), notAWritersOwn.size() + 1) << "the living writer cleared the dead one's";

    ASSERT_TRUE(writeFileAtomically("save.txt", "new\n"));
    ASSERT_EQ(temporariesOf("save.txt").size(), notAWritersOwn.size() + 1)
        << "the living writer's and the player's names stand";
    for (const std::string& name : notAWritersOwn)
        EXPECT_EQ(readFile(name), "the player's own") << name;
    EXPECT_TRUE(fileExists("other.txt.tmp.0badc0ffee00"));
    EXPECT_EQ(living.commit(), SaveLanding::OnDisk);
    EXPECT_EQ(readFile("save.txt"), "the living writer's\n");
    std::vector<std::string> left = notAWritersOwn;
    std::sort(left.begin(), left.end());
    EXPECT_EQ(temporariesOf("save.txt"), left);
}

// A save whose folder is missing makes it (only that folder, never one above
// it), so the first save after it was removed goes in.
TEST(SafeSave, AMissingSaveFolderIsMadeButNotTheOneAboveIt)
{
    ScratchDir dir;
    makeDirs("data");
    EXPECT_TRUE(writeFileAtomically("data/gameFiles/story.conf", "1\n"));
    EXPECT_EQ(readFile("data/gameFiles/story.conf"), "1\n");

    bool saved = true;
    const std::string said =
        consoleOutput([&] { saved = writeFileAtomically("gone/gameFiles/story.conf", "1\n"); });
    EXPECT_FALSE(saved);
    EXPECT_FALSE(isDirectory("gone"));
    EXPECT_TRUE(contains(said, "cannot write in gone/gameFiles: No such file or directory")) << said;
}

// Fails the sync of one folder's entries, as a device reporting a write error
// there, while it lives.
class FolderSyncFails : public SaveCalls
{
public:
    explicit FolderSyncFails(std::string folder) : failing(std::move(folder)) { setSaveCalls(this); }
    ~FolderSyncFails() override { setSaveCalls(nullptr); }
    FolderSyncFails(const FolderSyncFails&) = delete;
    FolderSyncFails& operator=(const FolderSyncFails&) = delete;
    int syncFolder(const std::string& folder) override
    {
        if (folder != failing)
            return SaveCalls::syncFolder(folder);
        errno = EIO;
        return -1;
    }

private:
    std::string failing;
};

// A save folder made anew whose entry cannot be synced into the folder above
// may be lost with all in it, so nothing is written in it: the save fails,
// said in one line naming the folder, and the folder is taken away so the
// next save makes it again.
TEST(SafeSave, ANewFolderThatCannotBeSyncedIntoItsParentTakesNoSave)
{
    ScratchDir dir;
    makeDirs("data");
    {
        FolderSyncFails failing("data");
        bool saved = true;
        const std::string said =
            consoleOutput([&] { saved = writeFileAtomically("data/gameFiles/story.conf", "1\n"); });
        EXPECT_FALSE(saved);
        EXPECT_EQ(said, "Unable to save data/gameFiles/story.conf: cannot sync the entry of the new folder "
                        "data/gameFiles: Input/output error\n");
        EXPECT_FALSE(isDirectory("data/gameFiles"));
    }
    EXPECT_TRUE(writeFileAtomically("data/gameFiles/story.conf", "1\n"));
    EXPECT_EQ(readFile("data/gameFiles/story.conf"), "1\n");
}

// The settings and a pad's mapping, with the power failing at every step of
// their saves: each loads as its old whole or its new whole, and once the
// save has said it is done, as the new.
TEST(SafeSave, SettingsAndPadsSurviveAPowerCutAtEveryStep)
{
    struct Kind
    {
        const char* name;
        const char* folder;
        std::function<void()> writeOld;
        std::function<bool()> saveNew;
        // What the game's own loader reads from the folder, as text.
        std::function<std::string()> load;
    };
    auto settings = [](int width, int volume)
    {
        configFile c;
        c.width = width;
        c.soundVolume = volume;
        return c;
    };
    auto pad = [](int keyA)
    {
        gamePad p;
        p.name = "mine";
        p.keyA = keyA;
        return p;
    };
    auto readPad = []
    {
        gamePad p;
        p.keyA = -1;
        p.loadGamePad("data/gamepad/mine.gpad");
        return std::to_string(p.keyA);
    };
    const Kind kinds[] = {
        {"settings", "data/gameFiles", [&] { settings(800, 10).saveConfigFile(); },
         [&] { return settings(1024, 90).saveConfigFile(); },
         []
         {
             configFile c;
             c.width = -1;
             c.loadConfigFile();
             return std::to_string(c.width) + " " + std::to_string(c.soundVolume);
         }},
        {"a pad", "data/gamepad", [&] { pad(SDLK_a).saveGamePad(); }, [&] { return pad(SDLK_z).saveGamePad(); },
         readPad},
        {"a pad in a folder made anew", "data/gamepad", [] { rmdir("data/gamepad"); },
         [&] { return pad(SDLK_z).saveGamePad(); }, readPad},
    };
    for (const Kind& kind : kinds)
    {
        SCOPED_TRACE(kind.name);
        ScratchDir dir;
        makeDirs(kind.folder);
        kind.writeOld();
        const DiskState before = diskState(kind.folder);
        const std::string oldLoad = kind.load();
        restoreDisk(kind.folder, before);
        std::vector<WriteStep> steps;
        {
            WriteStepRecorder recorder;
            ASSERT_TRUE(kind.saveNew());
            steps = recorder.steps();
        }
        const std::string newLoad = kind.load();
        ASSERT_NE(oldLoad, newLoad);
        for (std::size_t done = 0; done <= steps.size(); ++done)
            for (const DiskState& state : statesAfterPowerCut(before, steps, done))
            {
                restoreDisk(kind.folder, state);
                const std::string loaded = kind.load();
                if (done == steps.size())
                    EXPECT_EQ(loaded, newLoad) << "cut after the save said it was done:\n" << describe(state);
                else
                    EXPECT_TRUE(loaded == oldLoad || loaded == newLoad)
                        << "cut after step " << done << " loads " << loaded << ":\n"
                        << describe(state);
            }
    }
}

// The block is mapped and unmapped by hand, so no allocator keeps it after use.
TEST(PeakMemory, RisesWithTouchedMemoryAndStartsOverFromWhatIsHeld)
{
    constexpr std::size_t kBlock = 64u * 1024 * 1024;
    if (!resetPeakMemory())
        GTEST_SKIP() << "the system does not let the process start its peak over (/proc/self/clear_refs)";
    const long long before = peakMemoryBytes();
    ASSERT_GT(before, 0);
    void* block = mmap(nullptr, kBlock, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    ASSERT_NE(block, MAP_FAILED);
    std::memset(block, 1, kBlock);
    const long long high = peakMemoryBytes();
    EXPECT_GE(high, before + static_cast<long long>(kBlock) * 9 / 10);
    munmap(block, kBlock);
    EXPECT_TRUE(resetPeakMemory());
    EXPECT_LT(peakMemoryBytes(), high - static_cast<long long>(kBlock) / 2) << "the freed block no longer counts";
}
} // namespace
