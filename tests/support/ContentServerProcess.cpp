/*
 * Launches the content server as a child process, learns its address from the first line it
 * prints, and later ends it and reports its exit code. The constructor spawns the program on the
 * write end of a pipe and polls the read end until a whole line has come. From then on a collector
 * thread reads the pipe and appends to the log under the mutex. Stop signals the child, reaps it,
 * joins the thread and closes the pipe, in that order. ExitCodeOf needs no object, pipe or thread.
 */
#include "support/ContentServerProcess.h"

#include <cerrno>
#include <chrono>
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
constexpr const char* PROGRAM = KORVEL_BIN_DIR "/korvel23-content-server";

// Starts the server with "--port 0" and the arguments, its standard output on `stdoutFd` and
// its standard error on `stderrFd` (-1 keeps the test's own).
pid_t Spawn(const std::vector<std::string>& arguments, int stdoutFd, int stderrFd)
{
    std::vector<std::string> words = { PROGRAM, "--port", "0" };
    words.insert(words.end(), arguments.begin(), arguments.end());
    // These pointers lead into the strings of `words`, so `words` must stay unchanged until
    // posix_spawn has returned.
    std::vector<char*> argv;
    for (std::string& word : words) {
        argv.push_back(word.data());
    }
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The duplicate made by dup2 does not inherit close-on-exec, so the child keeps its output
    // while the O_CLOEXEC originals vanish at exec.
    posix_spawn_file_actions_adddup2(&actions, stdoutFd, STDOUT_FILENO);
    if (stderrFd >= 0) {
        posix_spawn_file_actions_adddup2(&actions, stderrFd, STDERR_FILENO);
    }
    pid_t pid = -1;
    int error = posix_spawn(&pid, PROGRAM, &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0) {
        throw std::runtime_error(std::string("cannot start ") + PROGRAM);
    }
    return pid;
}

// Waits for the process to end; kills it if it takes too long.
int WaitForExit(pid_t pid)
{
    auto deadline = std::chrono::steady_clock::now() + EXIT_TIMEOUT;
    int status = 0;
    // With WNOHANG, waitpid returns 0 while the child still runs, which leaves room to check the
    // deadline between the short sleeps.
    while (waitpid(pid, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > deadline) {
            kill(pid, SIGKILL);
            waitpid(pid, &status, 0);
            return -1;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    if (WIFEXITED(status)) {
        return WEXITSTATUS(status);
    }
    // A child ended by SIGTERM (15) gives 128 + 15 = 143.
    return WIFSIGNALED(status) ? 128 + WTERMSIG(status) : -1;
}

}

ContentServerProcess::ContentServerProcess(const std::vector<std::string>& arguments)
{
    int pipeEnds[2];
    if (pipe2(pipeEnds, O_CLOEXEC) != 0) {
        throw std::runtime_error("cannot make a pipe for the content server");
    }
    try {
        _pid = Spawn(arguments, pipeEnds[1], -1);
    } catch (...) {
        close(pipeEnds[0]);
        close(pipeEnds[1]);
        throw;
    }
    // While the parent held a write end, reading would never reach the end of the output, even
    // after the child's exit.
    close(pipeEnds[1]);
    _output = pipeEnds[0];

    std::string received;
    auto deadline = std::chrono::steady_clock::now() + START_TIMEOUT;
    std::size_t lineEnd = std::string::npos;
    while ((lineEnd = received.find('\n')) == std::string::npos) {
        // The deadline covers the whole line, not each read, so the time left shrinks with every
        // pass.
        auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        pollfd ready { _output, POLLIN, 0 };
        char buffer[4096];
        ssize_t count = 0;
        if (left.count() > 0 && poll(&ready, 1, static_cast<int>(left.count())) > 0) {
            count = read(_output, buffer, sizeof buffer);
        }
        // A timeout, a read error and an early end of output all arrive here. The destructor does
        // not run when a constructor throws, so Stop must clean up first.
        if (count <= 0) {
            int code = Stop(SIGKILL);
            throw std::runtime_error("the content server did not start (exit code " + std::to_string(code)
                                     + "), it printed: " + received);
        }
        received.append(buffer, static_cast<std::size_t>(count));
    }

    const std::string prefix = "listening on ";
    std::string first = received.substr(0, lineEnd);
    std::size_t colon = first.rfind(':');
    if (first.rfind(prefix, 0) != 0 || colon == std::string::npos) {
        Stop(SIGKILL);
        throw std::runtime_error("unexpected first line from the content server: " + first);
    }
    _host = first.substr(prefix.size(), colon - prefix.size());
    _port = std::stoi(first.substr(colon + 1));
    // One read may bring more than the first line; the rest begins the log. No lock is needed
    // before the collector starts.
    _log = received.substr(lineEnd + 1);
    _collector = std::thread([this] { CollectOutput(); });
}

ContentServerProcess::~ContentServerProcess()
{
    Stop();
}

std::string ContentServerProcess::BaseUrl() const
{
    return "http://" + _host + ":" + std::to_string(_port) + "/";
}

std::string ContentServerProcess::FaceServerUrl() const
{
    return BaseUrl() + "faces/";
}

int ContentServerProcess::Stop(int signal)
{
    if (_pid <= 0) {
        return -1;
    }
    kill(_pid, signal);
    int code = WaitForExit(_pid);
    // Marks the child as reaped, so a later Stop, such as the destructor's, returns early and
    // signals nobody.
    _pid = -1;
    // The program has ended, so the collector sees the end of its output.
    if (_collector.joinable()) {
        _collector.join();
    }
    if (_output >= 0) {
        close(_output);
        _output = -1;
    }
    return code;
}

std::string ContentServerProcess::Output() const
{
    std::lock_guard lock(_mutex);
    return _log;
}

void ContentServerProcess::CollectOutput()
{
    char buffer[4096];
    for (;;) {
        ssize_t count = read(_output, buffer, sizeof buffer);
        if (count < 0 && errno == EINTR) {
            continue;
        }
        if (count <= 0) {
            return;
        }
        // Locked only for the append, not during the blocking read, so Output can be called while
        // the server is silent.
        std::lock_guard lock(_mutex);
        _log.append(buffer, static_cast<std::size_t>(count));
    }
}

int ContentServerProcess::ExitCodeOf(const std::vector<std::string>& arguments)
{
    int devNull = open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (devNull < 0) {
        throw std::runtime_error("cannot open /dev/null");
    }
    pid_t pid = -1;
    try {
        pid = Spawn(arguments, devNull, devNull);
    } catch (...) {
        close(devNull);
        throw;
    }
    close(devNull);
    return WaitForExit(pid);
}

}
