/*
 * Runs the headless game as a child process and trades text lines with it over two pipes: Send
 * writes to its standard input, ReadLine reads its standard output. Bytes that arrive after a line
 * end stay in _received for the next ReadLine. Wait reaps the child and sets _pid to -1, which
 * tells the destructor that nothing is left to kill.
 */
#include "support/GameProcess.h"

#include <cerrno>
#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <stdexcept>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char** environ;

namespace korvel {

namespace {
constexpr const char* PROGRAM = KORVEL_BIN_DIR "/korvel23";

using Deadline = std::chrono::steady_clock::time_point;

Deadline After(double seconds)
{
    return std::chrono::steady_clock::now()
        + std::chrono::duration_cast<std::chrono::steady_clock::duration>(std::chrono::duration<double>(seconds));
}

// Zero or negative once the deadline has passed; a remainder under one millisecond also becomes 0,
// so callers treat anything not above 0 as expired.
std::chrono::milliseconds Left(Deadline deadline)
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
}
}

GameProcess::GameProcess(const std::vector<std::string>& arguments)
{
    // A game that has ended must not take the test with it when the test writes to it.
    std::signal(SIGPIPE, SIG_IGN);
    int input[2], output[2];
    // Close-on-exec keeps the raw pipe ends out of the child. If it inherited the write end of its
    // own input, it would not see end of input after CloseInput.
    if (pipe2(input, O_CLOEXEC) != 0)
        throw std::runtime_error("cannot make a pipe for the game");
    if (pipe2(output, O_CLOEXEC) != 0) {
        close(input[0]);
        close(input[1]);
        throw std::runtime_error("cannot make a pipe for the game");
    }
    std::vector<std::string> words = { PROGRAM, "--headless", "--script", "-" };
    words.insert(words.end(), arguments.begin(), arguments.end());
    // These pointers lead into the strings of `words`, which must stay unchanged until the spawn.
    std::vector<char*> argv;
    for (std::string& word : words)
        argv.push_back(word.data());
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, input[0], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    const int error = posix_spawn(&_pid, PROGRAM, &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // The child has its own copies. While this process held output[1], reading could not report
    // the end of the output.
    close(input[0]);
    close(output[1]);
    _input = input[1];
    _output = output[0];
    if (error != 0) {
        // A constructor that throws gets no destructor call, so the pipes are closed here.
        _pid = -1;
        close(_input);
        close(_output);
        throw std::runtime_error(std::string("cannot start ") + PROGRAM);
    }
}

GameProcess::~GameProcess()
{
    if (_pid > 0) {
        kill(_pid, SIGKILL);
        waitpid(_pid, nullptr, 0);
    }
    CloseInput();
    if (_output >= 0)
        close(_output);
}

bool GameProcess::Send(const std::string& line)
{
    const std::string text = line + "\n";
    std::size_t sent = 0;
    // A pipe may take part of the text, so the rest is offered again.
    while (sent < text.size()) {
        const ssize_t count = write(_input, text.data() + sent, text.size() - sent);
        if (count < 0 && errno == EINTR)
            continue;
        if (count <= 0)
            return false;
        sent += static_cast<std::size_t>(count);
    }
    return true;
}

std::optional<std::string> GameProcess::ReadLine(double seconds)
{
    const Deadline deadline = After(seconds);
    std::size_t lineEnd = std::string::npos;
    while ((lineEnd = _received.find('\n')) == std::string::npos) {
        const auto left = Left(deadline);
        pollfd ready { _output, POLLIN, 0 };
        if (left.count() <= 0 || poll(&ready, 1, static_cast<int>(left.count())) <= 0)
            return std::nullopt;
        char buffer[4096];
        const ssize_t count = read(_output, buffer, sizeof buffer);
        if (count < 0 && errno == EINTR)
            continue;
        // Zero means the output has ended; an unfinished last line stays in _received and is not
        // returned.
        if (count <= 0)
            return std::nullopt;
        _received.append(buffer, static_cast<std::size_t>(count));
    }
    std::string line = _received.substr(0, lineEnd);
    // With "ok\nne" received, lineEnd is 2: "ok" is returned and "ne" waits for its rest.
    _received.erase(0, lineEnd + 1);
    return line;
}

void GameProcess::CloseInput()
{
    if (_input >= 0) {
        close(_input);
        _input = -1;
    }
}

int GameProcess::Wait(double seconds)
{
    if (_pid <= 0)
        return -1;
    const Deadline deadline = After(seconds);
    int status = 0;
    // WNOHANG makes waitpid return 0 while the game still runs.
    while (waitpid(_pid, &status, WNOHANG) == 0) {
        if (Left(deadline).count() <= 0) {
            kill(_pid, SIGKILL);
            waitpid(_pid, &status, 0);
            _pid = -1;
            return -1;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    _pid = -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}
