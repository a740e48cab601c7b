#pragma once
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace korvel {

class FontLibrary;

// A paragraph cut into items that one font of a family's chain draws in one direction and
// one script, so that every character is drawn by a font that has it (an emoji by the colour
// emoji font), right-to-left text is shaped as such and each script with its own rules.
// Characters (grapheme clusters) are never split between items.
class TextItems {
public:
    struct Item {
        std::size_t Begin = 0;
        std::size_t End = 0;
        // The font's slot in the chain (0: the family's own).
        int Slot = 0;
        // The bidirectional embedding level: odd is right to left.
        int Level = 0;
        // ISO 15924 ("Latn", "Arab", "Hani"); "Zyyy" for common characters alone.
        std::string Script;
        bool RightToLeft() const { return (Level & 1) != 0; }
    };

    // The items of one paragraph (no line breaks in it), in reading (logical) order.
    static std::vector<Item> Split(std::string_view paragraph, std::string_view family, FontLibrary& fonts);
    // The order in which pieces of a line with these levels appear from left to right:
    // indices into `levels`.
    static std::vector<int> VisualOrder(const std::vector<int>& levels);
};

}
