#pragma once
#include <string_view>

namespace korvel {

// Content ids become file names under the package; only plain names may do so.
class PlainName {
public:
    // True for a non-empty name without path separators, "..", control characters or a
    // leading dot, so that it names a file inside its folder and nothing else.
    static bool IsPlain(std::string_view name);
};

}
