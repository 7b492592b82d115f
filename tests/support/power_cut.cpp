// A power cut at any step of a save: the writer's steps recorded, and every
// state a file system may be left in when the power fails between two steps.
#include "tests/support/power_cut.h"

#include "tests/support/test_support.h"

#include <cstdio>
#include <dirent.h>
#include <functional>

namespace testing_support
{
namespace
{
std::string folderOf(const std::string& path)
{
    const std::size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? "." : path.substr(0, slash);
}

// A rename as the disk may keep it.
struct RenameSeen
{
    std::string from;
    std::string to;
    std::string contents;
    bool dataSynced;
    bool standing; // its folder was synced after it
};

// What may be left of data written but not synced: nothing, a part, or all.
std::vector<std::string> dataAfterCut(const std::string& contents)
{
    return {std::string(), contents.substr(0, contents.size() / 2), contents};
}
} // namespace

WriteStepRecorder::WriteStepRecorder()
{
    setWriteStepObserver([this](const WriteStep& step) { taken.push_back(step); });
}

WriteStepRecorder::~WriteStepRecorder()
{
    setWriteStepObserver(nullptr);
}

std::vector<FileSet> statesAfterPowerCut(const FileSet& before, const std::vector<WriteStep>& steps,
                                         std::size_t done)
{
    std::map<std::string, std::pair<std::string, bool>> temporaries; // contents, synced
    std::vector<RenameSeen> renames;
    for (std::size_t i = 0; i < done && i < steps.size(); ++i)
    {
        const WriteStep& step = steps[i];
        switch (step.kind)
        {
        case WriteStep::Write:
            temporaries[step.path] = {step.contents, false};
            break;
        case WriteStep::Sync:
            temporaries[step.path].second = true;
            break;
        case WriteStep::Rename:
        {
            const auto& temp = temporaries[step.path];
            renames.push_back({step.path, step.to, temp.first, temp.second, false});
            temporaries.erase(step.path);
            break;
        }
        case WriteStep::SyncFolder:
            for (RenameSeen& r : renames)
                if (folderOf(r.to) == step.path)
                    r.standing = true;
            break;
        }
    }

    FileSet base = before;
    // A temporary never renamed stays as a leftover; what it holds is no save.
    for (const auto& [path, temp] : temporaries)
        base[path] = temp.second ? temp.first : std::string();

    std::vector<FileSet> states;
    std::function<void(std::size_t, FileSet)> branch = [&](std::size_t k, FileSet files)
    {
        if (k == renames.size())
        {
            states.push_back(std::move(files));
            return;
        }
        const RenameSeen& r = renames[k];
        if (!r.standing)
        {
            // The rename is lost: the temporary stays beside the old file.
            FileSet lost = files;
            lost[r.from] = r.dataSynced ? r.contents : std::string();
            branch(k + 1, std::move(lost));
        }
        const std::vector<std::string> kept = r.dataSynced ? std::vector<std::string>{r.contents}
                                                           : dataAfterCut(r.contents);
        for (const std::string& data : kept)
        {
            FileSet happened = files;
            happened[r.to] = data;
            branch(k + 1, std::move(happened));
        }
    };
    branch(0, base);
    return states;
}

FileSet filesIn(const std::string& dir)
{
    FileSet files;
    if (DIR* d = opendir(dir.c_str()))
    {
        while (dirent* entry = readdir(d))
        {
            const std::string path = dir + "/" + entry->d_name;
            if (fileExists(path))
                files[path] = readFile(path);
        }
        closedir(d);
    }
    return files;
}

void restoreFiles(const std::string& dir, const FileSet& files)
{
    for (const auto& [path, bytes] : filesIn(dir))
        std::remove(path.c_str());
    makeDirs(dir);
    for (const auto& [path, bytes] : files)
        writeFile(path, bytes);
}

std::string describe(const FileSet& files)
{
    std::string text;
    for (const auto& [path, bytes] : files)
        text += path + ": " + std::to_string(bytes.size()) + " bytes\n";
    return text;
}
} // namespace testing_support
