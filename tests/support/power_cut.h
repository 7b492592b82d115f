// A save's calls as they reach the file system: recorded, failed where a test
// says as a full disk or a failing device would fail them, and every state a
// file system may be left in when the power fails between two of them.
#pragma once

#include <cerrno>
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

// The calls a save makes, to name the one that fails.
enum class SaveCall
{
    Create,
    Write,
    Sync,
    Rename,
    SyncFolder,
    MakeFolder,
};

// Which calls fail, as a value a table of cases can hold; a `SaveCallFaults`
// puts it in force.
struct SaveFaults
{
    struct Failure
    {
        SaveCall call;
        int k;              // the kth such call (from 1)
        int error;          // the errno it fails with
        std::string folder; // a folder call: counts only the calls on this folder when set
    };
    std::vector<Failure> failures;
    // The disk fills up as the `fullAt`th file is written (from 1; 0 never):
    // `fullBytes` of its bytes go in, of every later file none.
    int fullAt = 0;
    long long fullBytes = 0;
    // When set, only the calls on this file's temporaries count and fail.
    std::string only;
};

// A disk that fills up as the `k`th file is written: that file gets `bytes`
// of its bytes in, every later one none (ENOSPC).
SaveFaults diskFullAt(int k, long long bytes);
// The `k`th call of `call` fails with `error`.
SaveFaults callFailsAt(SaveCall call, int k, int error = EIO);
// The `k`th rename into place fails (EIO).
SaveFaults renameFailsAt(int k);
// The `k`th sync of `folder`'s entries fails (EIO).
SaveFaults folderSyncFailsAt(const std::string& folder, int k);
// `faults` met by the saves of `path` alone, counting only their calls.
SaveFaults onlyFor(const std::string& path, SaveFaults faults);

// The file a temporary ("<path>.tmp.<writer>") is written for.
std::string savedPathOf(const std::string& temporary);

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
// the writer makes, failing those `faults` names as the system would (-1 or a
// short count, errno set), and records each the system took, as it returns. A
// call the writer leaves out is a step never recorded.
class WriteStepRecorder : public SaveCalls
{
public:
    explicit WriteStepRecorder(SaveFaults faults = SaveFaults());
    ~WriteStepRecorder() override;
    WriteStepRecorder(const WriteStepRecorder&) = delete;
    WriteStepRecorder& operator=(const WriteStepRecorder&) = delete;
    const std::vector<WriteStep>& steps() const { return taken; }
    // The files whose temporaries were created, by the path each saves, in order.
    const std::vector<std::string>& written() const { return files; }

    int create(const std::string& path) override;
    long write(int fd, const char* data, std::size_t size) override;
    int sync(int fd) override;
    int rename(const std::string& from, const std::string& to) override;
    int syncFolder(const std::string& folder) override;
    int makeFolder(const std::string& path) override;

private:
    struct Open
    {
        std::string path;     // the temporary
        std::string contents; // written to it so far
        int index;            // which file of those the faults count (from 1), 0 for one they do not
    };
    // Whether this call fails, counting it; sets errno when it does.
    bool fails(SaveCall call, const std::string& file, const std::string& folder);
    std::string savedPathOf(int fd) const;

    SaveFaults plan;
    std::vector<int> seen; // the calls each failure has counted
    int counted = 0;       // files the faults count, begun
    std::map<int, Open> open;
    std::vector<WriteStep> taken;
    std::vector<std::string> files;
};

// The recorder as a test that fails a save's calls names it.
class SaveCallFaults : public WriteStepRecorder
{
public:
    explicit SaveCallFaults(SaveFaults faults = SaveFaults()) : WriteStepRecorder(std::move(faults)) {}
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
