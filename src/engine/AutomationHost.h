#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace korvel {

class Node;

// What the automation script asks of the game's screens: which view and panels are up, and
// where a path starts (a view, a panel or the top menu, by name).
class AutomationHost {
public:
    virtual ~AutomationHost() = default;

    virtual std::string CurrentViewName() const = 0;
    // The open panels, bottom to top.
    virtual std::vector<std::string> OpenPanelNames() const = 0;
    // The node a path's first name stands for; empty when there is none.
    virtual Node* ResolveRoot(std::string_view name) const = 0;
};

}
