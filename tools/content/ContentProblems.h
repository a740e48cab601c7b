#pragma once
#include <stdexcept>
#include <string>
#include <vector>

namespace korvel {

// Thrown when content is refused; one line per problem, each naming the source and the row.
class ContentRefused : public std::runtime_error {
public:
    explicit ContentRefused(std::vector<std::string> problems);
    const std::vector<std::string>& Problems() const { return _problems; }

private:
    std::vector<std::string> _problems;
};

// Collects the problems of a check, so that one run reports all of them.
class ContentProblems {
public:
    // where: the source and row (ContentTable::RowLabel), what: the fault.
    void Add(const std::string& where, const std::string& what);
    bool Empty() const { return _lines.empty(); }
    void Append(const ContentProblems& other);
    // Throws ContentRefused when there is any problem.
    void RefuseIfAny() const;

private:
    std::vector<std::string> _lines;
};

}
