// The few operating-system services the game needs, in one place.
#pragma once

#include <cstddef>
#include <cstdio>
#include <functional>
#include <string>
#include <sys/types.h>
#include <vector>

struct stat;

// Hides the process's console window where the system gives it one. Desktop
// Linux starts the game without a console window of its own, so this does
// nothing there.
void hideConsoleWindow();

bool isDirectory(const std::string& path);
bool fileExists(const std::string& path);
// Whether nothing at all stands under the name (after links): not a file, a
// folder, a fifo or anything else; a missing folder, or a file where a
// folder goes, on the way to it counts as nothing. A name that cannot be
// looked at (a folder on the way that may not be searched) is taken as
// something there.
bool nothingAt(const std::string& path);
// Whether two names lead (through any links) to one file that is there.
bool sameFile(const std::string& a, const std::string& b);
// Size in bytes, or -1 when the file cannot be examined.
long long fileSizeOf(const std::string& path);

// Opens a file for reading ("rb"), or null with errno set. The game's text
// data, pictures, sounds and saves are read through here. Only a regular
// file opens: a folder (EISDIR), a fifo or a device (EINVAL) under the name
// is refused without waiting for anything. A regular file another program
// holds a lease on (a file server sharing the folder) is waited for as any
// open waits, until the holder lets go.
std::FILE* openForReading(const std::string& path);

// Makes openForReading refuse every path `refused` answers true for, as for a
// user without read permission (tests run as root, who may read anything).
// An empty function refuses nothing.
using ReadRefusal = std::function<bool(const std::string& path)>;
void setReadRefusal(ReadRefusal refused);

// Reads a whole regular file (not a folder or device) into `bytes`, checking
// every call; false when it cannot be read, leaving `bytes` empty.
bool readWholeFile(const std::string& path, std::vector<unsigned char>& bytes);

// Finds `name` inside `dir` comparing names without regard to case, the way
// the game's data was laid out on case-insensitive disks. Returns the path of
// the file as it exists ("dir/realName"), an exact match first (a name the
// file system itself finds, as one that ignores case does); when nothing
// matches returns "dir/name". Its lookup is a `SaveCalls::stat`, as a pad's
// save names its file by it.
std::string resolvePathNoCase(const std::string& dir, const std::string& name);

// Resolves a whole relative path ("data/gamepad/defualt.GPad") one component
// at a time with `resolvePathNoCase`.
std::string resolveFilePathNoCase(const std::string& path);

// Creates a folder (one level); true when it exists afterwards.
bool makeDirectory(const std::string& path);

// How far a save went. A file renamed into place whose folder then could not
// be synced holds the new save, but a power cut may yet take the rename back.
// One whose folder was synced but not the folder above it keeps its rename:
// a power cut can take it only with the whole folder, should that folder's
// own entry be new and not yet on the disk.
enum class SaveLanding
{
    NotInPlace,     // the old file stands as it was
    InPlace,        // the new file is in place; its folder's sync failed
    InSyncedFolder, // in place and its folder synced; the folder above's sync failed
    OnDisk,         // in place, and on the disk
};

// Whether the file holds the new save (in place, synced or not).
inline bool landed(SaveLanding landing)
{
    return landing != SaveLanding::NotInPlace;
}

// Whether the rename stands on the disk within its folder, so a file
// committed after it in that folder never lands without it: the next file of
// a save that must land in order goes in only after one that did.
inline bool renameOnDisk(SaveLanding landing)
{
    return landing == SaveLanding::InSyncedFolder || landing == SaveLanding::OnDisk;
}

// A file written in full under a temporary name of its own in its folder
// ("<path>.tmp.<unique>", created exclusively), synced to the disk, then
// renamed over `path` by `commit`, which syncs the folder: a save the game
// calls good survives a power cut, a failed one never leaves a half-written
// file, and two copies of the game saving one file leave one whole save or
// the other. Saves that must land together (a story reward's) write every
// file first and rename only once all are written; each commit syncs the
// folder, so files committed one after another land in that order. A staged
// file never committed is removed as its holder ends, leaving `path` as it
// was. Writing a file clears what a writer that died left beside it, and
// makes the file's own folder when it is missing (never a folder above it),
// syncing it into the folder above before writing anything in it. A commit
// syncs the folder above as well, so a save lands on the disk only with the
// folder's own entry, whoever made the folder. A save whose name is a link
// is written where the link leads (the temporary beside that file, that
// file's folder synced) and the link stays; one leading into a missing
// folder or round a loop fails, the old file kept. A save replaces a file
// only where writing it in place would be allowed: a regular file the player
// may both read and write (as the system answers: root and a file system
// without permissions may always), never the file another of the game's save
// names leads to (one entry is one save, whatever case its name is spelt in
// on a folder that ignores case). Anything else fails before a thing is
// touched. The new file keeps the permission bits and, where the system lets
// the player set it, the group of the file it replaces. A save replaces only
// its own name: another hard link to the old file keeps the old bytes.
class StagedFile
{
public:
    StagedFile() = default;
    ~StagedFile();
    StagedFile(StagedFile&& other) noexcept;
    StagedFile& operator=(StagedFile&& other) noexcept;
    StagedFile(const StagedFile&) = delete;
    StagedFile& operator=(const StagedFile&) = delete;

    // Writes `contents` to the temporary and syncs it, checking every call.
    // False when anything fails: the console names `path`, the file that
    // failed and why, and the temporary is removed. A new file made as a
    // copy of another (`copyOf`, a damaged save kept beside it) gets that
    // file's permission bits and group, so a private save's copy is private.
    bool write(const std::string& path, const std::string& contents, const std::string& copyOf = "");
    // Renames the written temporary over the file and syncs its folder and
    // the folder above, and tells how far that went; a failure is said
    // likewise (one in place adds that the disk may yet lose it).
    SaveLanding commit();
    // The errno of the last failure, 0 when none.
    int error() const { return failure; }
    const std::string& path() const { return target; }

private:
    void drop();
    // Says the failure (`why`, or errno's own words) and keeps errno.
    bool fail(const std::string& failedPath, const char* doing, const std::string& why = "");
    // Whether what stands where the save lands now is the save's to replace:
    // nothing, or a regular file the player may read and write. Says why
    // not when it is not; `old` is what stands there when `there`.
    bool mayReplace(struct stat& old, bool& there);

    std::string target;
    std::string landsAt; // `target`, or the file a link under its name leads to
    std::string temp;
    int fd = -1;
    int failure = 0;
};

// Writes `contents` to `path` through a `StagedFile` committed at once. Returns
// true once the new file is in place, as the game then holds it; one whose
// folder could not be synced after is said so on the console, once. False,
// printing the reason naming the file, when the old file stands.
bool writeFileAtomically(const std::string& path, const std::string& contents);

// Every call a save makes to the file system goes through here, and every
// lookup of what stands under a save's name: the system's own by default. A
// test puts its own in between to make each call itself and see what reached
// the disk, to fail one, or to answer lookups as another file system would
// (one that ignores case). Each answers as the system call it stands for: -1
// (or a short count) with errno set on failure.
class SaveCalls
{
public:
    virtual ~SaveCalls() = default;
    // open(path, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666).
    virtual int create(const std::string& path);
    // write(fd, data, size): the bytes written.
    virtual long write(int fd, const char* data, std::size_t size);
    // fsync(fd): the file's data on the disk.
    virtual int sync(int fd);
    virtual int rename(const std::string& from, const std::string& to);
    // The folder's entries (the renames and creations in it) on the disk.
    virtual int syncFolder(const std::string& folder);
    // mkdir(path, 0755).
    virtual int makeFolder(const std::string& path);
    // stat(path, st): what stands under the name, links followed.
    virtual int stat(const std::string& path, struct stat* st);
    // lstat(path, st): what stands under the name itself.
    virtual int lstat(const std::string& path, struct stat* st);
    // access(path, mode): whether the player may read (R_OK) or write (W_OK)
    // the file, links followed.
    virtual int access(const std::string& path, int mode);
};
// Puts `calls` in between until it is set back to null (the system's own).
void setSaveCalls(SaveCalls* calls);

// The most memory the process has held at once since it started or since the
// last `resetPeakMemory`, in bytes; 0 where the system does not tell.
long long peakMemoryBytes();
// Starts the peak over from what the process holds now, where the system
// allows; false where it refuses (no /proc, or a kernel or sandbox that does
// not let the process clear its own peak).
bool resetPeakMemory();
