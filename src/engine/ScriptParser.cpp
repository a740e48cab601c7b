/*
 * Turns script text into ScriptCommand values without running anything. ParseLine cuts off the
 * comment, takes the first word as the command name and checks the rest by that command's own
 * rules. Parse feeds it line after line and gives up at the first error. Inside, the pieces are
 * views into the caller's line, and only what ends up in the command is copied.
 */
#include "engine/ScriptParser.h"

#include <cctype>
#include <charconv>
#include <cmath>

namespace korvel {

namespace {
std::string_view Trim(std::string_view text)
{
    // The cast to unsigned char is needed because isspace is undefined for negative values, which
    // bytes of UTF-8 text can be. Trimming also removes the carriage return that getline leaves on
    // lines with Windows endings.
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front())))
        text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back())))
        text.remove_suffix(1);
    return text;
}

std::string_view StripComment(std::string_view line)
{
    for (std::size_t i = 0; i < line.size(); ++i)
        if (line[i] == '#' && (i == 0 || std::isspace(static_cast<unsigned char>(line[i - 1]))))
            return line.substr(0, i);
    return line;
}

// Splits off the first word; the rest keeps its inner spaces.
std::string_view NextWord(std::string_view& text)
{
    text = Trim(text);
    std::size_t end = 0;
    while (end < text.size() && !std::isspace(static_cast<unsigned char>(text[end])))
        ++end;
    const auto word = text.substr(0, end);
    text = Trim(text.substr(end));
    return word;
}

std::optional<double> Seconds(std::string_view text)
{
    double value = 0.0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text has to be a number, so "1.5s" and an empty text are refused. from_chars also
    // accepts "inf" and "nan", which the finite check turns away.
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value) || value < 0.0)
        return std::nullopt;
    return value;
}
}

// Walks the parts between slashes. An empty part makes the path invalid, so "/a", "a//b" and "a/"
// all fail. A part that begins with "[" has to be an index: "[12]" passes, "[]" and "[x]" do not.
bool ScriptParser::ValidPath(std::string_view path)
{
    if (path.empty())
        return false;
    while (true) {
        const auto slash = path.find('/');
        const auto part = path.substr(0, slash);
        if (part.empty())
            return false;
        if (part.front() == '[') {
            if (part.size() < 3 || part.back() != ']')
                return false;
            for (char c : part.substr(1, part.size() - 2))
                if (!std::isdigit(static_cast<unsigned char>(c)))
                    return false;
        }
        if (slash == std::string_view::npos)
            return true;
        path = path.substr(slash + 1);
    }
}

ScriptParser::Line ScriptParser::ParseLine(std::string_view raw, int number)
{
    Line result;
    std::string_view line = Trim(StripComment(raw));
    // A blank or comment line returns with neither a command nor an error, which callers have to
    // treat as nothing to do.
    if (line.empty())
        return result;
    // The command is stored in the result only at the very end, so a failed line carries an error
    // and no command.
    auto fail = [&](const std::string& what) {
        result.Error = "line " + std::to_string(number) + ": " + what;
        return result;
    };
    const std::string name(NextWord(line));
    const std::string_view rest = line;
    ScriptCommand command;
    command.Line = number;
    using Kind = ScriptCommand::Kind;

    auto needPath = [&](std::string_view path) {
        command.Path = std::string(path);
        return ValidPath(path);
    };

    if (name == "tap" || name == "text") {
        command.What = name == "tap" ? Kind::Tap : Kind::Text;
        // The path takes the whole rest of the line, so names with spaces work here. For type and
        // expect the path ends at the first space, because a text follows.
        if (!needPath(rest))
            return fail(name + " needs a path");
    } else if (name == "type" || name == "expect") {
        command.What = name == "type" ? Kind::Type : Kind::Expect;
        std::string_view arguments = rest;
        const auto path = NextWord(arguments);
        if (!needPath(path))
            return fail(name + " needs a path");
        command.Argument = std::string(arguments);
        // Expect may have an empty text, which checks that a node's text is empty; typing nothing
        // is refused.
        if (command.What == Kind::Type && command.Argument.empty())
            return fail("type needs a text");
    } else if (name == "key") {
        if (rest != "back")
            return fail("unknown key \"" + std::string(rest) + "\" (only back)");
        command.What = Kind::KeyBack;
    } else if (name == "wait") {
        const auto seconds = Seconds(rest);
        if (!seconds)
            return fail("wait needs seconds");
        command.What = Kind::Wait;
        command.Seconds = *seconds;
    } else if (name == "waitfor") {
        command.What = Kind::WaitFor;
        command.Seconds = 30.0;
        std::string_view path = rest;
        // The last word is the time limit if it reads as seconds, else part of the path. "waitfor
        // Menu/Play Button 5" waits 5 seconds for "Menu/Play Button", and without the 5 it waits
        // 30. A name ending in a number needs the limit written out: "waitfor Level 2" waits 2
        // seconds for "Level".
        const auto lastSpace = rest.find_last_of(" \t");
        if (lastSpace != std::string_view::npos) {
            if (const auto seconds = Seconds(rest.substr(lastSpace + 1))) {
                command.Seconds = *seconds;
                path = Trim(rest.substr(0, lastSpace));
            }
        }
        if (!needPath(path))
            return fail("waitfor needs a path");
    } else if (name == "view" || name == "quit") {
        if (!rest.empty())
            return fail(name + " takes no argument");
        command.What = name == "view" ? Kind::View : Kind::Quit;
    } else if (name == "tree") {
        command.What = Kind::Tree;
        if (!rest.empty() && !needPath(rest))
            return fail("tree takes a path");
    } else if (name == "shot") {
        command.What = Kind::Shot;
        command.Argument = std::string(rest);
        // Five characters are the least that leave a name before ".png".
        if (command.Argument.size() < 5 || !command.Argument.ends_with(".png"))
            return fail("shot needs a file name ending in .png");
    } else {
        return fail("unknown command \"" + name + "\"");
    }
    result.Command = std::move(command);
    return result;
}

ScriptParser::Result ScriptParser::Parse(std::istream& script)
{
    Result result;
    std::string raw;
    int number = 0;
    while (std::getline(script, raw)) {
        Line line = ParseLine(raw, ++number);
        if (line.Error) {
            result.Error = std::move(line.Error);
            // Commands read before the bad line are dropped, so a caller cannot run half a script.
            result.Commands.clear();
            return result;
        }
        if (line.Command)
            result.Commands.push_back(std::move(*line.Command));
    }
    return result;
}

}
