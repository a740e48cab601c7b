/*
 * Gathers faults as lines of the form "where: what" and turns them into one exception whose
 * message is those lines, joined by newlines.
 */
#include "ContentProblems.h"

namespace korvel {

namespace {
std::string Join(const std::vector<std::string>& lines)
{
    std::string text;
    for (const auto& line : lines)
        text += (text.empty() ? "" : "\n") + line;
    return text;
}
}

// The base class is constructed first, so Join reads the lines before they are moved into
// _problems.
ContentRefused::ContentRefused(std::vector<std::string> problems)
    : std::runtime_error(Join(problems)), _problems(std::move(problems))
{
}

void ContentProblems::Add(const std::string& where, const std::string& what)
{
    _lines.push_back(where + ": " + what);
}

void ContentProblems::Append(const ContentProblems& other)
{
    _lines.insert(_lines.end(), other._lines.begin(), other._lines.end());
}

void ContentProblems::RefuseIfAny() const
{
    if (!_lines.empty())
        throw ContentRefused(_lines);
}

}
