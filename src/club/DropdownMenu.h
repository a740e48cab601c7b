#pragma once
#include "engine/Vec2.h"

#include <algorithm>
#include <cstddef>
#include <vector>

namespace korvel {

// The dropdown's rules: which of all its buttons a screen's list shows, and the menu's size.
class DropdownMenu {
public:
    static constexpr float WIDTH = 500.0f;
    static constexpr float BUTTON_HEIGHT = 120.0f;

    // For each of `allButtons`, in that order, whether it is in the screen's `given` list.
    template <typename Button>
    static std::vector<bool> Shown(const std::vector<Button*>& allButtons, const std::vector<Button*>& given)
    {
        std::vector<bool> shown;
        shown.reserve(allButtons.size());
        for (Button* button : allButtons)
            shown.push_back(std::find(given.begin(), given.end(), button) != given.end());
        return shown;
    }

    // 500 wide, 120 high per shown button.
    static Vec2 Size(std::size_t shownButtons) { return { WIDTH, BUTTON_HEIGHT * static_cast<float>(shownButtons) }; }
};

}
