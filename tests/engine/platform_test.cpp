// The operating-system services: saves written through a temporary file, the
// process's peak memory and starting it over.
#include "engine/platform.h"
#include "engine/config_file.h"
#include "engine/gamepad.h"
#include "engine/globals.h"
#include "tests/support/power_cut.h"
#include "tests/support/test_support.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <functional>
#include <map>
#include <gtest/gtest.h>
#include <csignal>
#include <sys/mman.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace testing_support;

namespace
{
// A save that cannot be written whole and put in place says so, names what
// failed and why, and leaves no temporary. Each fault is the system's answer
// to one call of the save. A folder sync that fails after the rename leaves
// the new file in place, which the game holds as saved and says, once, the
// disk may yet lose.
TEST(SafeSave, AFailedSaveKeepsTheOldFileAndNamesWhatFailed)
{
    struct Case
    {
        const char* name;
        SaveFaults faults;
        std::function<void()> setUp;
        const char* target;
        const char* said; // why the save failed, or the folder not synced when it is in place
        bool inPlace;
    };
    const Case cases[] = {
        {"disk full at once", diskFullAt(1, 0), [] {}, "save.txt", "cannot write ./save.txt.tmp.", false},
        {"disk full part-way", diskFullAt(1, 5), [] {}, "save.txt", "cannot write ./save.txt.tmp.", false},
        {"a write fails", callFailsAt(SaveCall::Write, 1), [] {}, "save.txt", "cannot write ./save.txt.tmp.",
         false},
        {"the data's sync fails", callFailsAt(SaveCall::Sync, 1), [] {}, "save.txt",
         "cannot write ./save.txt.tmp.", false},
        {"the temporary cannot be made", callFailsAt(SaveCall::Create, 1, EACCES), [] {}, "save.txt",
         "cannot write in .: Permission denied", false},
        {"rename fails", renameFailsAt(1), [] {}, "save.txt", "cannot rename ./save.txt.tmp.", false},
        {"a missing folder cannot be made", callFailsAt(SaveCall::MakeFolder, 1, EACCES), [] {}, "sub/save.txt",
         "cannot write in sub: Permission denied", false},
        {"a folder where the file goes", SaveFaults(), []
         {
             std::remove("save.txt");
             makeDirs("save.txt/inside");
         },
         "save.txt", "cannot replace save.txt: it is a folder, not a regular file", false},
        {"a file where its folder goes", SaveFaults(), [] { writeFile("sub", "x"); }, "sub/save.txt",
         "cannot write in sub: Not a directory", false},
        {"the folder's sync fails", folderSyncFailsAt(".", 1), [] {}, "save.txt", ".", true},
        {"the sync of the folder above fails", folderSyncFailsAt(".", 1), []
         {
             makeDirs("sub");
             writeFile("sub/save.txt", "old\n");
         },
         "sub/save.txt", ".", true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        ScratchDir dir;
        writeFile("save.txt", "old\n");
        c.setUp();
        const std::string before = isDirectory(c.target) ? "a folder" : readFile(c.target);
        bool saved = !c.inPlace;
        std::string said;
        {
            SaveCallFaults faults(c.faults);
            said = consoleOutput([&] { saved = writeFileAtomically(c.target, "new contents\n"); });
        }
        EXPECT_EQ(saved, c.inPlace);
        if (!isDirectory(c.target))
        {
            EXPECT_EQ(readFile(c.target), c.inPlace ? "new contents\n" : before);
        }
        EXPECT_EQ(temporariesOf(c.target), std::vector<std::string>()) << "no temporary is left";
        const std::string why = c.inPlace ? std::string("Saved ") + c.target + ", but the folder " + c.said +
                                                " cannot be synced (Input/output error), so the disk may yet lose it\n"
                                          : std::string("Unable to save ") + c.target + ": " + c.said;
        EXPECT_TRUE(contains(said, why)) << said;
        EXPECT_EQ(said.find('\n'), said.size() - 1) << "said in one line: " << said;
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

// Writer processes a test started, ended and reaped however the test leaves:
// one still running when an assertion returns early is killed.
class ChildProcesses
{
public:
    ChildProcesses() = default;
    ~ChildProcesses()
    {
        for (const pid_t pid : running)
        {
            kill(pid, SIGKILL);
            int status = 0;
            while (waitpid(pid, &status, 0) < 0 && errno == EINTR)
            {
            }
        }
    }
    ChildProcesses(const ChildProcesses&) = delete;
    ChildProcesses& operator=(const ChildProcesses&) = delete;
    void started(pid_t pid) { running.push_back(pid); }
    // Reaps `pid` if it has ended: true then, with its `status` (-1 when it
    // cannot be waited for).
    bool reaped(pid_t pid, int& status)
    {
        pid_t got;
        while ((got = waitpid(pid, &status, WNOHANG)) < 0 && errno == EINTR)
        {
        }
        if (got == 0)
            return false;
        if (got < 0)
            status = -1; // not ours to wait for: no exit to read
        running.erase(std::find(running.begin(), running.end(), pid));
        return true;
    }

private:
    std::vector<pid_t> running;
};

// The same between two processes saving one file over and over while a third
// reads it: every read finds one writer's whole save.
TEST(SafeSave, TwoProcessesSavingOneFileNeverLeaveAPartOfOne)
{
    ScratchDir dir;
    constexpr std::size_t kSize = 64 * 1024;
    constexpr int kSaves = 60;
    writeFile("shared.conf", std::string(kSize, 'a'));
    ChildProcesses children;
    pid_t writers[2];
    std::fflush(stdout);
    for (int w = 0; w < 2; ++w)
    {
        writers[w] = fork();
        ASSERT_GE(writers[w], 0) << std::strerror(errno);
        if (writers[w] == 0)
        {
            const std::string save(kSize, w == 0 ? 'a' : 'b');
            bool all = true;
            for (int i = 0; i < kSaves; ++i)
                all = writeFileAtomically("shared.conf", save) && all;
            // What a failed save said is the test's reason: out before _exit.
            std::fflush(stdout);
            _exit(all ? 0 : 1);
        }
        children.started(writers[w]);
    }
    int reads = 0;
    int bad = 0;
    int status[2] = {0, 0};
    bool ended[2] = {false, false};
    while (!ended[0] || !ended[1])
    {
        const std::string seen = readFile("shared.conf");
        ++reads;
        if (seen.size() != kSize || seen.find_first_not_of(seen[0]) != std::string::npos)
            ++bad;
        for (int w = 0; w < 2; ++w)
            ended[w] = ended[w] || children.reaped(writers[w], status[w]);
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

// In a folder a link leads a save to, the folder is the player's: only a
// dead writer's own temporary ("<name>.tmp." and twelve hex digits) is
// cleared there, never a bare "<name>.tmp", which is an older game's
// temporary only in the game's own folder.
TEST(SafeSave, BesideWhereALinkLeadsOnlyADeadWritersOwnTemporaryIsCleared)
{
    ScratchDir dir;
    writeFile("elsewhere/save.txt", "old\n");
    writeFile("elsewhere/save.txt.tmp", "the player's notes");
    writeFile("elsewhere/save.txt.tmp.old", "the player's copy");
    writeFile("elsewhere/save.txt.tmp.0badc0ffee00", "half of a save");
    makeDirs("data");
    ASSERT_EQ(symlink("../elsewhere/save.txt", "data/save.txt"), 0);
    ASSERT_TRUE(writeFileAtomically("data/save.txt", "new\n"));
    EXPECT_EQ(readFile("elsewhere/save.txt"), "new\n");
    EXPECT_EQ(temporariesOf("elsewhere/save.txt"), (std::vector<std::string>{"save.txt.tmp", "save.txt.tmp.old"}));
    EXPECT_EQ(readFile("elsewhere/save.txt.tmp"), "the player's notes");
    EXPECT_EQ(readFile("elsewhere/save.txt.tmp.old"), "the player's copy");
}

// A save keeps what the player set on the file it replaces, plain or through
// a link, as a save written in place would: its permission bits, its group (a
// 0660 save shared by a group stays the group's, and no other group's) and,
// when the game runs as root, its owner (a player's save written by root
// stays the player's to save again). A new file is made as any file the game
// makes.
TEST(SafeSave, ASaveKeepsWhatThePlayerSetOnTheFile)
{
    const mode_t mask = umask(022);
    gid_t otherGroup = 0;
    const bool mayGiveAGroup = anotherGroupTheTestMaySet(otherGroup);
    const uid_t owner = testRunsAsRoot() ? playerAccount().uid : getuid();
    struct Row
    {
        mode_t mode;
        bool anotherGroup;
    };
    for (const Row row : {Row{0600, false}, Row{0640, false}, Row{0604, false}, Row{0660, true}})
        for (const bool throughALink : {false, true})
        {
            char octal[8];
            std::snprintf(octal, sizeof octal, "%04o", static_cast<unsigned>(row.mode));
            SCOPED_TRACE(std::string(octal) + (row.anotherGroup ? " of another group" : "") +
                         (throughALink ? " through a link" : ""));
            if (row.anotherGroup && !mayGiveAGroup)
            {
                std::printf("Row skipped: the test has no other group to give a file\n");
                continue;
            }
            ScratchDir dir;
            writeFile("elsewhere/save.txt", "old\n");
            const gid_t group = row.anotherGroup ? otherGroup : getegid();
            ASSERT_EQ(chown("elsewhere/save.txt", owner, group), 0) << std::strerror(errno);
            ASSERT_EQ(chmod("elsewhere/save.txt", row.mode), 0);
            const std::string path = throughALink ? "save.txt" : "elsewhere/save.txt";
            if (throughALink)
            {
                ASSERT_EQ(symlink("elsewhere/save.txt", "save.txt"), 0);
            }
            ASSERT_TRUE(writeFileAtomically(path, "new\n"));
            struct stat st;
            ASSERT_EQ(stat("elsewhere/save.txt", &st), 0);
            EXPECT_EQ(st.st_mode & 07777, row.mode);
            EXPECT_EQ(st.st_gid, group);
            EXPECT_EQ(st.st_uid, owner);
            EXPECT_EQ(readFile("elsewhere/save.txt"), "new\n");
        }
    {
        SCOPED_TRACE("a new file");
        ScratchDir dir;
        ASSERT_TRUE(writeFileAtomically("save.txt", "new\n"));
        struct stat st;
        ASSERT_EQ(stat("save.txt", &st), 0);
        EXPECT_EQ(st.st_mode & 07777, 0644u);
    }
    umask(mask);
}

// What was put where a staged save lands before its commit (a fifo, a
// folder, a file the player made read-only) is not replaced by the commit
// either: the save is said to fail and leaves no temporary. Each row runs as
// an unprivileged player, as root may write any file.
TEST(SafeSave, ACommitReplacesOnlyWhatTheWriteMay)
{
    struct Case
    {
        const char* name;
        std::function<void()> putThere;
        const char* says;
        const char* left;
    };
    const Case cases[] = {
        {"a fifo",
         []
         {
             std::remove("save.txt");
             mkfifo("save.txt", 0644);
         },
         "it is a fifo, not a regular file", "fifo"},
        {"a folder",
         []
         {
             std::remove("save.txt");
             makeDirs("save.txt");
         },
         "it is a folder, not a regular file", "folder"},
        {"the file made read-only", [] { chmod("save.txt", 0444); }, "you may not write it", "file: old\n"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        ScratchDir dir;
        writeFile("save.txt", "old\n");
        handTreeToPlayer(dir.path());
        bool returned = false;
        const std::string said = consoleOutputAsPlayer(
            [&]
            {
                StagedFile staged;
                if (!staged.write("save.txt", "new\n"))
                    return;
                c.putThere();
                std::printf(landed(staged.commit()) ? "landed\n" : "not in place\n");
            },
            returned);
        EXPECT_TRUE(returned);
        EXPECT_EQ(said, std::string("Unable to save save.txt: cannot replace save.txt: ") + c.says + "\nnot in place\n");
        EXPECT_EQ(treeOf("."), (std::map<std::string, std::string>{{"./save.txt", c.left}}));
    }
}

// Only a regular file is read, and at once: a fifo (which would hold an open
// until something writes to it), a link to one, a device or a folder under
// a data file's name is refused without waiting, and left as it is. Each
// read runs in a child process, so one that waits is stopped and fails.
TEST(ReadFile, OnlyARegularFileIsReadAndNothingWaits)
{
    struct Case
    {
        const char* name;
        std::function<int()> make; // 0, or -1 with errno set
        const char* says;
    };
    const Case cases[] = {
        {"a regular file", [] { writeFile("data.txt", "some data\n"); return 0; }, "read 10 bytes, read 10 bytes\n"},
        {"a fifo", [] { return mkfifo("data.txt", 0644); }, "refused (Invalid argument), refused\n"},
        {"a link to a fifo",
         []
         {
             return mkfifo("fifo", 0644) == 0 ? symlink("fifo", "data.txt") : -1;
         },
         "refused (Invalid argument), refused\n"},
        {"a device", [] { return mknod("data.txt", S_IFCHR | 0644, makedev(1, 3)); },
         "refused (Invalid argument), refused\n"},
        {"a folder", [] { return mkdir("data.txt", 0755); }, "refused (Is a directory), refused\n"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        ScratchDir dir;
        if (c.make() != 0)
        {
            std::printf("Row skipped: the system refuses to make %s here (%s)\n", c.name, std::strerror(errno));
            continue;
        }
        const auto before = treeOf(".");
        bool returned = false;
        const std::string said = consoleOutputInChild(
            []
            {
                std::string text;
                if (std::FILE* f = openForReading("data.txt"))
                {
                    char buffer[64];
                    text = "read " + std::to_string(std::fread(buffer, 1, sizeof buffer, f)) + " bytes";
                    std::fclose(f);
                }
                else
                {
                    text = std::string("refused (") + std::strerror(errno) + ")";
                }
                std::vector<unsigned char> bytes;
                text += readWholeFile("data.txt", bytes) ? ", read " + std::to_string(bytes.size()) + " bytes"
                                                         : std::string(", refused");
                std::printf("%s\n", text.c_str());
            },
            returned);
        EXPECT_TRUE(returned) << "the read waited";
        EXPECT_EQ(said, c.says);
        EXPECT_EQ(treeOf("."), before);
    }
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

// A save folder made anew whose entry cannot be synced into the folder above
// may be lost with all in it, so nothing is written in it: the save fails,
// said in one line naming the folder, and the folder is taken away so the
// next save makes it again.
TEST(SafeSave, ANewFolderThatCannotBeSyncedIntoItsParentTakesNoSave)
{
    ScratchDir dir;
    makeDirs("data");
    {
        SaveCallFaults failing(folderSyncFailsAt("data", 1));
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

// Another writer makes the folder a save is missing between the save's create
// and its look for the folder: the save takes that folder and goes in.
// Another begins its save in a folder this one made a moment ago, whose entry
// then cannot be synced: the folder stays for it (this save fails, said in
// its own words), and the other's save is said to be on the disk only once
// the folder's entry is too, so no power cut after can take it.
class AnotherWriterInTheNewFolder : public WriteStepRecorder
{
public:
    enum Meets
    {
        FolderMadeAfterCreate, // the other makes the folder just after this save's create found none
        SaveStartedInNewFolder, // the other starts its save as this one syncs the new folder's entry
    };
    explicit AnotherWriterInTheNewFolder(Meets when) : meets(when) {}

    int create(const std::string& path) override
    {
        const int fd = WriteStepRecorder::create(path);
        if (meets == FolderMadeAfterCreate && fd < 0 && errno == ENOENT && !met)
        {
            met = true;
            WriteStepRecorder::makeFolder("data/gameFiles");
            WriteStepRecorder::syncFolder("data");
            errno = ENOENT;
        }
        return fd;
    }
    int syncFolder(const std::string& folder) override
    {
        if (meets == SaveStartedInNewFolder && folder == "data" && !met)
        {
            met = true;
            EXPECT_TRUE(other.write("data/gameFiles/allies.conf", "the other's save\n"));
            errno = EIO;
            return -1;
        }
        return WriteStepRecorder::syncFolder(folder);
    }

    StagedFile other;

private:
    Meets meets;
    bool met = false;
};

TEST(SafeSave, TwoWritersMeetingAtANewFolderLeaveEachSaveWhereItSaysItIs)
{
    {
        SCOPED_TRACE("the folder is made by another after this save found none");
        ScratchDir dir;
        makeDirs("data");
        AnotherWriterInTheNewFolder writers(AnotherWriterInTheNewFolder::FolderMadeAfterCreate);
        bool saved = false;
        const std::string said =
            consoleOutput([&] { saved = writeFileAtomically("data/gameFiles/story.conf", "1\n"); });
        EXPECT_TRUE(saved) << said;
        EXPECT_EQ(readFile("data/gameFiles/story.conf"), "1\n");
    }
    {
        SCOPED_TRACE("another starts its save in the folder this one made");
        ScratchDir dir;
        makeDirs("data");
        const DiskState before = diskState("data/gameFiles");
        std::vector<WriteStep> steps;
        {
            AnotherWriterInTheNewFolder writers(AnotherWriterInTheNewFolder::SaveStartedInNewFolder);
            bool saved = true;
            const std::string said =
                consoleOutput([&] { saved = writeFileAtomically("data/gameFiles/story.conf", "1\n"); });
            EXPECT_FALSE(saved);
            EXPECT_TRUE(contains(said, "Unable to save data/gameFiles/story.conf: cannot sync the entry of the new "
                                       "folder data/gameFiles: Input/output error\n"))
                << said;
            EXPECT_TRUE(contains(said, "The new folder data/gameFiles stays (Directory not empty)")) << said;
            ASSERT_TRUE(isDirectory("data/gameFiles")) << "the other's save is in it";
            EXPECT_EQ(writers.other.commit(), SaveLanding::OnDisk);
            steps = writers.steps();
        }
        EXPECT_EQ(readFile("data/gameFiles/allies.conf"), "the other's save\n");
        EXPECT_FALSE(fileExists("data/gameFiles/story.conf"));
        for (const DiskState& state : statesAfterPowerCut(before, steps, steps.size()))
            EXPECT_EQ(state.files.count("data/gameFiles/allies.conf") ? state.files.at("data/gameFiles/allies.conf")
                                                                       : "lost",
                      "the other's save\n")
                << "a cut after the other's save said it was on the disk:\n"
                << describe(state);
    }
}

// The settings and a pad's mapping with each sync of their save failing in
// turn: one failing before the rename keeps the old file and is a failed
// save; one failing after it leaves the new file in place, which is the save
// the game now holds, said once as the disk may yet lose it. A pad's joystick
// is bound whenever its mapping is in place.
TEST(SafeSave, SettingsAndPadsSayEachSyncFailingAsItLanded)
{
    struct Kind
    {
        const char* name;
        const char* folder;
        const char* path;
        std::function<bool()> saveNew;
        const char* newText; // the start of the new file
    };
    gamePad pad;
    const Kind kinds[] = {
        {"settings", "data/gameFiles", "data/gameFiles/config.conf",
         []
         {
             configFile c;
             c.width = 1024;
             return c.saveConfigFile();
         },
         "1.0.1\n0\n1024\n"},
        {"a pad", "data/gamepad", "data/gamepad/mine.gpad",
         [&]
         {
             pad = gamePad();
             pad.name = "mine";
             pad.joystickIndex = 0;
             return pad.saveGamePad();
         },
         "1.0\nmine\n"},
    };
    struct Fault
    {
        const char* name;
        std::function<SaveFaults(const Kind&)> faults;
        bool inPlace;
        const char* unsynced; // the folder said not synced, when in place
    };
    const Fault faults[] = {
        {"the data's sync", [](const Kind&) { return callFailsAt(SaveCall::Sync, 1); }, false, nullptr},
        {"the folder's sync", [](const Kind& k) { return folderSyncFailsAt(k.folder, 1); }, true, nullptr},
        {"the sync of the folder above", [](const Kind&) { return folderSyncFailsAt("data", 1); }, true, "data"},
    };
    SDL_Joystick* const bound = reinterpret_cast<SDL_Joystick*>(&pad);
    SDL_Joystick* const wasBound = joystick1;
    joystick1 = bound;
    for (const Kind& kind : kinds)
        for (const Fault& fault : faults)
        {
            SCOPED_TRACE(std::string(kind.name) + ", " + fault.name + " fails");
            ScratchDir dir;
            makeDirs(kind.folder);
            writeFile(kind.path, "the old file\n");
            bool saved = !fault.inPlace;
            std::string said;
            {
                SaveCallFaults failing(fault.faults(kind));
                said = consoleOutput([&] { saved = kind.saveNew(); });
            }
            const bool newInPlace = readFile(kind.path).rfind(kind.newText, 0) == 0;
            EXPECT_EQ(newInPlace, fault.inPlace) << readFile(kind.path);
            EXPECT_EQ(saved, newInPlace) << said;
            const std::string unsynced = fault.unsynced ? fault.unsynced : kind.folder;
            const std::string inPlaceWords = std::string("Saved ") + kind.path + ", but the folder " + unsynced +
                                             " cannot be synced (Input/output error), so the disk may yet lose it\n";
            if (fault.inPlace)
            {
                EXPECT_EQ(said, inPlaceWords) << "said once, and nothing else";
            }
            else
            {
                EXPECT_TRUE(contains(said, std::string("Unable to save ") + kind.path)) << said;
            }
            if (kind.name == std::string("a pad"))
            {
                EXPECT_EQ(pad.joystick, newInPlace ? bound : nullptr);
            }
        }
    joystick1 = wasBound;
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
