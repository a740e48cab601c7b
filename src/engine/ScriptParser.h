#pragma once
#include "engine/ScriptCommand.h"

#include <istream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace korvel {

// Reads an automation script: one command a line, arguments separated by spaces, the last
// argument taking the rest of the line (so it may contain spaces). A "#" at the start of a
// word starts a comment, so texts like "<color=#FF0000>" stay whole. Parse reads the whole
// script, so that a malformed line stops it before its first command; ParseLine serves a
// script whose lines are run as they arrive.
class ScriptParser {
public:
    struct Result {
        std::vector<ScriptCommand> Commands;
        // Empty when the script is well formed; else "line N: what is wrong".
        std::optional<std::string> Error;
    };

    // One line on its own: a command, or nothing for a blank line or a comment.
    struct Line {
        std::optional<ScriptCommand> Command;
        // Empty when the line is well formed; else "line N: what is wrong".
        std::optional<std::string> Error;
    };

    static Result Parse(std::istream& script);
    // Reads line `number` of a script.
    static Line ParseLine(std::string_view line, int number);
    // Whether a path's parts are names or item indexes "[N]".
    static bool ValidPath(std::string_view path);
};

}
