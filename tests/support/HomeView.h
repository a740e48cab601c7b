#pragma once
#include "ui/UIManager.h"
#include "ui/View.h"

#include <string>

namespace korvel {

// The view a screen test opens its screens from (the main menu's place); it shows nothing.
class HomeView : public View {
public:
    static constexpr const char* NAME = "HomeView";
    HomeView(std::string name, UIManager& ui) : View(std::move(name), ui, {}) { }
};

}
