#pragma once
#include <chrono>
#include <condition_variable>
#include <csignal>
#include <mutex>
#include <string>
#include <sys/types.h>
#include <thread>
#include <vector>

namespace korvel {

// The real korvel23-rooms-server, started by a test on 127.0.0.1 with a free port and stopped
// when the test is done. Its log is collected, so the pipe never fills up.
class RoomsServerProcess {
public:
    // Starts the program with "--host 127.0.0.1 --port 0" and `arguments` (test limits such as
    // --heartbeat-timeout-ms) and waits for its "listening on" line. Throws std::runtime_error
    // if the line does not come.
    explicit RoomsServerProcess(const std::vector<std::string>& arguments = {});
    // Stops the server if the test has not.
    ~RoomsServerProcess();
    RoomsServerProcess(const RoomsServerProcess&) = delete;
    RoomsServerProcess& operator=(const RoomsServerProcess&) = delete;

    int Port() const { return _port; }
    pid_t Pid() const { return _pid; }
    // "127.0.0.1:PORT", the rooms server address the game is given.
    std::string Address() const;

    // Sends `signal` without waiting: SIGSTOP freezes the server, as a host that stopped
    // answering.
    void Signal(int signal);
    // Whether the program is still running.
    bool Running();
    // Sends `signal`, waits for the program to end and returns its exit code (128 + the signal
    // if a signal ended it, -1 if it did not end within a few seconds and had to be killed).
    int Stop(int signal = SIGTERM);
    // What the server logged after its first line.
    std::string Output() const;
    // Waits until the log holds `text`; false if it did not within `most`.
    bool WaitForLog(const std::string& text, std::chrono::milliseconds most = std::chrono::seconds(5)) const;

private:
    void CollectOutput();

    pid_t _pid = -1;
    int _output = -1;
    int _port = 0;
    std::thread _collector;
    mutable std::mutex _mutex;
    mutable std::condition_variable _logged;
    std::string _log;
};

}
