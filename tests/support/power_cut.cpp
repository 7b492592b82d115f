// A power cut at any step of a save: the calls the writer makes recorded as
// they reach the file system, and every state a file system may be left in
// when the power fails between two of them.
#include "tests/support/power_cut.h"

#include "tests/support/test_support.h"

#include <algorithm>
#include <cstdio>
#include <dirent.h>
#include <functional>
#include <unistd.h>

namespace testing_support
{
namespace
{
// Takes the part before the last slash, or "." when there is none: "saves/a.tmp.1" gives "saves"
// and "a" gives ".". A path whose only slash is its first character gives "".
std::string folderOf(const std::string& path)
{
    const std::size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? "." : path.substr(0, slash);
}

// A rename as the disk may keep it.
struct RenameSeen
{
    // The temporary that was renamed.
    std::string from;
    // The path it was renamed over.
    std::string to;
    // What the temporary held when it was renamed.
    std::string contents;
    // Whether a sync came after the temporary's last write and before the rename.
    bool dataSynced;
    bool standing; // its folder was synced after it
};

// What may be left of data written but not synced: nothing, a part, or all.
std::vector<std::string> dataAfterCut(const std::string& contents)
{
    // Offers three outcomes, with half the bytes standing for a cut-short write: "abcdef" gives
    // "", "abc" and "abcdef". Empty contents gives three empty strings, so the states built from
    // them repeat.
    return {std::string(), contents.substr(0, contents.size() / 2), contents};
}

// `state` without `folder` and everything in it.
DiskState withoutFolder(DiskState state, const std::string& folder)
{
    // Removes the folder's entry, then every file whose own folder is exactly `folder`. A file in
    // a folder below it has a different folderOf and is kept.
    state.folders.erase(folder);
    for (auto file = state.files.begin(); file != state.files.end();)
        file = folderOf(file->first) == folder ? state.files.erase(file) : std::next(file);
    return state;
}
} // namespace

SaveFaults diskFullAt(int k, long long bytes)
{
    // No call failures are set, only the full disk: diskFullAt(2, 10) lets 10 bytes into the
    // second counted file and none into any after it.
    SaveFaults faults;
    faults.fullAt = k;
    faults.fullBytes = bytes;
    return faults;
}

SaveFaults callFailsAt(SaveCall call, int k, int error)
{
    SaveFaults faults;
    // An empty folder makes this failure match its call on any folder.
    faults.failures.push_back({call, k, error, std::string()});
    return faults;
}

SaveFaults renameFailsAt(int k)
{
    // Takes callFailsAt's default errno.
    return callFailsAt(SaveCall::Rename, k);
}

SaveFaults folderSyncFailsAt(const std::string& folder, int k)
{
    SaveFaults faults;
    // With the folder set, only syncs of that folder move this failure's count towards `k`.
    faults.failures.push_back({SaveCall::SyncFolder, k, EIO, folder});
    return faults;
}

SaveFaults onlyFor(const std::string& path, SaveFaults faults)
{
    // Narrows only the file calls. Folder syncs and folder makes still count whatever file is
    // being saved.
    faults.only = path;
    return faults;
}

std::string savedPathOf(const std::string& temporary)
{
    // Cuts at the last ".tmp": "a.sav.tmp.7" gives "a.sav". A path without ".tmp" comes back as it
    // is.
    const std::size_t at = temporary.rfind(".tmp");
    return at == std::string::npos ? temporary : temporary.substr(0, at);
}

// `seen` is sized from `plan.failures`, which is valid only because `plan` is declared before
// `seen`. It holds one zero count per failure. The recorder then installs itself as the save calls
// in force.
WriteStepRecorder::WriteStepRecorder(SaveFaults faults) : plan(std::move(faults)), seen(plan.failures.size(), 0)
{
    setSaveCalls(this);
}

WriteStepRecorder::~WriteStepRecorder()
{
    // Uninstalls the recorder so later saves reach the disk directly.
    setSaveCalls(nullptr);
}

bool WriteStepRecorder::fails(SaveCall call, const std::string& file, const std::string& folder)
{
    // A file call outside `only` is neither counted nor failed. Folder calls always go on to the
    // counting.
    const bool fileCall = call != SaveCall::SyncFolder && call != SaveCall::MakeFolder;
    if (fileCall && !plan.only.empty() && file != plan.only)
        return false;
    bool failing = false;
    // Every matching failure counts the call, even after one has already fired, so each count
    // stays in step with the calls. Only the first failure to reach its `k` sets errno. Failures
    // on Write at 1 and 2 fail the first and second writes, each with its own error.
    for (std::size_t i = 0; i < plan.failures.size(); ++i)
    {
        const SaveFaults::Failure& failure = plan.failures[i];
        if (failure.call != call || (!failure.folder.empty() && failure.folder != folder))
            continue;
        if (++seen[i] == failure.k && !failing)
        {
            errno = failure.error;
            failing = true;
        }
    }
    return failing;
}

std::string WriteStepRecorder::savedPathOf(int fd) const
{
    const auto found = open.find(fd);
    // An unknown descriptor gives "", which with `only` set never matches, so calls on it are not
    // counted.
    return found == open.end() ? std::string() : testing_support::savedPathOf(found->second.path);
}

int WriteStepRecorder::create(const std::string& path)
{
    const std::string target = testing_support::savedPathOf(path);
    // The check runs before the real call, so a failed create makes no file and records no step.
    if (fails(SaveCall::Create, target, std::string()))
        return -1;
    const int fd = SaveCalls::create(path);
    // A descriptor's number comes back once its file is closed, so each
    // create starts its entry afresh.
    if (fd >= 0)
    {
        files.push_back(target);
        // Files outside `only` get index 0, which the full-disk check never reaches. With only
        // "b", creates for "a" then "b" give indexes 0 and 1.
        const bool countedFile = plan.only.empty() || target == plan.only;
        open[fd] = {path, std::string(), countedFile ? ++counted : 0};
        // Records the temporary's own path, not the saved path.
        taken.push_back({WriteStep::Create, path, std::string(), std::string()});
    }
    return fd;
}

long WriteStepRecorder::write(int fd, const char* data, std::size_t size)
{
    if (fails(SaveCall::Write, savedPathOf(fd), std::string()))
        return -1;
    const auto found = open.find(fd);
    // A descriptor this recorder did not create passes straight through, unrecorded and free of
    // the full disk.
    if (found == open.end())
        return SaveCalls::write(fd, data, size);
    Open& file = found->second;
    if (plan.fullAt > 0 && file.index >= plan.fullAt)
    {
        const long long written = static_cast<long long>(file.contents.size());
        // Only the `fullAt`th file gets room, and only what `fullBytes` leaves. With 10 bytes and
        // 6 already in, an 8-byte write goes through as a short count of 4, and the next write
        // fails with ENOSPC.
        const long long room = file.index == plan.fullAt ? std::max(0LL, plan.fullBytes - written) : 0;
        if (room == 0 && size > 0)
        {
            errno = ENOSPC;
            return -1;
        }
        size = std::min<std::size_t>(size, static_cast<std::size_t>(room));
    }
    const long n = SaveCalls::write(fd, data, size);
    if (n > 0)
    {
        // Each Write step carries everything written so far, not just this call's bytes.
        file.contents.append(data, static_cast<std::size_t>(n));
        taken.push_back({WriteStep::Write, file.path, std::string(), file.contents});
    }
    return n;
}

int WriteStepRecorder::sync(int fd)
{
    if (fails(SaveCall::Sync, savedPathOf(fd), std::string()))
        return -1;
    const int result = SaveCalls::sync(fd);
    // count is checked before `open[fd]`, so an unknown descriptor is never inserted into `open`.
    if (result == 0 && open.count(fd))
        taken.push_back({WriteStep::Sync, open[fd].path, std::string(), std::string()});
    return result;
}

int WriteStepRecorder::rename(const std::string& from, const std::string& to)
{
    // Keyed by the saved path of the temporary, so `only` names the file being saved, not its
    // temporary.
    if (fails(SaveCall::Rename, testing_support::savedPathOf(from), std::string()))
        return -1;
    const int result = SaveCalls::rename(from, to);
    if (result == 0)
        taken.push_back({WriteStep::Rename, from, to, std::string()});
    return result;
}

int WriteStepRecorder::syncFolder(const std::string& folder)
{
    if (fails(SaveCall::SyncFolder, std::string(), folder))
        return -1;
    const int result = SaveCalls::syncFolder(folder);
    if (result == 0)
        taken.push_back({WriteStep::SyncFolder, folder, std::string(), std::string()});
    return result;
}

int WriteStepRecorder::makeFolder(const std::string& path)
{
    if (fails(SaveCall::MakeFolder, std::string(), path))
        return -1;
    const int result = SaveCalls::makeFolder(path);
    if (result == 0)
        taken.push_back({WriteStep::MakeFolder, path, std::string(), std::string()});
    return result;
}

std::vector<DiskState> statesAfterPowerCut(const DiskState& before, const std::vector<WriteStep>& steps,
                                           std::size_t done)
{
    // Keyed by temporary path. An entry leaves this map when its temporary is renamed.
    std::map<std::string, std::pair<std::string, bool>> temporaries; // contents, synced
    std::vector<RenameSeen> renames;
    std::map<std::string, bool> madeFolders; // standing: the folder above was synced after
    for (std::size_t i = 0; i < done && i < steps.size(); ++i)
    {
        const WriteStep& step = steps[i];
        switch (step.kind)
        {
        case WriteStep::Create:
            // A create resets the entry, even for a path used before.
            temporaries[step.path] = {std::string(), false};
            break;
        case WriteStep::Write:
            // Data written after a sync waits for a sync of its own.
            temporaries[step.path] = {step.contents, false};
            break;
        case WriteStep::Sync:
            // A sync of an unseen path inserts an empty, synced entry.
            temporaries[step.path].second = true;
            break;
        case WriteStep::Rename:
        {
            // An unseen temporary is inserted as empty and unsynced. The reference is copied into
            // the RenameSeen before the erase below invalidates it.
            const auto& temp = temporaries[step.path];
            renames.push_back({step.path, step.to, temp.first, temp.second, false});
            temporaries.erase(step.path);
            break;
        }
        case WriteStep::SyncFolder:
            // A sync makes only the renames and folders already seen stand. A rename after it
            // waits for a later sync of its folder.
            for (RenameSeen& r : renames)
                if (folderOf(r.to) == step.path)
                    r.standing = true;
            for (auto& [folder, standing] : madeFolders)
                if (folderOf(folder) == step.path)
                    standing = true;
            break;
        case WriteStep::MakeFolder:
            madeFolders[step.path] = false;
            break;
        }
    }

    DiskState base = before;
    // Unsynced temporaries are kept as empty files, a single outcome, and do not branch.
    for (const auto& [folder, standing] : madeFolders)
        base.folders.insert(folder);
    // A temporary never renamed stays as a leftover; what it holds is no save.
    for (const auto& [path, temp] : temporaries)
        base.files[path] = temp.second ? temp.first : std::string();

    std::vector<DiskState> states;
    // Goes through the renames in order, copying the state for each outcome, so a later rename to
    // the same path overwrites an earlier one. A standing synced rename gives 1 outcome, a
    // standing unsynced one 3, an unstanding synced one 2 and an unstanding unsynced one 4. Two
    // renames giving 4 and 1 yield 4 states.
    std::function<void(std::size_t, DiskState)> branch = [&](std::size_t k, DiskState state)
    {
        if (k == renames.size())
        {
            states.push_back(std::move(state));
            return;
        }
        const RenameSeen& r = renames[k];
        if (!r.standing)
        {
            // The rename is lost: the temporary stays beside the old file.
            DiskState lost = state;
            // The temporary comes back by its own name. The old file at `to` stays as it was in
            // `state`.
            lost.files[r.from] = r.dataSynced ? r.contents : std::string();
            branch(k + 1, std::move(lost));
        }
        const std::vector<std::string> kept = r.dataSynced ? std::vector<std::string>{r.contents}
                                                           : dataAfterCut(r.contents);
        for (const std::string& data : kept)
        {
            DiskState happened = state;
            happened.files[r.to] = data;
            branch(k + 1, std::move(happened));
        }
    };
    branch(0, base);

    // A folder whose entry never reached the disk may be gone with all in it.
    for (const auto& [folder, standing] : madeFolders)
    {
        if (standing)
            continue;
        const std::size_t count = states.size();
        for (std::size_t i = 0; i < count; ++i)
            states.push_back(withoutFolder(states[i], folder));
    }
    return states;
}

FileSet filesIn(const std::string& dir)
{
    FileSet files;
    // If the folder cannot be opened the result is empty.
    if (DIR* d = opendir(dir.c_str()))
    {
        while (dirent* entry = readdir(d))
        {
            // Keys are "dir/name". Entries for which fileExists fails are left out.
            const std::string path = dir + "/" + entry->d_name;
            if (fileExists(path))
                files[path] = readFile(path);
        }
        closedir(d);
    }
    return files;
}

DiskState diskState(const std::string& dir)
{
    DiskState state;
    // An absent folder still gets whatever filesIn finds, which is then nothing.
    if (isDirectory(dir))
        state.folders.insert(dir);
    state.files = filesIn(dir);
    return state;
}

void restoreDisk(const std::string& dir, const DiskState& state)
{
    // Clears every file now in `dir` before anything else, so no file left over from a later step
    // survives.
    for (const auto& [path, bytes] : filesIn(dir))
        std::remove(path.c_str());
    // Only `dir` itself is looked up in `state.folders`. rmdir takes the folder away only once it
    // is empty.
    if (!state.folders.count(dir))
    {
        rmdir(dir.c_str());
        return;
    }
    makeDirs(dir);
    // writeFile makes the parent folders of each path as needed.
    for (const auto& [path, bytes] : state.files)
        writeFile(path, bytes);
}

std::string describe(const DiskState& state)
{
    std::string text;
    // Set and map order keep the text the same for equal states: folders first, then files with
    // their sizes.
    for (const std::string& folder : state.folders)
        text += folder + "/\n";
    for (const auto& [path, bytes] : state.files)
        text += path + ": " + std::to_string(bytes.size()) + " bytes\n";
    return text;
}
} // namespace testing_support
