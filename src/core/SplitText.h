#pragma once
#include <string>
#include <vector>

namespace korvel {

// The parts of a text between separators, empty parts kept: "a//b" -> "a", "", "b"; an empty
// text is one empty part.
std::vector<std::string> SplitText(const std::string& text, char separator);

}
