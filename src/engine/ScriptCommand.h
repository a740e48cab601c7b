#pragma once
#include <string>

namespace korvel {

// One line of an automation script.
struct ScriptCommand {
    enum class Kind { Tap, Type, KeyBack, Wait, WaitFor, Text, Expect, View, Tree, Shot, Quit };

    Kind What = Kind::Quit;
    int Line = 0;
    std::string Path;
    // The text to type or expect, or the screenshot file.
    std::string Argument;
    double Seconds = 0.0;
};

}
