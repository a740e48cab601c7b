#pragma once
#include "ui/View.h"

namespace korvel {

class Button;

// The minigames' menu: one tile opens higher or lower, the other guess the card.
class MinigamesView : public View {
public:
    static constexpr const char* NAME = "MinigamesView";
    static constexpr const char* TITLE = "Minigames";

    MinigamesView(std::string name, UIManager& ui);

protected:
    void WhenShown() override;

private:
    Button& _higherOrLowerButton;
    Button& _guessCardButton;
};

}
