// A power cut at any step of a save: the writer's steps recorded, and every
// state a file system may be left in when the power fails between two steps.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/platform.h"

namespace testing_support
{
// Files by path and their bytes.
using FileSet = std::map<std::string, std::string>;

// Records every step the writer takes while it lives.
class WriteStepRecorder
{
public:
    WriteStepRecorder();
    ~WriteStepRecorder();
    WriteStepRecorder(const WriteStepRecorder&) = delete;
    WriteStepRecorder& operator=(const WriteStepRecorder&) = delete;
    const std::vector<WriteStep>& steps() const { return taken; }

private:
    std::vector<WriteStep> taken;
};

// What a file system may hold after the power fails once the first `done` of
// `steps` have been taken, starting from `before` (all of it on the disk):
// data not yet synced may be lost or cut short, and a rename not yet made
// to stand by a sync of its folder may or may not have happened. Each state
// holds every file of `before` and of the steps that is there.
std::vector<FileSet> statesAfterPowerCut(const FileSet& before, const std::vector<WriteStep>& steps,
                                         std::size_t done);

// The regular files directly in `dir`, by "dir/name".
FileSet filesIn(const std::string& dir);
// Makes `dir` hold exactly `files` (each "dir/name").
void restoreFiles(const std::string& dir, const FileSet& files);

// A short account of a state, for a failure message.
std::string describe(const FileSet& files);
} // namespace testing_support
