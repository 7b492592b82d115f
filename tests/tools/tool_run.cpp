// Runs one of the tools' programs as a user does, for the tests of their command lines.
#include "tests/tools/tool_run.h"

#include "tests/support/test_support.h"

#include <cerrno>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

extern char** environ;

toolEnd runTool(const std::vector<std::string>& args)
{
    // The copy gives each argument a writable buffer, since argv wants char* and these buffers
    // must outlive the spawn.
    std::vector<std::string> all = args;
    std::vector<char*> argv;
    for (std::string& a : all)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    // The child opens these files in the working folder, emptying what a previous run left.
    posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, "out.txt", O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&files, STDERR_FILENO, "err.txt", O_WRONLY | O_CREAT | O_TRUNC, 0644);
    toolEnd end;
    pid_t pid = 0;
    // argv[0] is taken as a path, not searched for; if the spawn fails, code stays -1.
    if (posix_spawn(&pid, argv[0], &files, nullptr, argv.data(), environ) == 0)
    {
        int status = 0;
        // A wait cut short by a signal is retried.
        while (waitpid(pid, &status, 0) < 0 && errno == EINTR)
        {
        }
        // A child killed by signal 11 reports 139.
        end.code = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }
    posix_spawn_file_actions_destroy(&files);
    end.out = testing_support::readFile("out.txt");
    end.err = testing_support::readFile("err.txt");
    return end;
}
