#pragma once
#include <string>
#include <string_view>

namespace korvel {

// A formation slot as the content writes it, "x:y:code": its place on the pitch drawing and
// its position code.
struct SlotText {
    float X = 0;
    float Y = 0;
    std::string Position;
};

// Reads a formation slot "x:y:code". Throws std::invalid_argument when the text is not of
// that form (x and y decimal numbers, code not empty).
SlotText ParseSlotText(std::string_view text);

}
