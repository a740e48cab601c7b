#pragma once
#include <string>

namespace korvel {

// The "0,0" pattern: at least two digits, thousands grouped with ",". 5 -> "05", 2500 -> "2,500".
std::string FormatGrouped(long long value);

// Whole numbers above 9 in the "0,0" pattern, smaller ones plainly (7 -> "7", 12500 -> "12,500").
std::string GetFormatedInt(long long value);

}
