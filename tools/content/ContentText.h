#pragma once
#include <string>
#include <vector>

namespace korvel {

// The pieces of a content text joined by the separator ("a:b:c", "x/y"), empty ones kept: a
// text without the separator is one piece, "" is one empty piece.
std::vector<std::string> Split(const std::string& text, char separator);

}
