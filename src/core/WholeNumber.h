#pragma once
#include <string_view>

namespace korvel {

// Reads a whole number from content or settings text ("12500", " 57"): leading spaces are
// skipped, reading stops at the first character that is not a digit, and a text without a
// number reads as 0.
int ReadWholeNumber(std::string_view text);

}
