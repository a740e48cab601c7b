#pragma once
#include "engine/ScriptCommand.h"

#include <istream>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace korvel {

class App;
class AutomationHost;
class Node;

// Runs an automation script against the running game: taps and types through normal hit
// testing, waits on the app's clock (a virtual one headless: "wait 3" is 180 frames of 1/60 s
// at once), checks texts and writes screenshots. Prints each command's answer to `out`.
class ScriptRunner {
public:
    static constexpr int COMPLETED = 0;
    static constexpr int FAILED = 1;
    static constexpr int MALFORMED = 2;

    ScriptRunner(App& app, AutomationHost& host, std::ostream& out);

    // Parses the whole script, then runs it: 0 when it completes (or quits), 1 at the first
    // failed expectation or wait, 2 when it is malformed (nothing runs then).
    int Run(std::istream& script);
    int Run(const std::vector<ScriptCommand>& commands);
    // Runs each line as it arrives, for a driver at the other end of a pipe: a line is read
    // only when the one before has run and its answer has been flushed to `out`. The end of
    // the input ends the run as quit does. A malformed line ends it (2) after the lines
    // before it have run.
    int RunLines(std::istream& lines);

    // The node at a path: its first name through the host (else a child of the canvas), then
    // children by name; "[N]" is a list's item N, scrolled into view. Empty when not there.
    Node* Resolve(std::string_view path);
    // The path of a node from the nearest view, panel or top menu above it (else from the
    // canvas).
    std::string PathOf(const Node& node) const;
    // The active nodes under a node, one a line, indented by depth.
    static std::string Tree(const Node& root);

private:
    enum class Outcome { Next, Failed, Quit };
    // Runs one command; Quit also when the app was asked to quit meanwhile.
    Outcome RunCommand(const ScriptCommand& command);
    Outcome Execute(const ScriptCommand& command);
    int Malformed(const std::string& error);
    Outcome Fail(const ScriptCommand& command, const std::string& why);

    App& _app;
    AutomationHost& _host;
    std::ostream& _out;
};

}
