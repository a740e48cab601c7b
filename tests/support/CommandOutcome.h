#pragma once
#include <array>
#include <cstdio>
#include <string>
#include <sys/wait.h>

namespace korvel {

// What a shell command printed to its standard output, and how it exited (-1 when it could
// not start or did not exit by itself).
struct CommandOutcome {
    int ExitCode = -1;
    std::string Output;
};

// Runs a shell command and reads its standard output to its end.
inline CommandOutcome RunCommand(const std::string& command)
{
    CommandOutcome outcome;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe)
        return outcome;
    std::array<char, 4096> buffer {};
    while (const std::size_t read = std::fread(buffer.data(), 1, buffer.size(), pipe))
        outcome.Output.append(buffer.data(), read);
    const int status = pclose(pipe);
    outcome.ExitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return outcome;
}

}
