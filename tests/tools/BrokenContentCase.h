#pragma once
#include "tools/GameContentCopy.h"

#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <ostream>
#include <stdexcept>
#include <string>

namespace korvel {

// One way to break a copy of the game's content, and what the builder must then say.
struct BrokenContentCase {
    std::string Name;
    std::function<void(const GameContentCopy&)> Change;
    std::string Expected; // a line of the builder's errors holds this
};

inline void PrintTo(const BrokenContentCase& broken, std::ostream* out)
{
    *out << broken.Name;
}

// The case's name as a test name: letters and digits kept, anything else "_".
inline std::string BrokenContentTestName(const testing::TestParamInfo<BrokenContentCase>& info)
{
    std::string name;
    for (char c : info.param.Name)
        name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    return name;
}

// The row of a table whose field has the value.
inline nlohmann::json& Row(nlohmann::json& rows, const std::string& field, const std::string& value)
{
    for (auto& row : rows)
        if (row.value(field, std::string()) == value)
            return row;
    throw std::out_of_range("no row with " + field + " " + value);
}

// Whether one line of the builder's errors holds the expected text.
inline bool HasLineWith(const std::string& errors, const std::string& expected)
{
    std::size_t start = 0;
    while (start < errors.size()) {
        const auto end = errors.find('\n', start);
        if (errors.substr(start, end - start).find(expected) != std::string::npos)
            return true;
        if (end == std::string::npos)
            break;
        start = end + 1;
    }
    return false;
}

}
