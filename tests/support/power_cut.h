// A power cut at any step of a save: the calls the writer makes recorded as
// they reach the file system, and every state a file system may be left in
// when the power fails between two of them.
#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/platform.h"

namespace testing_support
{
// Files by path and their bytes.
using FileSet = std::map<std::string, std::string>;

// What the disk holds of the folders a test looks at: which of them are
// there, and the files in them.
struct DiskState
{
    std::set<std::string> folders;
    FileSet files;
};

// One call the writer made that the file system took.
struct WriteStep
{
    enum Kind
    {
        Create,     // `path` (a temporary) made, empty
        Write,      // `path` now holds `contents`, not yet synced
        Sync,       // `path`'s data is on the disk
        Rename,     // `path` renamed over `to`, not yet synced
        SyncFolder, // the entries of folder `path` are on the disk
        MakeFolder, // folder `path` made, its entry not yet synced
    };
    Kind kind;
    std::string path;
    std::string to;
    std::string contents;
};

// Stands between the writer and the disk while it lives: makes every call
// the writer makes and records each the system took, as it returns. A call
// the writer leaves out is a step never recorded.
class WriteStepRecorder : public SaveCalls
{
public:
    WriteStepRecorder();
    ~WriteStepRecorder() override;
    WriteStepRecorder(const WriteStepRecorder&) = delete;
    WriteStepRecorder& operator=(const WriteStepRecorder&) = delete;
    const std::vector<WriteStep>& steps() const { return taken; }

    int create(const std::string& path) override;
    long write(int fd, const char* data, std::size_t size) override;
    int sync(int fd) override;
    int rename(const std::string& from, const std::string& to) override;
    int syncFolder(const std::string& folder) override;
    int makeFolder(const std::string& path) override;

private:
    struct Open
    {
        std::string path;
        std::string contents;
    };
    std::map<int, Open> open;
    std::vector<WriteStep> taken;
};

// What a file system may hold after the power fails once the first `done` of
// `steps` have been taken, starting from `before` (all of it on the disk):
// data not yet synced may be lost or cut short, a rename not yet made to
// stand by a sync of its folder may or may not have happened, and a folder
// made but not yet synced into the folder above may be gone with all in it.
std::vector<DiskState> statesAfterPowerCut(const DiskState& before, const std::vector<WriteStep>& steps,
                                           std::size_t done);

// The regular files directly in `dir`, by "dir/name".
FileSet filesIn(const std::string& dir);
// `dir` as the disk holds it now: the folder when it is there, and its files.
DiskState diskState(const std::string& dir);
// Makes the disk hold `dir` as `state` says: gone, or there with exactly its
// files (each "dir/name").
void restoreDisk(const std::string& dir, const DiskState& state);

// A short account of a state, for a failure message.
std::string describe(const DiskState& state);
} // namespace testing_support
