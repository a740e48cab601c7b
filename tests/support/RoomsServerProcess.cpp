/*
 * Runs the rooms server as a child process, learns its port from the first line it prints, then
 * lets a collector thread gather the rest of its output in _log. The constructor reads the pipe
 * itself until that line is handled, and the thread takes over from there. _mutex guards _log
 * between the thread and the callers of Output and WaitForLog. Stop ends the program before it
 * joins the thread, since the thread runs until the pipe ends.
 */
#include "support/RoomsServerProcess.h"

#include <cerrno>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <stdexcept>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace korvel {

namespace {

constexpr auto START_TIMEOUT = std::chrono::seconds(10);
constexpr auto EXIT_TIMEOUT = std::chrono::seconds(10);
constexpr const char* PROGRAM = KORVEL_BIN_DIR "/korvel23-rooms-server";
const std::string HOST = "127.0.0.1";

// Follows the shell's convention: an end by SIGKILL (9) gives 137.
int ExitCode(int status)
{
    if (WIFEXITED(status))
        return WEXITSTATUS(status);
    return WIFSIGNALED(status) ? 128 + WTERMSIG(status) : -1;
}

}

RoomsServerProcess::RoomsServerProcess(const std::vector<std::string>& arguments)
{
    int pipeEnds[2];
    if (pipe2(pipeEnds, O_CLOEXEC) != 0)
        throw std::runtime_error("cannot make a pipe for the rooms server");
    // Port 0 lets the system pick a free port, which the server's first line then reports.
    std::vector<std::string> words = { PROGRAM, "--host", HOST, "--port", "0" };
    words.insert(words.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    for (std::string& word : words)
        argv.push_back(word.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
    const int error = posix_spawn(&_pid, PROGRAM, &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(pipeEnds[1]);
    if (error != 0) {
        close(pipeEnds[0]);
        throw std::runtime_error(std::string("cannot start ") + PROGRAM);
    }
    _output = pipeEnds[0];

    std::string received;
    const auto deadline = std::chrono::steady_clock::now() + START_TIMEOUT;
    std::size_t lineEnd = std::string::npos;
    while ((lineEnd = received.find('\n')) == std::string::npos) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        pollfd ready { _output, POLLIN, 0 };
        char buffer[4096];
        // Stays 0 on a timeout, so that case fails in the same way as an early end of the output.
        ssize_t count = 0;
        if (left.count() > 0 && poll(&ready, 1, static_cast<int>(left.count())) > 0)
            count = read(_output, buffer, sizeof buffer);
        if (count <= 0) {
            // The destructor does not run after a throw, so the child and the pipe are cleaned up
            // here. A server that had already exited still yields its own code.
            const int code = Stop(SIGKILL);
            throw std::runtime_error("the rooms server did not start (exit code " + std::to_string(code)
                                     + "), it printed: " + received);
        }
        received.append(buffer, static_cast<std::size_t>(count));
    }
    const std::string prefix = "listening on " + HOST + ":";
    const std::string first = received.substr(0, lineEnd);
    if (first.rfind(prefix, 0) != 0) {
        Stop(SIGKILL);
        throw std::runtime_error("unexpected first line from the rooms server: " + first);
    }
    _port = std::stoi(first.substr(prefix.size()));
    // One read may bring more than the first line. The thread has not started yet, so no lock is
    // needed.
    _log = received.substr(lineEnd + 1);
    _collector = std::thread([this] { CollectOutput(); });
}

RoomsServerProcess::~RoomsServerProcess()
{
    Stop();
}

std::string RoomsServerProcess::Address() const
{
    return HOST + ":" + std::to_string(_port);
}

void RoomsServerProcess::Signal(int signal)
{
    if (_pid > 0)
        kill(_pid, signal);
}

bool RoomsServerProcess::Running()
{
    if (_pid <= 0)
        return false;
    int status = 0;
    if (waitpid(_pid, &status, WNOHANG) == 0)
        return true;
    // waitpid has used up the exit status, so a later Stop returns -1 and signals no process that
    // might have reused the id.
    _pid = -1;
    return false;
}

int RoomsServerProcess::Stop(int signal)
{
    int code = -1;
    if (_pid > 0) {
        kill(_pid, signal);
        // A frozen server takes the signal once it runs again.
        kill(_pid, SIGCONT);
        const auto deadline = std::chrono::steady_clock::now() + EXIT_TIMEOUT;
        int status = 0;
        pid_t ended = 0;
        while ((ended = waitpid(_pid, &status, WNOHANG)) == 0 && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        // The code stays -1 here, which tells a forced kill from an exit in time.
        if (ended == 0) {
            kill(_pid, SIGKILL);
            waitpid(_pid, &status, 0);
        } else {
            code = ExitCode(status);
        }
        _pid = -1;
    }
    // The program has ended, so the collector sees the end of its output.
    if (_collector.joinable())
        _collector.join();
    // Closed after the join, as the thread reads from this descriptor until it returns.
    if (_output >= 0) {
        close(_output);
        _output = -1;
    }
    return code;
}

std::string RoomsServerProcess::Output() const
{
    std::lock_guard lock(_mutex);
    return _log;
}

bool RoomsServerProcess::WaitForLog(const std::string& text, std::chrono::milliseconds most) const
{
    std::unique_lock lock(_mutex);
    // The condition is tested before waiting, so text already logged returns at once; the mutex is
    // released during the wait.
    return _logged.wait_for(lock, most, [&] { return _log.find(text) != std::string::npos; });
}

void RoomsServerProcess::CollectOutput()
{
    char buffer[4096];
    for (;;) {
        const ssize_t count = read(_output, buffer, sizeof buffer);
        if (count < 0 && errno == EINTR)
            continue;
        if (count <= 0)
            return;
        {
            // Held for the append but not for the blocking read, so a quiet server does not lock
            // out readers of the log.
            std::lock_guard lock(_mutex);
            _log.append(buffer, static_cast<std::size_t>(count));
        }
        _logged.notify_all();
    }
}

}
