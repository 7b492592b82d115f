// Runs one of the tools' programs as a user does, for the tests of their command lines.
#pragma once

#include <string>
#include <vector>

struct toolEnd
{
    int code = -1; // the exit code, or 128 and the signal
    std::string out;
    std::string err;
};

// Runs `argv` (the program's path first) to its end, its stdout and stderr
// kept in out.txt and err.txt of the working folder.
toolEnd runTool(const std::vector<std::string>& argv);
