#pragma once
#include <optional>
#include <string>
#include <sys/types.h>
#include <vector>

namespace korvel {

// The game program, headless, driven through pipes as an outside driver drives it: started
// with "--headless --script -" and the test's arguments, it runs each line the test sends and
// the test reads its answer before it sends the next. What the game logs goes to its --log
// file, if the test gives one.
class GameProcess {
public:
    // Throws std::runtime_error if the program cannot be started.
    explicit GameProcess(const std::vector<std::string>& arguments);
    // Kills the game if the test has not waited for its end.
    ~GameProcess();
    GameProcess(const GameProcess&) = delete;
    GameProcess& operator=(const GameProcess&) = delete;

    // Sends one script line (the line end is added); false if the game no longer reads.
    bool Send(const std::string& line);
    // The next line the game printed, without its line end; empty if none came within
    // `seconds` or the game's output has ended.
    std::optional<std::string> ReadLine(double seconds = 30.0);
    // Ends the game's input, as a driver that has nothing more to send.
    void CloseInput();
    // Waits for the game to end and returns its exit code (-1 if it did not end within
    // `seconds` and was killed, or a signal ended it).
    int Wait(double seconds = 30.0);

private:
    pid_t _pid = -1;
    int _input = -1;
    int _output = -1;
    std::string _received;
};

}
