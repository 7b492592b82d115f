// The few operating-system services the game needs, in one place.
#include "engine/platform.h"

#include "engine/save_names.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstdio>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <ctime>
#include <strings.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

void hideConsoleWindow()
{
}

bool isDirectory(const std::string& path)
{
    struct stat st;
    return stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

namespace
{
SaveCalls g_systemCalls;
SaveCalls* g_saveCalls = &g_systemCalls;

SaveCalls& calls()
{
    return *g_saveCalls;
}

ReadRefusal g_readRefusal;

// The errno a file that is not a regular one is refused with.
int notRegularError(mode_t mode)
{
    return S_ISDIR(mode) ? EISDIR : EINVAL;
}

// Whether a regular file stands under `path` (`st` says what stands there);
// false with errno set when nothing does or something else does.
bool regularFileAt(const std::string& path, struct stat& st)
{
    if (stat(path.c_str(), &st) != 0)
        return false;
    if (S_ISREG(st.st_mode))
        return true;
    errno = notRegularError(st.st_mode);
    return false;
}
} // namespace

std::FILE* openForReading(const std::string& path)
{
    if (g_readRefusal && g_readRefusal(path))
    {
        errno = EACCES;
        return nullptr;
    }
    // Only a regular file is read. A fifo under a data file's name would hold
    // the open until something wrote to it, so the open never waits, and a
    // device is never opened at all; the opened file is looked at again in
    // case the name was changed in between.
    struct stat st;
    if (!regularFileAt(path, st))
        return nullptr;
    int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    // A regular file another program holds a lease on answers at once that
    // the open would wait: it is waited for as a plain open waits, until the
    // holder lets go (at most the system's lease-break time). Only a name that
    // is still a regular file is opened so.
    if (fd < 0 && errno == EWOULDBLOCK)
    {
        if (!regularFileAt(path, st))
            return nullptr;
        while ((fd = open(path.c_str(), O_RDONLY | O_CLOEXEC)) < 0 && errno == EINTR)
        {
        }
    }
    if (fd < 0)
        return nullptr;
    int error = 0;
    if (fstat(fd, &st) != 0)
        error = errno;
    else if (!S_ISREG(st.st_mode))
        error = notRegularError(st.st_mode);
    else
    {
        // A regular file never waits; its reads are plain ones from here.
        const int flags = fcntl(fd, F_GETFL);
        if (flags < 0 || fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0)
            error = errno;
    }
    if (error != 0)
    {
        close(fd);
        errno = error;
        return nullptr;
    }
    std::FILE* file = fdopen(fd, "rb");
    if (!file)
    {
        const int error = errno;
        close(fd);
        errno = error;
    }
    return file;
}

void setReadRefusal(ReadRefusal refused)
{
    g_readRefusal = std::move(refused);
}

bool readWholeFile(const std::string& path, std::vector<unsigned char>& bytes)
{
    bytes.clear();
    std::FILE* f = openForReading(path);
    if (!f)
        return false;
    struct stat st;
    if (fstat(fileno(f), &st) != 0)
    {
        std::fclose(f);
        return false;
    }
    bytes.resize(static_cast<std::size_t>(st.st_size));
    const bool read = std::fread(bytes.data(), 1, bytes.size(), f) == bytes.size();
    const bool closed = std::fclose(f) == 0;
    if (!read || !closed)
        bytes.clear();
    return read && closed;
}

bool nothingAt(const std::string& path)
{
    struct stat st;
    return stat(path.c_str(), &st) != 0 && (errno == ENOENT || errno == ENOTDIR);
}

bool sameFile(const std::string& a, const std::string& b)
{
    struct stat first;
    struct stat second;
    return stat(a.c_str(), &first) == 0 && stat(b.c_str(), &second) == 0 && first.st_dev == second.st_dev &&
           first.st_ino == second.st_ino;
}

bool fileExists(const std::string& path)
{
    struct stat st;
    return stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

long long fileSizeOf(const std::string& path)
{
    struct stat st;
    if (stat(path.c_str(), &st) != 0)
        return -1;
    return static_cast<long long>(st.st_size);
}

namespace
{
std::string joinPath(const std::string& dir, const std::string& name)
{
    if (dir.empty())
        return name;
    if (dir.back() == '/')
        return dir + name;
    return dir + "/" + name;
}
} // namespace

namespace
{
// The names `dir` lists that are `name` but for case (`name` itself among
// them when listed), in the folder's order.
std::vector<std::string> namesAlikeIn(const std::string& dir, const std::string& name)
{
    std::vector<std::string> alike;
    DIR* d = opendir(dir.empty() ? "." : dir.c_str());
    if (!d)
        return alike;
    while (dirent* entry = readdir(d))
        if (strcasecmp(entry->d_name, name.c_str()) == 0)
            alike.push_back(entry->d_name);
    closedir(d);
    return alike;
}
} // namespace

std::string resolvePathNoCase(const std::string& dir, const std::string& name)
{
    const std::string exact = joinPath(dir, name);
    struct stat st;
    if (calls().stat(exact, &st) == 0)
        return exact;
    const std::vector<std::string> alike = namesAlikeIn(dir, name);
    return alike.empty() ? exact : joinPath(dir, alike.front());
}

std::string resolveFilePathNoCase(const std::string& path)
{
    std::string resolved = (!path.empty() && path[0] == '/') ? "/" : "";
    std::size_t start = resolved.size();
    while (start < path.size())
    {
        std::size_t slash = path.find('/', start);
        if (slash == std::string::npos)
            slash = path.size();
        const std::string part = path.substr(start, slash - start);
        if (part.empty() || part == "." || part == "..")
            resolved = joinPath(resolved, part);
        else
            resolved = resolvePathNoCase(resolved, part);
        start = slash + 1;
    }
    return resolved;
}

bool makeDirectory(const std::string& path)
{
    if (mkdir(path.c_str(), 0755) != 0 && errno != EEXIST)
        return false;
    return isDirectory(path);
}

int SaveCalls::create(const std::string& path)
{
    return open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
}

long SaveCalls::write(int fd, const char* data, std::size_t size)
{
    return static_cast<long>(::write(fd, data, size));
}

int SaveCalls::sync(int fd)
{
    return fsync(fd);
}

int SaveCalls::rename(const std::string& from, const std::string& to)
{
    return std::rename(from.c_str(), to.c_str());
}

int SaveCalls::syncFolder(const std::string& folder)
{
    const int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return -1;
    int result;
    while ((result = fsync(fd)) != 0 && errno == EINTR)
    {
    }
    const int error = errno;
    close(fd);
    errno = error;
    return result;
}

int SaveCalls::makeFolder(const std::string& path)
{
    return mkdir(path.c_str(), 0755);
}

int SaveCalls::stat(const std::string& path, struct stat* st)
{
    return ::stat(path.c_str(), st);
}

int SaveCalls::lstat(const std::string& path, struct stat* st)
{
    return ::lstat(path.c_str(), st);
}

int SaveCalls::access(const std::string& path, int mode)
{
    return ::access(path.c_str(), mode);
}

namespace
{
// The folder a path lies in ("." for a bare name) and the name within it.
std::string folderOf(const std::string& path)
{
    const std::size_t slash = path.find_last_of('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

std::string nameOf(const std::string& path)
{
    const std::size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Some file systems cannot sync a folder or a file at all; there is nothing
// more the game can do to make the save stand, so that is no failure.
bool syncUnsupported(int error)
{
    return error == EINVAL || error == ENOTSUP || error == EOPNOTSUPP;
}

bool syncDescriptor(int fd)
{
    while (calls().sync(fd) != 0)
    {
        if (errno == EINTR)
            continue;
        return syncUnsupported(errno);
    }
    return true;
}

// Syncs a folder's entries (the renames and creations in it) to the disk.
bool syncFolder(const std::string& folder)
{
    return calls().syncFolder(folder) == 0 || syncUnsupported(errno);
}

// The name every temporary of `target` starts with; what follows it is the
// writer's own part (nothing, in older copies of the game).
std::string temporaryPrefix(const std::string& target)
{
    return nameOf(target) + ".tmp";
}

// A writer's own part of its temporary's name: a dot and twelve hex digits.
constexpr std::size_t kUniqueDigits = 12;

std::string uniquePart(unsigned long long mixed)
{
    char unique[24];
    std::snprintf(unique, sizeof unique, ".%0*llx", static_cast<int>(kUniqueDigits),
                  mixed & ((1ull << (4 * kUniqueDigits)) - 1));
    return unique;
}

// Whether `name` is a temporary a writer of `prefix`'s file makes: the
// prefix and a writer's own part, or, when `bareToo`, the bare prefix (older
// copies of the game). Anything else (a player's "story.conf.tmp.old") is not
// the writers' to take.
bool writersTemporary(const std::string& name, const std::string& prefix, bool bareToo)
{
    if (name.compare(0, prefix.size(), prefix) != 0)
        return false;
    const std::string rest = name.substr(prefix.size());
    if (rest.empty())
        return bareToo;
    if (rest.size() != 1 + kUniqueDigits || rest[0] != '.')
        return false;
    return rest.find_first_not_of("0123456789abcdef", 1) == std::string::npos;
}

// A writer holds a lock on its temporary from creating it until it is
// renamed or removed, so a temporary whose lock can be taken was left by a
// writer that died: the power failed or the game crashed mid-save. An older
// game's bare "<name>.tmp" is one only in the game's own save folder
// (`ownFolder`); in a folder a link leads to, that name is the player's.
void clearDeadWritersTemporaries(const std::string& target, bool ownFolder)
{
    const std::string folder = folderOf(target);
    const std::string prefix = temporaryPrefix(target);
    DIR* d = opendir(folder.c_str());
    if (!d)
        return;
    std::vector<std::string> leftovers;
    while (dirent* entry = readdir(d))
    {
        const std::string name = entry->d_name;
        if (writersTemporary(name, prefix, ownFolder))
            leftovers.push_back(joinPath(folder, name));
    }
    closedir(d);
    for (const std::string& path : leftovers)
    {
        const int fd = open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0)
            continue;
        struct stat st;
        if (fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && flock(fd, LOCK_EX | LOCK_NB) == 0)
            unlink(path.c_str());
        close(fd);
    }
}

// What a save could not be made for: the path, what was being done, and why
// when errno's own words do not say it.
struct CreateFailure
{
    std::string path;
    const char* doing;
    std::string why = "";
};

// Why a save does not replace what stands where it lands: anything but a
// regular file (a folder, a fifo, a device) is not a save's to replace.
std::string notARegularFile(mode_t mode)
{
    const char* kind = S_ISDIR(mode)    ? "a folder"
                       : S_ISFIFO(mode) ? "a fifo"
                       : S_ISCHR(mode) || S_ISBLK(mode) ? "a device"
                       : S_ISSOCK(mode) ? "a socket"
                                        : "something else";
    return std::string("it is ") + kind + ", not a regular file";
}

// How many links a save follows from its name before it takes them for a loop.
constexpr int kMaxLinkHops = 40;

// The text of the link `path`; false with errno set when it cannot be read.
bool readLinkText(const std::string& path, std::string& text)
{
    std::vector<char> buffer(256);
    for (;;)
    {
        const ssize_t n = readlink(path.c_str(), buffer.data(), buffer.size());
        if (n < 0)
            return false;
        if (static_cast<std::size_t>(n) < buffer.size())
        {
            text.assign(buffer.data(), static_cast<std::size_t>(n));
            return true;
        }
        buffer.resize(buffer.size() * 2);
    }
}

// Where a save of `path` lands: the path itself, or the file a link under its
// name leads to (through a chain of links), so a player's save kept in
// another folder under a link is saved there and the link stays. A link to a
// missing file in a folder that is there gives a new file there, as opening
// it for writing would. False, with errno set and `failed` saying why, when a
// link leads into a folder that is missing, round a loop, or where it cannot
// be followed: the save then fails as one that cannot be made.
bool followLinks(const std::string& path, std::string& landsAt, CreateFailure& failed)
{
    landsAt = path;
    for (int hops = 0;; ++hops)
    {
        struct stat st;
        if (calls().lstat(landsAt, &st) != 0)
        {
            // Nothing under the save's own name: it is written as ever.
            if (hops == 0)
                return true;
            const int error = errno;
            if (error == ENOENT && isDirectory(folderOf(landsAt)))
                return true;
            failed = error == ENOENT ? CreateFailure{folderOf(landsAt), "write in"}
                                     : CreateFailure{landsAt, "reach"};
            errno = error;
            return false;
        }
        if (!S_ISLNK(st.st_mode))
            return true;
        if (hops == kMaxLinkHops)
        {
            failed = {path, "follow the links from"};
            errno = ELOOP;
            return false;
        }
        std::string text;
        if (!readLinkText(landsAt, text))
        {
            failed = {landsAt, "read the link", ""};
            return false;
        }
        landsAt = !text.empty() && text[0] == '/' ? text : joinPath(folderOf(landsAt), text);
        // A name ending in a slash is a folder's, whatever stands there now.
        if (landsAt.back() == '/')
        {
            failed = {landsAt, "replace", notARegularFile(S_IFDIR)};
            errno = EISDIR;
            return false;
        }
    }
}

// Where a save lands as the disk knows it: the file standing there, or,
// when none does, the folder it would be made in and its name in it. Two
// saves with one landing would write one file.
struct Landing
{
    bool known = false;
    bool there = false;
    dev_t device = 0;
    ino_t inode = 0;
    std::string name;

    bool operator==(const Landing& other) const
    {
        return known && other.known && there == other.there && device == other.device &&
               inode == other.inode && name == other.name;
    }
};

Landing landingOf(const std::string& landsAt)
{
    Landing landing;
    struct stat st;
    if (calls().lstat(landsAt, &st) == 0)
    {
        landing.there = true;
    }
    else if (errno != ENOENT || calls().stat(folderOf(landsAt), &st) != 0)
    {
        return landing;
    }
    else
    {
        landing.name = nameOf(landsAt);
    }
    landing.known = true;
    landing.device = st.st_dev;
    landing.inode = st.st_ino;
    return landing;
}

// The folder's own spelling of the entry `path` names: `path` itself when
// the folder lists that very name or nothing stands under it, otherwise the
// name the folder lists that the file system took it for, as one that
// ignores case finds "defualt.GPad" under "defualt.gpad". Only a name alike
// but for case counts, so another name on the same file (a hard link) is
// never taken for it.
std::string listedSpelling(const std::string& path)
{
    struct stat named;
    if (calls().lstat(path, &named) != 0)
        return path;
    const std::string name = nameOf(path);
    const std::vector<std::string> alike = namesAlikeIn(folderOf(path), name);
    if (std::find(alike.begin(), alike.end(), name) != alike.end())
        return path;
    const std::string folderPart = path.substr(0, path.size() - name.size());
    for (const std::string& spelling : alike)
    {
        struct stat st;
        const std::string other = folderPart + spelling;
        if (calls().lstat(other, &st) == 0 && st.st_dev == named.st_dev && st.st_ino == named.st_ino)
            return other;
    }
    return path;
}

// Another of the game's save names whose save would land where `path`'s
// does (`landsAt`), or "" when none: the player's links have put two saves
// on one file, and whichever saved last would lose the other. A name that
// is the save's own entry spelt otherwise is the save itself.
std::string anotherSaveLandingAt(const std::string& path, const std::string& landsAt)
{
    const Landing here = landingOf(landsAt);
    const std::string own = listedSpelling(path);
    for (const std::string& other : gameSaveNames())
    {
        if (other == path || listedSpelling(other) == own)
            continue;
        std::string otherLandsAt;
        CreateFailure ignored;
        if (followLinks(other, otherLandsAt, ignored) && landingOf(otherLandsAt) == here)
            return other;
    }
    return "";
}

enum class FolderMade
{
    Made,    // made, and its entry on the disk
    Found,   // another writer made it in between
    Failed,  // errno and `failed` say why
};

// Makes `folder` when it is missing and the folder above it is there, and
// puts the new entry on the disk before anything is written in it. A folder
// whose entry cannot be synced is taken away again, so the next save makes it
// anew rather than trusting one a power cut may lose with all in it. One that
// another writer has begun to use in between stays: that writer's commit
// syncs the folder above again before its save is said to be on the disk.
FolderMade makeMissingFolder(const std::string& folder, CreateFailure& failed)
{
    // A name there that is no folder (a dangling link) leaves the create's
    // own ENOENT as the reason.
    struct stat st;
    if (calls().lstat(folder, &st) == 0)
        return S_ISDIR(st.st_mode) ? FolderMade::Found : FolderMade::Failed;
    if (errno != ENOENT)
        return FolderMade::Failed;
    if (calls().makeFolder(folder) != 0)
    {
        const int error = errno;
        if (error == EEXIST && isDirectory(folder))
            return FolderMade::Found;
        errno = error;
        return FolderMade::Failed;
    }
    if (!syncFolder(folderOf(folder)))
    {
        const int error = errno;
        if (rmdir(folder.c_str()) != 0)
            std::printf("The new folder %s stays (%s): each save put in it syncs it into %s again\n",
                        folder.c_str(), std::strerror(errno), folderOf(folder).c_str());
        errno = error;
        failed = {folder, "sync the entry of the new folder"};
        return FolderMade::Failed;
    }
    std::printf("Made the missing folder %s\n", folder.c_str());
    return FolderMade::Made;
}

// Creates a temporary of this writer's own beside `target`, locked, and
// gives its descriptor, or -1 with errno set and `failed` saying what failed.
// A missing folder is made only when `mayMakeFolder`: a save through a link
// leaves the folders the link leads into as the player has them.
int createTemporary(const std::string& target, bool mayMakeFolder, std::string& temp, CreateFailure& failed)
{
    static unsigned counter = 0;
    // The folder is looked for (and made) once: a second ENOENT means it went
    // again, and the save fails on that.
    bool folderSought = false;
    // The temporary's name is the writer's own, so what fails is the folder.
    failed = {folderOf(target), "write in"};
    for (int attempt = 0; attempt < 100; ++attempt)
    {
        // Unique among this process's writers by the count, among processes
        // (even on other machines sharing the folder) by the pid and the time.
        timespec now{};
        clock_gettime(CLOCK_REALTIME, &now);
        const unsigned long long mixed =
            (static_cast<unsigned long long>(getpid()) << 40) ^ (static_cast<unsigned long long>(now.tv_nsec) << 8) ^
            static_cast<unsigned long long>(now.tv_sec) * 0x9e3779b97f4a7c15ull ^ ++counter;
        temp = joinPath(folderOf(target), temporaryPrefix(target) + uniquePart(mixed));
        const int fd = calls().create(temp);
        if (fd < 0)
        {
            if (errno == EEXIST)
                continue;
            if (errno == ENOENT && mayMakeFolder && !folderSought)
            {
                folderSought = true;
                if (makeMissingFolder(folderOf(target), failed) != FolderMade::Failed)
                    continue;
            }
            return -1;
        }
        // A clearer that found the new file before it was locked may have
        // removed it: take another name then.
        struct stat st;
        if (flock(fd, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK)
        {
            close(fd);
            continue;
        }
        if (fstat(fd, &st) == 0 && st.st_nlink == 0)
        {
            close(fd);
            continue;
        }
        return fd;
    }
    errno = EEXIST;
    return -1;
}

bool writeAll(int fd, const char* data, std::size_t size)
{
    while (size > 0)
    {
        const long n = calls().write(fd, data, size);
        if (n < 0)
        {
            if (errno == EINTR)
                continue;
            return false;
        }
        // Nothing taken and no error: the disk has no room left.
        if (n == 0)
        {
            errno = ENOSPC;
            return false;
        }
        data += n;
        size -= static_cast<std::size_t>(n);
    }
    return true;
}
} // namespace

void setSaveCalls(SaveCalls* saveCalls)
{
    g_saveCalls = saveCalls ? saveCalls : &g_systemCalls;
}

StagedFile::~StagedFile()
{
    drop();
}

StagedFile::StagedFile(StagedFile&& other) noexcept
    : target(std::move(other.target)), landsAt(std::move(other.landsAt)), temp(std::move(other.temp)),
      fd(other.fd), failure(other.failure)
{
    other.fd = -1;
}

StagedFile& StagedFile::operator=(StagedFile&& other) noexcept
{
    if (this != &other)
    {
        drop();
        target = std::move(other.target);
        landsAt = std::move(other.landsAt);
        temp = std::move(other.temp);
        fd = other.fd;
        failure = other.failure;
        other.fd = -1;
    }
    return *this;
}

void StagedFile::drop()
{
    if (fd < 0)
        return;
    // Removed while still locked, so no clearer takes it for another's.
    unlink(temp.c_str());
    close(fd);
    fd = -1;
}

bool StagedFile::fail(const std::string& failedPath, const char* doing, const std::string& why)
{
    failure = errno;
    std::printf("Unable to save %s: cannot %s %s: %s\n", target.c_str(), doing, failedPath.c_str(),
                why.empty() ? std::strerror(failure) : why.c_str());
    return false;
}

bool StagedFile::mayReplace(struct stat& old, bool& there)
{
    there = calls().lstat(landsAt, &old) == 0;
    if (!there)
        return true;
    if (!S_ISREG(old.st_mode))
    {
        errno = notRegularError(old.st_mode);
        return fail(landsAt, "replace", notARegularFile(old.st_mode));
    }
    // Writing the file in place would need the player's leave to write it,
    // and one the player may not read (a settings file whose load was
    // refused) holds what a save over it would lose: the rename, which needs
    // only the folder's leave, goes ahead only where both are given. A
    // player who froze a save with chmod a-w keeps it so.
    const bool mayRead = calls().access(landsAt, R_OK) == 0;
    const int readError = errno;
    const bool mayWrite = calls().access(landsAt, W_OK) == 0;
    const int writeError = errno;
    if (mayRead && mayWrite)
        return true;
    // Anything but a refusal of leave (a read-only disk) is said in the
    // system's words.
    if (!mayWrite && writeError != EACCES)
    {
        errno = writeError;
        return fail(landsAt, "replace");
    }
    if (!mayRead && readError != EACCES)
    {
        errno = readError;
        return fail(landsAt, "replace");
    }
    errno = EACCES;
    return fail(landsAt, "replace",
                !mayRead && !mayWrite ? "you may neither read nor write it"
                : !mayWrite           ? "you may not write it"
                                      : "you may not read it");
}

namespace
{
// Gives the new file `fd` what the player set on the file it stands for
// (`like`): its group and owner where the system lets the player set them,
// and its permission bits, as writing that file in place would keep them.
// A file system that holds none of these may refuse them; the save itself
// matters more, so it goes on. The bits go last, as a change of group may
// clear some of them.
void takeOwnershipOf(int fd, const struct stat& like)
{
    static_cast<void>(fchown(fd, static_cast<uid_t>(-1), like.st_gid));
    static_cast<void>(fchown(fd, like.st_uid, static_cast<gid_t>(-1)));
    static_cast<void>(fchmod(fd, like.st_mode & 0777));
}
} // namespace

bool StagedFile::write(const std::string& path, const std::string& contents, const std::string& copyOf)
{
    drop();
    target = path;
    temp.clear();
    failure = 0;
    CreateFailure failed;
    if (!followLinks(path, landsAt, failed))
        return fail(failed.path, failed.doing, failed.why);
    // Nothing is touched before the save is known to be the writer's to make:
    // it replaces only a regular file the player may write in place, never
    // one another save lands on.
    struct stat old;
    bool replacing = false;
    if (!mayReplace(old, replacing))
        return false;
    const std::string other = anotherSaveLandingAt(path, landsAt);
    if (!other.empty())
    {
        errno = EEXIST;
        return fail(landsAt, replacing ? "replace" : "make", other + " is saved there too");
    }
    const bool ownFolder = landsAt == path;
    clearDeadWritersTemporaries(landsAt, ownFolder);
    fd = createTemporary(landsAt, ownFolder, temp, failed);
    if (fd < 0)
        return fail(failed.path, failed.doing);
    // The save keeps what the player set on the file it replaces; a copy
    // takes what is set on the file it copies.
    if (replacing || (!copyOf.empty() && calls().stat(copyOf, &old) == 0))
        takeOwnershipOf(fd, old);
    if (!writeAll(fd, contents.data(), contents.size()) || !syncDescriptor(fd))
    {
        const int error = errno;
        drop();
        errno = error;
        return fail(temp, "write");
    }
    return true;
}

SaveLanding StagedFile::commit()
{
    if (fd < 0)
    {
        errno = failure ? failure : ENOENT;
        fail(target, "put in place");
        return SaveLanding::NotInPlace;
    }
    // What was put where the save lands since it was written (a fifo, a
    // file the player may not write) is no more the save's to replace than
    // it would have been then.
    struct stat st;
    bool there = false;
    if (!mayReplace(st, there))
    {
        drop();
        return SaveLanding::NotInPlace;
    }
    if (calls().rename(temp, landsAt) != 0)
    {
        const int error = errno;
        drop();
        errno = error;
        // The rename fails on the save's own name when something stands in
        // its way (a folder, a folder that is not empty, a path through a file).
        const bool targetInTheWay = error == EISDIR || error == ENOTEMPTY || error == EEXIST || error == ENOTDIR;
        if (targetInTheWay)
            fail(target, "replace");
        else
            fail(temp, "rename");
        return SaveLanding::NotInPlace;
    }
    // The temporary's name is gone, so its lock guards nothing now.
    close(fd);
    fd = -1;
    // The folder's own entry too: another writer may have made the folder
    // a moment ago, and had its sync into the folder above fail.
    const std::string folder = folderOf(landsAt);
    const std::string above = folderOf(folder);
    SaveLanding landing = SaveLanding::OnDisk;
    std::string unsynced;
    if (!syncFolder(folder))
    {
        unsynced = folder;
        landing = SaveLanding::InPlace;
    }
    else if (above != folder && !syncFolder(above))
    {
        unsynced = above;
        landing = SaveLanding::InSyncedFolder;
    }
    if (!unsynced.empty())
    {
        failure = errno;
        std::printf("Saved %s, but the folder %s cannot be synced (%s), so the disk may yet lose it\n",
                    target.c_str(), unsynced.c_str(), std::strerror(failure));
    }
    return landing;
}

bool writeFileAtomically(const std::string& path, const std::string& contents)
{
    StagedFile file;
    return file.write(path, contents) && landed(file.commit());
}

long long peakMemoryBytes()
{
    std::FILE* f = std::fopen("/proc/self/status", "r");
    if (!f)
        return 0;
    char line[256];
    long long kb = 0;
    while (std::fgets(line, sizeof line, f))
        if (std::strncmp(line, "VmHWM:", 6) == 0)
        {
            kb = std::atoll(line + 6);
            break;
        }
    std::fclose(f);
    return kb * 1024;
}

bool resetPeakMemory()
{
    // Writing 5 to clear_refs sets the peak back to the resident size. A
    // refused write shows when the buffer is flushed, at the close.
    std::FILE* f = std::fopen("/proc/self/clear_refs", "w");
    if (!f)
        return false;
    const bool written = std::fputs("5", f) >= 0;
    return std::fclose(f) == 0 && written;
}
