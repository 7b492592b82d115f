// The story and ally save files: reading hand-edited and cut-short files, defaults, round trips and failed
// saves.
#include "engine/config_file.h"
#include "engine/gamepad.h"
#include "engine/platform.h"
#include "modes/save_files.h"
#include "tests/support/power_cut.h"
#include "tests/support/test_support.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <functional>
#include <csignal>
#include <ctime>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace testing_support;

namespace
{
const std::string kDefaultStory = "1\n1\n0\n0\n0\n0\n0\n0\n"
                                  "0\n0\n0\n0\n0\n0\n"
                                  "1\n0\n0\n1\n0\n0\n1\n0\n0\n1\n0\n0\n1\n0\n0\n1\n0\n0\n1\n0\n0\n";
const std::string kDefaultAllies = "0\n0\n1\n1\n1\n1\n1\n1\n1\n1\nMerrowby\n";

std::string numberedLines(int count, bool finalLineEnd)
{
    std::string text;
    for (int i = 1; i <= count; ++i)
        text += std::to_string(i) + (i < count || finalLineEnd ? "\n" : "");
    return text;
}

// The 35 values in file order.
std::vector<int> storyValues(const storyFile& s)
{
    std::vector<int> v = {s.primaryWeapon, s.secondaryWeapon, s.progress,   s.coins,
                          s.strengthLevel, s.defenceLevel,    s.speedLevel, s.hpLevel};
    for (const weaponRecord& w : s.weapons)
        v.insert(v.end(), {w.locked, w.exp, w.level});
    return v;
}

struct StoryCase
{
    const char* name;
    std::string file;
    std::vector<int> first; // the leading values
    int rest;               // every value after them
};

void PrintTo(const StoryCase& c, std::ostream* os)
{
    *os << c.name;
}

class StoryFileRead : public ::testing::TestWithParam<StoryCase>
{
};

TEST_P(StoryFileRead, ReadsTheValuesAndLeavesTheFileAlone)
{
    ScratchDir dir;
    const StoryCase& c = GetParam();
    writeFile(kStoryPath, c.file);
    storyFile story;
    story.loadStoryFile();
    std::vector<int> expected = c.first;
    expected.resize(35, c.rest);
    EXPECT_EQ(storyValues(story), expected);
    EXPECT_EQ(readFile(kStoryPath), c.file);
}

std::vector<int> oneToN(int n)
{
    std::vector<int> v;
    for (int i = 1; i <= n; ++i)
        v.push_back(i);
    return v;
}

INSTANTIATE_TEST_SUITE_P(
    Files, StoryFileRead,
    ::testing::Values(StoryCase{"Empty", "", {}, 0},
                      StoryCase{"TenLinesEnded", numberedLines(10, true), oneToN(10), 0},
                      // A last line without its line end is read again for every missing value.
                      StoryCase{"TenLinesUnended", numberedLines(10, false), oneToN(10), 10},
                      StoryCase{"LeadingDecimals", "12abc\n 7\nabc\n5\r\n-3\n", {12, 7, 0, 5, -3}, 0},
                      StoryCase{"FortyLines", numberedLines(40, true), oneToN(35), 0},
                      StoryCase{"HugeNumber", "99999999999\n", {INT_MAX}, 0},
                      StoryCase{"LongLine", "4" + std::string(299, 'x') + "\n8\n", {4, 8}, 0}),
    [](const ::testing::TestParamInfo<StoryCase>& info) { return std::string(info.param.name); });

TEST(StoryFile, MissingFileIsCreatedWithTheDefaults)
{
    ScratchDir dir;
    makeDirs("data/gameFiles");
    storyFile story;
    story.loadStoryFile();
    EXPECT_EQ(storyValues(story), storyValues(storyFile()));
    EXPECT_EQ(readFile(kStoryPath), kDefaultStory);
}

TEST(StoryFile, EveryValueRoundTripsUnchangedEvenOutOfRange)
{
    ScratchDir dir;
    makeDirs("data/gameFiles");
    storyFile story;
    story.primaryWeapon = 42;
    story.secondaryWeapon = -1;
    story.coins = INT_MAX;
    story.strengthLevel = 9;
    story.weapons[8] = {0, 1234, -2};
    story.saveStoryFile();
    storyFile back;
    back.loadStoryFile();
    EXPECT_EQ(storyValues(back), storyValues(story));
}

TEST(StoryFile, WeaponRecordsOnlyForNumbersZeroToEight)
{
    storyFile story;
    story.primaryWeapon = 42;
    EXPECT_EQ(story.weapon(story.primaryWeapon), nullptr);
    EXPECT_EQ(story.weapon(-1), nullptr);
    EXPECT_EQ(story.weapon(9), nullptr);
    EXPECT_EQ(story.weapon(0), &story.weapons[0]);
    EXPECT_EQ(static_cast<const storyFile&>(story).weapon(8), &story.weapons[8]);
}

// What happens when the files cannot be written or read: nothing is lost and nothing crashes.
TEST(SaveFiles, FailuresKeepWhatIsThere)
{
    {
        // No data/gameFiles folder: no file and no temporary appear.
        ScratchDir dir;
        storyFile story;
        story.loadStoryFile();
        allyFile allies;
        allies.loadAllyFile();
        EXPECT_FALSE(isDirectory("data/gameFiles"));
        EXPECT_EQ(story.primaryWeapon, 1);
        EXPECT_EQ(allies.bonusAllyName, "Merrowby");
    }
    {
        // A save that cannot write its temporary keeps the old file.
        ScratchDir dir;
        writeFile(kStoryPath, "5\n");
        writeFile(kAlliesPath, "3\n");
        SaveCallFaults full(diskFullAt(1, 0));
        storyFile story;
        story.saveStoryFile();
        allyFile allies;
        allies.saveAllyFile();
        EXPECT_EQ(readFile(kStoryPath), "5\n");
        EXPECT_EQ(readFile(kAlliesPath), "3\n");
    }
    {
        // A save that exists but cannot be read is reported and never replaced by defaults.
        ScratchDir dir;
        makeDirs(kStoryPath);
        makeDirs(kAlliesPath);
        storyFile story;
        story.coins = 77;
        story.loadStoryFile();
        allyFile allies;
        allies.equippedAlly = 4;
        allies.loadAllyFile();
        EXPECT_EQ(story.coins, 77);
        EXPECT_EQ(allies.equippedAlly, 4);
        EXPECT_TRUE(isDirectory(kStoryPath));
        EXPECT_TRUE(isDirectory(kAlliesPath));
    }
    {
        // A record loaded from a file it could not read saves nothing until a
        // later load reads the file.
        ScratchDir dir;
        writeFile(kStoryPath, "5\n");
        writeFile(kAlliesPath, "3\n");
        setReadRefusal([](const std::string&) { return true; });
        storyFile story;
        story.loadStoryFile();
        allyFile allies;
        allies.loadAllyFile();
        EXPECT_TRUE(story.unreadable());
        EXPECT_TRUE(allies.unreadable());
        story.saveStoryFile();
        allies.saveAllyFile();
        EXPECT_EQ(readFile(kStoryPath), "5\n");
        EXPECT_EQ(readFile(kAlliesPath), "3\n");
        setReadRefusal(nullptr);
        story.loadStoryFile();
        allies.loadAllyFile();
        EXPECT_FALSE(story.unreadable());
        EXPECT_EQ(story.primaryWeapon, 5);
        story.saveStoryFile();
        allies.saveAllyFile();
        EXPECT_EQ(readFile(kStoryPath).substr(0, 4), "5\n0\n");
        EXPECT_EQ(readFile(kAlliesPath).substr(0, 4), "3\n0\n");
    }
}

struct AllyCase
{
    const char* name;
    std::string file;
    int equipped;
    std::vector<int> locked;
    std::string bonus;
};

void PrintTo(const AllyCase& c, std::ostream* os)
{
    *os << c.name;
}

class AllyFileRead : public ::testing::TestWithParam<AllyCase>
{
};

TEST_P(AllyFileRead, ReadsTheValuesAndTheBonusName)
{
    ScratchDir dir;
    const AllyCase& c = GetParam();
    writeFile(kAlliesPath, c.file);
    allyFile allies;
    allies.loadAllyFile();
    EXPECT_EQ(allies.equippedAlly, c.equipped);
    EXPECT_EQ(std::vector<int>(allies.allyLocked, allies.allyLocked + kAllyIds), c.locked);
    EXPECT_EQ(allies.bonusAllyName, c.bonus);
}

const std::vector<int> kNineZeros(9, 0);

INSTANTIATE_TEST_SUITE_P(
    Files, AllyFileRead,
    ::testing::Values(
        AllyCase{"Empty", "", 0, kNineZeros, "Merrowby"},
        // Id 0 (no ally) is always unlocked, whatever the file says.
        AllyCase{"TenLinesEnded", numberedLines(10, true), 1, {0, 3, 4, 5, 6, 7, 8, 9, 10}, ""},
        AllyCase{"TenLinesUnended", numberedLines(10, false), 1, {0, 3, 4, 5, 6, 7, 8, 9, 10}, "Merrowby"},
        AllyCase{"FewerLines", "2\n0\n0\n", 2, kNineZeros, "Merrowby"},
        AllyCase{"CrlfName", "5\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\nName\r\n", 5, kNineZeros,
                 "Name"},
        AllyCase{"BlanksInName",
                 "8\n1\n1\n1\n1\n1\n1\n1\n1\n0\nDark  Knight 2\nignored\n",
                 8,
                 {0, 1, 1, 1, 1, 1, 1, 1, 0},
                 "Dark  Knight 2"},
        AllyCase{"HugeNumberAndLongName",
                 "99999999999\n0\n0\n0\n0\n0\n0\n0\n0\n0\n" + std::string(300, 'n') + "\n", INT_MAX,
                 kNineZeros, std::string(300, 'n')}),
    [](const ::testing::TestParamInfo<AllyCase>& info) { return std::string(info.param.name); });

TEST(AllyFile, MissingFileIsCreatedWithTheDefaults)
{
    ScratchDir dir;
    makeDirs("data/gameFiles");
    allyFile allies;
    allies.loadAllyFile();
    EXPECT_EQ(allies.bonusAllyName, "Merrowby");
    EXPECT_EQ(readFile(kAlliesPath), kDefaultAllies);
}

TEST(AllyFile, RoundTripsWithTheNoAllyFlagForcedOpen)
{
    ScratchDir dir;
    makeDirs("data/gameFiles");
    allyFile allies;
    allies.equippedAlly = 8;
    for (int& flag : allies.allyLocked)
        flag = 0;
    allies.allyLocked[0] = 1;
    allies.allyLocked[7] = 1;
    allies.bonusAllyName = "Grey Lady";
    allies.saveAllyFile();
    EXPECT_EQ(readFile(kAlliesPath), "8\n0\n0\n0\n0\n0\n0\n0\n1\n0\nGrey Lady\n");
    allyFile back;
    back.loadAllyFile();
    EXPECT_EQ(back.equippedAlly, 8);
    EXPECT_EQ(std::vector<int>(back.allyLocked, back.allyLocked + kAllyIds),
              std::vector<int>(allies.allyLocked, allies.allyLocked + kAllyIds));
    EXPECT_EQ(back.bonusAllyName, "Grey Lady");
}
// Saves that open but read short or garbled -----------------------------------------------------

// A mid-campaign story save as the game writes it.
std::string midCampaignStory()
{
    storyFile s;
    s.primaryWeapon = 0;
    s.secondaryWeapon = 3;
    s.progress = 12;
    s.coins = 2500;
    s.strengthLevel = 2;
    s.hpLevel = 3;
    for (weaponRecord& w : s.weapons)
        w = weaponRecord{0, 1300, 3};
    std::string text;
    for (int v : storyValues(s))
        text += std::to_string(v) + "\n";
    return text;
}

const std::string kStoryCopy = std::string(kStoryPath) + ".bad";
const std::string kAlliesCopy = std::string(kAlliesPath) + ".bad";

const std::string kMidAllies = "2\n0\n0\n0\n1\n1\n0\n1\n1\n0\nTavin\n";

// One of the two save records, loaded, changed and saved alike.
class SaveRecord
{
public:
    explicit SaveRecord(bool isStory) : isStory(isStory) {}
    const char* path() const { return isStory ? kStoryPath : kAlliesPath; }
    void load() { isStory ? story.loadStoryFile() : allies.loadAllyFile(); }
    bool save() { return isStory ? story.saveStoryFile() : allies.saveAllyFile(); }
    const std::string& damage() const { return isStory ? story.damage() : allies.damage(); }
    bool unreadable() const { return isStory ? story.unreadable() : allies.unreadable(); }
    // A value the player's play changes: the coins, or the equipped ally.
    void change(int value) { (isStory ? story.coins : allies.equippedAlly) = value; }
    // Every value the record holds, as text.
    std::string values() const
    {
        std::string text;
        if (isStory)
            for (int v : storyValues(story))
                text += std::to_string(v) + " ";
        else
        {
            text = std::to_string(allies.equippedAlly) + " ";
            for (int flag : allies.allyLocked)
                text += std::to_string(flag) + " ";
            text += allies.bonusAllyName;
        }
        return text;
    }

private:
    bool isStory;
    storyFile story;
    allyFile allies;
};

struct DamagedCase
{
    const char* name;
    bool story; // the story save, or the ally save
    std::string file;
    std::string why; // what the console gives as the reason
};

void PrintTo(const DamagedCase& c, std::ostream* os)
{
    *os << c.name;
}

class DamagedSave : public ::testing::TestWithParam<DamagedCase>
{
};

// The values it holds are read, the rest read 0; the first save keeps a copy
// of the file beside it, says so, and writes the record; later saves make no
// second copy.
TEST_P(DamagedSave, TheFirstSaveOverItKeepsACopyFirst)
{
    ScratchDir dir;
    const DamagedCase& c = GetParam();
    SaveRecord record(c.story);
    const std::string copy = keptCopyPath(record.path(), 1);
    writeFile(record.path(), c.file);
    record.load();
    EXPECT_EQ(record.damage(), c.why);
    EXPECT_FALSE(record.unreadable());
    EXPECT_EQ(readFile(record.path()), c.file) << "a load writes nothing";
    EXPECT_FALSE(fileExists(copy)) << "nor a copy";

    record.change(5);
    bool saved = false;
    const std::string said = consoleOutput([&] { saved = record.save(); });
    EXPECT_TRUE(saved);
    EXPECT_EQ(readFile(copy), c.file);
    EXPECT_TRUE(contains(said, record.path())) << said;
    EXPECT_TRUE(contains(said, c.why)) << said;
    EXPECT_TRUE(contains(said, copy)) << said;
    EXPECT_EQ(record.damage(), "");
    SaveRecord back(c.story);
    back.load();
    EXPECT_EQ(back.damage(), "");
    EXPECT_EQ(back.values(), record.values());

    record.change(1);
    EXPECT_EQ(consoleOutput([&] { EXPECT_TRUE(record.save()); }), "");
    back.load();
    EXPECT_TRUE(back.save());
    EXPECT_EQ(readFile(copy), c.file);
    EXPECT_FALSE(fileExists(keptCopyPath(record.path(), 2)));
}

INSTANTIATE_TEST_SUITE_P(
    Files, DamagedSave,
    ::testing::Values(
        DamagedCase{"StoryCutAfterTheFifthLine", true, firstLines(midCampaignStory(), 5),
                    "it ends after line 5"},
        DamagedCase{"StoryCutInTheFifthLine", true, firstLines(midCampaignStory(), 4) + "2",
                    "it ends after line 5"},
        DamagedCase{"StoryWordsForDigits", true, digitsAsWords(midCampaignStory()),
                    "line 1 holds no plain number"},
        DamagedCase{"StoryOneWord", true,
                    firstLines(midCampaignStory(), 3) + "lots\n" +
                        midCampaignStory().substr(firstLines(midCampaignStory(), 4).size()),
                    "line 4 holds no plain number"},
        DamagedCase{"StoryEmpty", true, "", "it is empty"},
        DamagedCase{"StoryAnEmptyLine", true,
                    firstLines(midCampaignStory(), 6) + "\n" +
                        midCampaignStory().substr(firstLines(midCampaignStory(), 7).size()),
                    "line 7 holds no plain number"},
        DamagedCase{"StoryTrailingLetters", true, "12abc\n" + midCampaignStory().substr(2),
                    "line 1 holds no plain number"},
        DamagedCase{"StoryPastTheIntRange", true, "99999999999\n" + midCampaignStory().substr(2),
                    "line 1 holds no plain number"},
        DamagedCase{"AlliesCutAfterTheThirdLine", false, firstLines(kMidAllies, 3), "it ends after line 3"},
        DamagedCase{"AlliesCutBeforeTheName", false, firstLines(kMidAllies, 10),
                    "it ends after line 10, before the bonus ally's name"},
        DamagedCase{"AlliesWordsForDigits", false, digitsAsWords(kMidAllies), "line 1 holds no plain number"},
        DamagedCase{"AlliesEmpty", false, "", "it is empty"}),
    [](const ::testing::TestParamInfo<DamagedCase>& info) { return std::string(info.param.name); });

// What the savers write, and what a hand may leave that reads as it says, read
// cleanly: no copy is made.
TEST(SaveFiles, FilesThatReadAsTheySayAreNotDamaged)
{
    const std::string story = midCampaignStory();
    const std::string stories[] = {
        story,
        story.substr(0, story.size() - 1),                                    // no last line end
        "+0\n 3 \n012\n\t2500\n" + story.substr(firstLines(story, 4).size()), // blanks, sign, zeros
        story + "a note\n", // lines past the 35th are not read
        "-2147483648\n2147483647\n" + story.substr(firstLines(story, 2).size()),
    };
    for (const std::string& file : stories)
    {
        ScratchDir dir;
        writeFile(kStoryPath, file);
        storyFile s;
        s.loadStoryFile();
        EXPECT_EQ(s.damage(), "") << file;
        EXPECT_TRUE(s.saveStoryFile());
        EXPECT_FALSE(fileExists(kStoryCopy));
    }
    const std::string allies[] = {kMidAllies, kMidAllies.substr(0, kMidAllies.size() - 1),
                                  firstLines(kMidAllies, 10) + "\n", // an empty name
                                  "0\r\n0\r\n1\r\n1\r\n1\r\n1\r\n1\r\n1\r\n1\r\n1\r\nA B\r\n"};
    for (const std::string& file : allies)
    {
        ScratchDir dir;
        writeFile(kAlliesPath, file);
        allyFile a;
        a.loadAllyFile();
        EXPECT_EQ(a.damage(), "") << file;
        EXPECT_TRUE(a.saveAllyFile());
        EXPECT_FALSE(fileExists(kAlliesCopy));
    }
}

// An earlier copy of another file is never overwritten; one of the same file serves again.
TEST(SaveFiles, EarlierCopiesAreKept)
{
    ScratchDir dir;
    writeFile(kStoryCopy, "an older copy\n");
    writeFile(kStoryPath, "7\n");
    storyFile story;
    story.loadStoryFile();
    EXPECT_TRUE(story.saveStoryFile());
    EXPECT_EQ(readFile(kStoryCopy), "an older copy\n");
    EXPECT_EQ(readFile(keptCopyPath(kStoryPath, 2)), "7\n");

    // Cut short again the same way: the copy made of it serves.
    writeFile(kStoryPath, "7\n");
    story.loadStoryFile();
    EXPECT_TRUE(contains(consoleOutput([&] { EXPECT_TRUE(story.saveStoryFile()); }),
                         "already kept as " + keptCopyPath(kStoryPath, 2)));
    EXPECT_FALSE(fileExists(keptCopyPath(kStoryPath, 3)));

    // Cut another way: a third copy.
    writeFile(kStoryPath, "8\n");
    story.loadStoryFile();
    EXPECT_TRUE(story.saveStoryFile());
    EXPECT_EQ(readFile(keptCopyPath(kStoryPath, 3)), "8\n");
    EXPECT_EQ(readFile(kStoryCopy), "an older copy\n");
    EXPECT_EQ(readFile(keptCopyPath(kStoryPath, 2)), "7\n");
}

// Two records loaded from one damaged file: the first save keeps the copy, the
// second writes over the first one's clean file with no copy of that.
TEST(SaveFiles, OnlyAFileThatStillReadsDamagedIsCopied)
{
    ScratchDir dir;
    writeFile(kStoryPath, "1\n1\n3\n");
    storyFile first;
    first.loadStoryFile();
    storyFile second;
    second.loadStoryFile();
    EXPECT_TRUE(first.saveStoryFile());
    second.coins = 9;
    EXPECT_TRUE(second.saveStoryFile());
    EXPECT_EQ(readFile(kStoryCopy), "1\n1\n3\n");
    EXPECT_FALSE(fileExists(keptCopyPath(kStoryPath, 2)));
    storyFile back;
    back.loadStoryFile();
    EXPECT_EQ(back.coins, 9);
}

// When no copy can be kept (a full disk, a device that reports a write error
// late) the save writes nothing and says why, once. Every name of a copy
// would fail alike, so no other is tried.
TEST(SaveFiles, NoCopyNoSave)
{
    struct Case
    {
        const char* name;
        SaveFaults faults;
    };
    const Case cases[] = {{"a full disk", diskFullAt(1, 0)},
                          {"a write error reported by the sync", callFailsAt(SaveCall::Sync, 1)}};
    for (const bool isStory : {true, false})
        for (const Case& c : cases)
        {
            SCOPED_TRACE(std::string(isStory ? "story: " : "allies: ") + c.name);
            ScratchDir dir;
            SaveRecord record(isStory);
            writeFile(record.path(), "1\n1\n3\n");
            record.load();
            SaveCallFaults faults(c.faults);
            bool saved = true;
            const std::string said = consoleOutput([&] { saved = record.save(); });
            EXPECT_FALSE(saved);
            EXPECT_EQ(readFile(record.path()), "1\n1\n3\n");
            EXPECT_EQ(faults.written(), std::vector<std::string>{keptCopyPath(record.path(), 1)});
            EXPECT_EQ(temporariesOf(keptCopyPath(record.path(), 1)), std::vector<std::string>());
            EXPECT_TRUE(contains(said, "Not saving " + std::string(record.path()))) << said;
            EXPECT_EQ(said.find("Not saving"), said.rfind("Not saving")) << "said once: " << said;
            EXPECT_NE(record.damage(), "") << "the next save tries again";
        }
}

// What a link holds, or "" when `path` is no link.
std::string linkText(const std::string& path)
{
    struct stat st;
    if (lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode))
        return "";
    char text[256] = {};
    return readlink(path.c_str(), text, sizeof text - 1) > 0 ? text : "";
}

// Whether `path` is itself a regular file, no link.
bool regularFile(const std::string& path)
{
    struct stat st;
    return lstat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

// A name something else stands under (a folder, another file, a link to
// anything: nowhere, the save itself, a file of the damaged bytes, a chain to
// the other save) passes to the next free one, and so does the very file the
// save lands on, where the save's own name is a link to one of its copy
// names. What stands there is left as it is: after the save, a regular file
// of its own under a kept copy's name holds the damaged bytes.
TEST(SaveFiles, ACopyNameSomethingStandsUnderTakesTheNext)
{
    enum Kind
    {
        Folder,
        File,
        Link,
    };
    struct InTheWay
    {
        std::string suffix; // after the save's path; "" is the save's own name
        Kind kind;
        std::string holds; // a file's bytes, or a link's text: "@save" and "@other" name the two saves
    };
    struct Case
    {
        const char* name;
        std::vector<InTheWay> inTheWay;
        int copy;            // the copy's number
        std::string landsOn = ""; // the suffix of the file the save is written to
    };
    const Case cases[] = {
        {"a folder under the first name", {{".bad", Folder, ""}}, 2},
        {"another file, then a link that leads nowhere",
         {{".bad", File, "someone else's\n"}, {".bad2", Link, "nowhere"}},
         3},
        {"a link to the save itself", {{".bad", Link, "@save"}}, 2},
        {"a link to a file of the same bytes", {{".same", File, "1\n"}, {".bad", Link, "@save.same"}}, 2},
        {"a chain of links that ends at the other save",
         {{".hop", Link, "@other"}, {".bad", Link, "@save.hop"}},
         2},
        {"the save's name a link to its own first copy name",
         {{".bad", File, "1\n"}, {"", Link, "@save.bad"}},
         2,
         ".bad"},
        {"the save's name a link to its second copy name, a folder under the first",
         {{".bad", Folder, ""}, {".bad2", File, "1\n"}, {"", Link, "@save.bad2"}},
         3,
         ".bad2"},
    };
    for (const bool isStory : {true, false})
        for (const Case& c : cases)
        {
            SCOPED_TRACE(std::string(isStory ? "story: " : "allies: ") + c.name);
            ScratchDir dir;
            SaveRecord record(isStory);
            const std::string path = record.path();
            const std::string other = isStory ? kAlliesPath : kStoryPath;
            // Both saves damaged alike, so a link to either leads to the damaged bytes.
            writeFile(path, "1\n");
            writeFile(other, "1\n");
            const auto named = [&](std::string text)
            {
                for (const auto& [mark, save] :
                     {std::pair<std::string, std::string>{"@save", path}, {"@other", other}})
                    if (text.compare(0, mark.size(), mark) == 0)
                        text = save.substr(save.find_last_of('/') + 1) + text.substr(mark.size());
                return text;
            };
            for (const InTheWay& way : c.inTheWay)
            {
                const std::string name = path + way.suffix;
                std::remove(name.c_str());
                if (way.kind == Folder)
                    makeDirs(name);
                else if (way.kind == File)
                    writeFile(name, way.holds);
                else
                    ASSERT_EQ(symlink(named(way.holds).c_str(), name.c_str()), 0);
            }
            record.load();
            record.change(7);
            bool saved = false;
            const std::string said = consoleOutput([&] { saved = record.save(); });
            EXPECT_TRUE(saved);
            EXPECT_TRUE(regularFile(keptCopyPath(path, c.copy)));
            EXPECT_EQ(readFile(keptCopyPath(path, c.copy)), "1\n");
            EXPECT_TRUE(contains(said, "kept a copy of it as " + keptCopyPath(path, c.copy) +
                                           " before saving over it"))
                << said;
            SaveRecord back(isStory);
            back.load();
            EXPECT_EQ(back.values(), record.values());
            EXPECT_TRUE(regularFile(path + c.landsOn));
            for (const InTheWay& way : c.inTheWay)
            {
                const std::string name = path + way.suffix;
                if (way.suffix == c.landsOn)
                    continue; // saved over, through the link
                if (way.kind == Folder)
                {
                    EXPECT_TRUE(isDirectory(name)) << name;
                }
                else if (way.kind == File)
                {
                    EXPECT_TRUE(regularFile(name)) << name;
                    EXPECT_EQ(readFile(name), way.holds) << name;
                }
                else
                {
                    EXPECT_EQ(linkText(name), named(way.holds)) << name;
                }
            }
            EXPECT_EQ(readFile(other), "1\n") << "the other save is left as it is";

            // Damaged again another way: the names passed over are passed again.
            writeFile(path, "2\n");
            record.load();
            EXPECT_TRUE(record.save());
            EXPECT_TRUE(regularFile(keptCopyPath(path, c.copy + 1)));
            EXPECT_EQ(readFile(keptCopyPath(path, c.copy + 1)), "2\n");
            EXPECT_EQ(readFile(keptCopyPath(path, c.copy)), "1\n");
        }
}

// What a save of each kind is: its name, what it says beside the writer when
// it fails, and how its new file begins.
struct SaveKind
{
    const char* name;
    const char* path;
    std::string oldText;
    std::function<bool()> save;
    std::string newStart;
    std::string alsoSays; // what the save's caller says after the writer's line when it fails
};

// The four kinds of save. The records are saved as a new campaign's are,
// without a load, so each answer is the writer's own (a load refuses what it
// cannot read before any save is tried).
const std::vector<SaveKind>& saveKinds()
{
    static const std::vector<SaveKind> kinds = {
        {"the story", kStoryPath, kDefaultStory,
         []
         {
             storyFile story;
             story.coins = 14;
             return story.saveStoryFile();
         },
         "1\n1\n0\n14\n", ""},
        {"the allies", kAlliesPath, kDefaultAllies,
         []
         {
             allyFile allies;
             allies.equippedAlly = 3;
             return allies.saveAllyFile();
         },
         "3\n0\n", ""},
        {"the settings", kConfigPath, "1.0.1\n0\n640\n480\n100\n100\n",
         []
         {
             configFile config;
             config.width = 1024;
             return config.saveConfigFile();
         },
         "1.0.1\n0\n1024\n", "Unable to open config file\n"},
        {"a pad", "data/gamepad/mine.gpad", "1.0\nold\n",
         []
         {
             gamePad pad;
             pad.name = "mine";
             return pad.saveGamePad();
         },
         "1.0\nmine\n", ""},
    };
    return kinds;
}

// What stands where a save lands before it is made.
enum class Node
{
    Nothing,
    OldSave,
    Fifo,
    Device,
    Folder,
};

// Makes `node` at `path`; false when the system refuses (a device, where
// the test may not make one).
bool makeNode(Node node, const std::string& path, const std::string& oldText)
{
    switch (node)
    {
    case Node::Nothing:
        return true;
    case Node::OldSave:
        writeFile(path, oldText);
        return true;
    case Node::Fifo:
        return mkfifo(path.c_str(), 0644) == 0;
    case Node::Device:
        // The system's own null device, made anew in the test's folder.
        return mknod(path.c_str(), S_IFCHR | 0644, makedev(1, 3)) == 0;
    case Node::Folder:
        // With a file of the player's whose name a save with no name of its own would take for its
        // temporary.
        writeFile(path + "/.tmp", "the player's\n");
        return true;
    }
    return false;
}

// Every save (the story, the allies, the settings, a pad's mapping) whose
// name is a link, as a player who keeps a save on another disk leaves it, is
// saved where the link leads: the link stays and the file it leads to holds
// the new save, written whole beside it. A link to a missing file in a folder
// that is there makes the file there, and a link in another folder is read
// from that folder. A save lands only on a regular file: one whose name, or
// the end of its links, is a fifo, a device or a folder (a link ending in a
// slash names a folder) fails, as does one leading into a missing folder or
// round a loop: the save says in one line which and why, and nothing is
// written, replaced or removed anywhere. No temporary is left on either side.
TEST(SaveFiles, ASaveUnderALinkLandsWhereTheLinkLeads)
{
    struct Case
    {
        const char* name;
        std::vector<std::pair<std::string, std::string>> links; // where, text
        std::string landsAt; // where the links end
        Node there;          // what stands there before the save
        const char* says;    // why the save fails; null when it is made
    };
    // "@" stands for the save's own name and "$" for its folder, and a link of "/" alone for the whole
    // path of the file elsewhere. The save folders are two below the scratch folder, so "../../" leads
    // back to it.
    const Case cases[] = {
        {"a link to a file in another folder", {{"$/@", "../../elsewhere/@"}}, "elsewhere/@", Node::OldSave,
         nullptr},
        {"a chain of links to a file in another folder",
         {{"$/@", "@.hop"}, {"$/@.hop", "../../elsewhere/@"}},
         "elsewhere/@",
         Node::OldSave,
         nullptr},
        {"a chain through two folders, each link read from its own",
         {{"$/@", "../../d1/l1"}, {"d1/l1", "../d2/@"}},
         "d2/@",
         Node::OldSave,
         nullptr},
        {"a link by its whole path", {{"$/@", "/"}}, "elsewhere/@", Node::OldSave, nullptr},
        {"a link to a missing file in a folder that is there",
         {{"$/@", "../../elsewhere/@"}},
         "elsewhere/@",
         Node::Nothing,
         nullptr},
        {"a link into a missing folder",
         {{"$/@", "../../gone/@"}},
         "gone/@",
         Node::Nothing,
         "cannot write in $/../../gone: No such file or directory"},
        {"a loop of links",
         {{"$/@", "@.loop"}, {"$/@.loop", "@"}},
         "$/@",
         Node::Nothing,
         "cannot follow the links from $/@: Too many levels of symbolic links"},
        {"a link to a fifo",
         {{"$/@", "../../elsewhere/@"}},
         "elsewhere/@",
         Node::Fifo,
         "cannot replace $/../../elsewhere/@: it is a fifo, not a regular file"},
        {"a link to a device",
         {{"$/@", "../../elsewhere/@"}},
         "elsewhere/@",
         Node::Device,
         "cannot replace $/../../elsewhere/@: it is a device, not a regular file"},
        {"a fifo under the save's own name", {}, "$/@", Node::Fifo,
         "cannot replace $/@: it is a fifo, not a regular file"},
        {"a link ending in a slash",
         {{"$/@", "../../elsewhere/dir/"}},
         "elsewhere/dir",
         Node::Folder,
         "cannot replace $/../../elsewhere/dir/: it is a folder, not a regular file"},
    };
    for (const SaveKind& kind : saveKinds())
        for (const Case& c : cases)
        {
            SCOPED_TRACE(std::string(kind.name) + ": " + c.name);
            ScratchDir dir;
            const std::string path = kind.path;
            const std::string folder = path.substr(0, path.find_last_of('/'));
            const std::string base = path.substr(path.find_last_of('/') + 1);
            const auto fill = [&](std::string text)
            {
                for (std::size_t at; (at = text.find('@')) != std::string::npos;)
                    text.replace(at, 1, base);
                for (std::size_t at; (at = text.find('$')) != std::string::npos;)
                    text.replace(at, 1, folder);
                return text == "/" ? dir.path() + "/elsewhere/" + base : text;
            };
            for (const char* made : {folder.c_str(), "elsewhere", "d1", "d2"})
                makeDirs(made);
            const std::string landsAt = fill(c.landsAt);
            if (!makeNode(c.there, landsAt, kind.oldText))
            {
                std::printf("Row skipped: the system refuses to make %s here (%s)\n", landsAt.c_str(),
                            std::strerror(errno));
                continue;
            }
            for (const auto& [where, text] : c.links)
                ASSERT_EQ(symlink(fill(text).c_str(), fill(where).c_str()), 0);
            const auto before = treeOf(".");

            bool saved = c.says != nullptr;
            const std::string said = consoleOutput([&] { saved = kind.save(); });
            EXPECT_EQ(saved, c.says == nullptr) << said;
            auto after = treeOf(".");
            if (c.says == nullptr)
            {
                EXPECT_EQ(said, "");
                const std::string written = after["./" + landsAt];
                EXPECT_EQ(written.rfind("file: " + kind.newStart, 0), 0u) << written;
                after.erase("./" + landsAt);
                auto expected = before;
                expected.erase("./" + landsAt);
                EXPECT_EQ(after, expected) << "only the file the links lead to is written";
            }
            else
            {
                EXPECT_EQ(said, "Unable to save " + path + ": " + fill(c.says) + "\n" + kind.alsoSays);
                EXPECT_EQ(after, before) << "nothing is written, replaced or removed";
            }
        }
}

// Two of the game's save names a player's links lead to one file (there or
// not yet): whichever saved last would lose the other's save, so each save
// of either is refused, says which other save lands there too, and nothing
// is written.
TEST(SaveFiles, TwoSavesLinkedToOneFileAreEachRefused)
{
    const std::vector<SaveKind>& kinds = saveKinds();
    const std::pair<std::size_t, std::size_t> pairs[] = {{0, 1}, {0, 2}, {1, 3}};
    for (const auto& [first, second] : pairs)
        for (const bool fileThere : {true, false})
            for (const bool firstSaves : {true, false})
            {
                const SaveKind& saving = kinds[firstSaves ? first : second];
                const SaveKind& other = kinds[firstSaves ? second : first];
                SCOPED_TRACE(std::string(saving.name) + " saved, linked to one file with " + other.name +
                             (fileThere ? "" : ", not there yet"));
                ScratchDir dir;
                makeDirs("elsewhere");
                if (fileThere)
                    writeFile("elsewhere/shared.conf", saving.oldText);
                for (const SaveKind* kind : {&saving, &other})
                {
                    const std::string path = kind->path;
                    makeDirs(path.substr(0, path.find_last_of('/')));
                    ASSERT_EQ(symlink("../../elsewhere/shared.conf", kind->path), 0);
                }
                const auto before = treeOf(".");
                bool saved = true;
                const std::string said = consoleOutput([&] { saved = saving.save(); });
                EXPECT_FALSE(saved);
                const std::string path = saving.path;
                EXPECT_EQ(said, "Unable to save " + path + ": cannot " + (fileThere ? "replace " : "make ") +
                                    path.substr(0, path.find_last_of('/')) + "/../../elsewhere/shared.conf: " +
                                    other.path + " is saved there too\n" + saving.alsoSays);
                EXPECT_EQ(treeOf("."), before) << "nothing is written";
            }
}

// A save replaces a file only where writing it in place would be allowed:
// an ordinary player's save (the story, the allies, the settings, a pad's
// mapping) over a file the player froze with chmod a-w, may not read, or
// that belongs to another user is refused, said in one line, and the file
// keeps its bytes, mode and owner. Each save runs as an unprivileged player
// in a child process, with the system's own answer (root may write anything).
TEST(SaveFiles, ASaveOverAFileThePlayerMayNotWriteInPlaceIsRefused)
{
    struct Case
    {
        const char* name;
        mode_t mode;
        bool anotherUsers;
        const char* says;
    };
    const Case cases[] = {
        {"read-only for all", 0444, false, "you may not write it"},
        {"read-only for its owner", 0400, false, "you may not write it"},
        {"no permissions", 0000, false, "you may neither read nor write it"},
        {"write-only", 0200, false, "you may not read it"},
        {"another user's", 0644, true, "you may not write it"},
    };
    for (const SaveKind& kind : saveKinds())
        for (const Case& c : cases)
        {
            SCOPED_TRACE(std::string(kind.name) + ", " + c.name);
            if (c.anotherUsers && !testRunsAsRoot())
            {
                std::printf("Row skipped: only root can make a file of another user's here\n");
                continue;
            }
            ScratchDir dir;
            const std::string path = kind.path;
            writeFile(path, kind.oldText);
            handTreeToPlayer(dir.path());
            if (c.anotherUsers)
            {
                ASSERT_EQ(lchown(path.c_str(), getuid(), getgid()), 0) << std::strerror(errno);
            }
            ASSERT_EQ(chmod(path.c_str(), c.mode), 0);
            struct stat before;
            ASSERT_EQ(lstat(path.c_str(), &before), 0);
            const auto tree = treeOf(".");

            bool returned = false;
            const std::string said = consoleOutputAsPlayer(
                [&] { std::printf(kind.save() ? "saved\n" : "refused\n"); }, returned);
            EXPECT_TRUE(returned);
            EXPECT_EQ(said, "Unable to save " + path + ": cannot replace " + path + ": " + c.says + "\n" +
                                kind.alsoSays + "refused\n");
            struct stat after;
            ASSERT_EQ(lstat(path.c_str(), &after), 0);
            EXPECT_EQ(after.st_mode, before.st_mode);
            EXPECT_EQ(after.st_uid, before.st_uid);
            EXPECT_EQ(after.st_ino, before.st_ino) << "the file was replaced";
            EXPECT_EQ(treeOf("."), tree) << "nothing is written, replaced or removed";
            ASSERT_EQ(chmod(path.c_str(), 0600), 0);
            EXPECT_EQ(readFile(path), kind.oldText);
        }
}

// A load never waits: a save (the story, the allies, the settings, a pad's
// mapping) that is a fifo, or a link to one, is refused at once as a file
// that cannot be read, said, and left as it is. Each load runs in a child
// process, so one that waits is stopped and fails its row.
TEST(SaveFiles, ALoadOfAFifoReturnsAtOnceAndLeavesIt)
{
    struct Load
    {
        const char* name;
        const char* path;
        std::function<void()> load;
        std::string says;
    };
    const Load loads[] = {
        {"the story", kStoryPath,
         []
         {
             storyFile story;
             story.loadStoryFile();
             std::printf(story.unreadable() ? "refused\n" : "read\n");
         },
         "Unable to read " + std::string(kStoryPath) + "; it is left as it is\nrefused\n"},
        {"the allies", kAlliesPath,
         []
         {
             allyFile allies;
             allies.loadAllyFile();
             std::printf(allies.unreadable() ? "refused\n" : "read\n");
         },
         "Unable to read " + std::string(kAlliesPath) + "; it is left as it is\nrefused\n"},
        {"the settings", kConfigPath, []
         {
             configFile config;
             config.loadConfigFile();
         },
         "Unable to open config file\nUnable to read " + std::string(kConfigPath) + "; it is left as it is\n"},
        {"a pad", kPad1Path, []
         {
             gamePad pad;
             pad.loadGamePad(kPad1Path);
         },
         "Unable to open file\n"},
    };
    for (const Load& load : loads)
        for (const bool throughALink : {false, true})
        {
            SCOPED_TRACE(std::string(load.name) + (throughALink ? ", a link to a fifo" : ", a fifo"));
            ScratchDir dir;
            const std::string path = load.path;
            makeDirs(path.substr(0, path.find_last_of('/')));
            makeDirs("elsewhere");
            if (throughALink)
            {
                ASSERT_EQ(mkfifo("elsewhere/fifo", 0644), 0) << std::strerror(errno);
                ASSERT_EQ(symlink("../../elsewhere/fifo", path.c_str()), 0);
            }
            else
            {
                ASSERT_EQ(mkfifo(path.c_str(), 0644), 0) << std::strerror(errno);
            }
            const auto before = treeOf(".");
            bool returned = false;
            const std::string said = consoleOutputInChild(load.load, returned);
            EXPECT_TRUE(returned) << "the load waited on the fifo";
            EXPECT_EQ(said, load.says);
            EXPECT_EQ(treeOf("."), before) << "the fifo and everything else are left as they were";
        }
}

// A story another program holds a lease on (a file server's oplock or
// delegation on a shared folder) is read once the holder lets go, as any
// open waits for one, and the save over it goes in. The holder, a child,
// takes a write lease on the file and lets go a second after it is told to
// break it; the row is skipped where the system refuses leases.
TEST(SaveFiles, AStoryUnderALeaseIsReadOnceItsHolderLetsGo)
{
    ScratchDir dir;
    writeFile(kStoryPath, midCampaignStory());
    int told[2];
    ASSERT_EQ(pipe(told), 0) << std::strerror(errno);
    std::fflush(stdout);
    const pid_t holder = fork();
    ASSERT_GE(holder, 0) << std::strerror(errno);
    if (holder == 0)
    {
        close(told[0]);
        sigset_t breakNotice;
        sigemptyset(&breakNotice);
        sigaddset(&breakNotice, SIGIO);
        sigprocmask(SIG_BLOCK, &breakNotice, nullptr);
        const int fd = open(kStoryPath, O_RDONLY);
        const int refused = fd < 0 || fcntl(fd, F_SETLEASE, F_WRLCK) != 0 ? errno : 0;
        if (write(told[1], &refused, sizeof refused) != sizeof refused || refused != 0)
            _exit(0);
        const timespec patience{20, 0};
        if (sigtimedwait(&breakNotice, nullptr, &patience) != SIGIO)
            _exit(2);
        const timespec second{1, 0};
        nanosleep(&second, nullptr);
        fcntl(fd, F_SETLEASE, F_UNLCK);
        close(fd);
        _exit(0);
    }
    close(told[1]);
    int refused = -1;
    const bool heard = read(told[0], &refused, sizeof refused) == sizeof refused;
    close(told[0]);
    if (!heard || refused != 0)
    {
        int status = 0;
        waitpid(holder, &status, 0);
        std::printf("Row skipped: the system refuses leases here (%s)\n",
                    heard ? std::strerror(refused) : "the holder said nothing");
        return;
    }
    storyFile story;
    const std::string said = consoleOutput([&] { story.loadStoryFile(); });
    EXPECT_EQ(said, "");
    EXPECT_FALSE(story.unreadable());
    EXPECT_EQ(story.coins, 2500);
    EXPECT_EQ(story.progress, 12);
    story.coins = 2600;
    EXPECT_TRUE(story.saveStoryFile());
    int status = 0;
    ASSERT_EQ(waitpid(holder, &status, 0), holder);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the holder was never told to break its lease";
    storyFile back;
    back.loadStoryFile();
    EXPECT_EQ(back.coins, 2600);
}

// The copy kept of a damaged save is as private as the file it keeps: it
// gets the file's permission bits and, where the test may set one, its group.
TEST(SaveFiles, AKeptCopyKeepsWhatThePlayerSetOnTheFile)
{
    const mode_t mask = umask(022);
    gid_t group = 0;
    const bool groupSet = anotherGroupTheTestMaySet(group);
    if (!groupSet)
        std::printf("Group rows skipped: the test has no other group to give a file\n");
    for (const bool isStory : {true, false})
        for (const mode_t mode : {0600, 0640})
        {
            SCOPED_TRACE(std::string(isStory ? "story" : "allies") + (mode == 0600 ? ", 0600" : ", 0640"));
            ScratchDir dir;
            SaveRecord record(isStory);
            writeFile(record.path(), "1\n1\n3\n");
            ASSERT_EQ(chmod(record.path(), mode), 0);
            if (groupSet)
            {
                ASSERT_EQ(chown(record.path(), static_cast<uid_t>(-1), group), 0) << std::strerror(errno);
            }
            consoleOutput([&] { record.load(); });
            record.change(5);
            consoleOutput([&] { ASSERT_TRUE(record.save()); });
            for (const std::string& path : {keptCopyPath(record.path(), 1), std::string(record.path())})
            {
                SCOPED_TRACE(path);
                struct stat st;
                ASSERT_EQ(stat(path.c_str(), &st), 0);
                EXPECT_EQ(st.st_mode & 07777, mode);
                if (groupSet)
                {
                    EXPECT_EQ(st.st_gid, group);
                }
            }
            EXPECT_EQ(readFile(keptCopyPath(record.path(), 1)), "1\n1\n3\n");
        }
    umask(mask);
}

// The console says a copy was kept only once it stands, and that the save went
// over the file only when it did: the file's own rename failing after its
// copy went in is said as such.
TEST(SaveFiles, TheCopyKeptIsSaidAsItLanded)
{
    for (const bool fileGoesIn : {true, false})
    {
        SCOPED_TRACE(fileGoesIn ? "the save goes in" : "the save's own rename fails");
        ScratchDir dir;
        SaveRecord record(true);
        writeFile(record.path(), "1\n1\n3\n");
        record.load();
        record.change(5);
        SaveCallFaults faults(fileGoesIn ? SaveFaults() : renameFailsAt(2));
        bool saved = !fileGoesIn;
        const std::string said = consoleOutput([&] { saved = record.save(); });
        EXPECT_EQ(saved, fileGoesIn);
        EXPECT_EQ(readFile(keptCopyPath(record.path(), 1)), "1\n1\n3\n");
        const std::string kept = "kept a copy of it as " + keptCopyPath(record.path(), 1);
        EXPECT_EQ(contains(said, kept + " before saving over it"), fileGoesIn) << said;
        EXPECT_EQ(contains(said, kept + "; the file itself was not saved over"), !fileGoesIn) << said;
        EXPECT_EQ(readFile(record.path()) == "1\n1\n3\n", !fileGoesIn);
    }
}

// The power fails at every step of a save, over a clean file and over a
// damaged one: what the disk may keep then loads as the old save or the new,
// never empty or damaged anew; a damaged file replaced has its copy kept;
// and once the save was said to be done, the new save is there.
TEST(SaveFiles, ASaveSurvivesAPowerCutAtEveryStep)
{
    for (const bool isStory : {true, false})
        for (const bool damaged : {false, true})
        {
            SCOPED_TRACE(std::string(isStory ? "story" : "allies") + (damaged ? ", damaged" : ", clean"));
            ScratchDir dir;
            SaveRecord record(isStory);
            makeDirs("data/gameFiles");
            record.load();
            ASSERT_TRUE(record.save());
            const std::string path = record.path();
            if (damaged)
                writeFile(path, firstLines(readFile(path), 3));
            record.load();
            const std::string oldBytes = readFile(path);
            const std::string oldValues = record.values();
            const DiskState before = diskState("data/gameFiles");
            record.change(6);
            std::vector<WriteStep> steps;
            {
                WriteStepRecorder recorder;
                consoleOutput([&] { ASSERT_TRUE(record.save()); });
                steps = recorder.steps();
            }
            const std::string newBytes = readFile(path);
            const std::string newValues = record.values();
            for (std::size_t done = 0; done <= steps.size(); ++done)
                for (const DiskState& state : statesAfterPowerCut(before, steps, done))
                {
                    SCOPED_TRACE("cut after step " + std::to_string(done) + ":\n" + describe(state));
                    restoreDisk("data/gameFiles", state);
                    SaveRecord loaded(isStory);
                    loaded.load();
                    const std::string now = readFile(path);
                    EXPECT_TRUE(now == oldBytes || now == newBytes);
                    EXPECT_EQ(loaded.values(), now == newBytes ? newValues : oldValues);
                    EXPECT_EQ(loaded.damage().empty(), now == newBytes || !damaged);
                    if (now == newBytes && damaged)
                    {
                        EXPECT_EQ(state.files.count(keptCopyPath(path, 1)) ? state.files.at(keptCopyPath(path, 1)) : "",
                                  oldBytes)
                            << "the damaged file replaced without its copy";
                    }
                    if (done == steps.size())
                    {
                        EXPECT_EQ(now, newBytes) << "said saved, then lost";
                    }
                }
        }
}

// Saves that cannot be written -------------------------------------------------------------------

// A failed save answers false and says which file and why: on a full disk,
// and with a regular file where the save folder should be (which refuses
// root as well as a normal user).
TEST(SaveFiles, AFailedSaveIsAnsweredAndSaid)
{
    {
        ScratchDir dir;
        makeDirs("data/gameFiles");
        storyFile story;
        story.loadStoryFile();
        allyFile allies;
        allies.loadAllyFile();
        EXPECT_TRUE(story.saveStoryFile());
        EXPECT_TRUE(allies.saveAllyFile());
        SaveCallFaults full(diskFullAt(1, 0));
        story.coins = 50;
        bool storySaved = true;
        bool alliesSaved = true;
        const std::string said = consoleOutput(
            [&]
            {
                storySaved = story.saveStoryFile();
                alliesSaved = allies.saveAllyFile();
            });
        EXPECT_FALSE(storySaved);
        EXPECT_FALSE(alliesSaved);
        for (const char* path : {kStoryPath, kAlliesPath})
        {
            EXPECT_TRUE(contains(said, "Unable to save " + std::string(path) + ": cannot write " + path + ".tmp."))
                << said;
            EXPECT_TRUE(contains(said, ": No space left on device")) << said;
        }
        EXPECT_EQ(readFile(kStoryPath), kDefaultStory);
    }
    {
        ScratchDir dir;
        writeFile("data/gameFiles", "not a folder\n");
        storyFile story;
        allyFile allies;
        bool storySaved = true;
        bool alliesSaved = true;
        const std::string said = consoleOutput(
            [&]
            {
                storySaved = story.saveStoryFile();
                alliesSaved = allies.saveAllyFile();
            });
        EXPECT_FALSE(storySaved);
        EXPECT_FALSE(alliesSaved);
        for (const char* path : {kStoryPath, kAlliesPath})
            EXPECT_TRUE(contains(said, "Unable to save " + std::string(path) +
                                           ": cannot write in data/gameFiles: Not a directory"))
                << said;
        EXPECT_EQ(readFile("data/gameFiles"), "not a folder\n");
    }
    {
        // A record loaded from a file it could not read refuses to save, and says so.
        ScratchDir dir;
        writeFile(kStoryPath, midCampaignStory());
        setReadRefusal([](const std::string&) { return true; });
        storyFile story;
        story.loadStoryFile();
        setReadRefusal(nullptr);
        bool saved = true;
        const std::string said = consoleOutput([&] { saved = story.saveStoryFile(); });
        EXPECT_FALSE(saved);
        EXPECT_TRUE(contains(said, "Not saving " + std::string(kStoryPath))) << said;
        EXPECT_EQ(readFile(kStoryPath), midCampaignStory());
    }
}
} // namespace
