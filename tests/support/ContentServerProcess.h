#pragma once
#include <csignal>
#include <mutex>
#include <string>
#include <sys/types.h>
#include <thread>
#include <vector>

namespace korvel {

// The real korvel23-content-server, started by a test on a free loopback port and stopped
// when the test is done. Its request log is collected, so the pipe never fills up.
class ContentServerProcess {
public:
    // Starts the program with "--port 0" and `arguments` (--root DIR, pinned values ...) and
    // waits for its "listening on" line. Throws std::runtime_error if the line does not come.
    explicit ContentServerProcess(const std::vector<std::string>& arguments);
    // Stops the server if the test has not.
    ~ContentServerProcess();
    ContentServerProcess(const ContentServerProcess&) = delete;
    ContentServerProcess& operator=(const ContentServerProcess&) = delete;

    int Port() const { return _port; }
    // "http://HOST:PORT/", the content server address the game is given.
    std::string BaseUrl() const;
    // "http://HOST:PORT/faces/", the face server address the game is given.
    std::string FaceServerUrl() const;

    // Sends `signal`, waits for the program to end and returns its exit code (128 + the signal
    // if a signal ended it, -1 if it did not end within a few seconds and had to be killed).
    int Stop(int signal = SIGTERM);
    // What the server printed after its first line: one line per request. Complete after Stop.
    std::string Output() const;

    // Runs the program with "--port 0" and `arguments` to its end, output discarded, and returns
    // its exit code as Stop does (-1 if it is still running after a few seconds).
    static int ExitCodeOf(const std::vector<std::string>& arguments);

private:
    void CollectOutput();

    pid_t _pid = -1;
    int _output = -1;
    std::string _host;
    int _port = 0;
    std::thread _collector;
    mutable std::mutex _mutex;
    std::string _log;
};

}
