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
// word starts a comment, so texts like "<color=#FF0000>" stay whole. The whole script is read
// before anything runs, so a malformed line stops it before its first command.
class ScriptParser {
public:
    struct Result {
        std::vector<ScriptCommand> Commands;
        // Empty when the script is well formed; else "line N: what is wrong".
        std::optional<std::string> Error;
    };

    static Result Parse(std::istream& script);
    // Whether a path's parts are names or item indexes "[N]".
    static bool ValidPath(std::string_view path);
};

}
