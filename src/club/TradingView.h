#pragma once
#include "ui/View.h"

namespace korvel {

// The transfer market's hub: registered with the other screens, it binds nothing but the
// back button. The main menu opens the buy and sell lists directly.
class TradingView : public View {
public:
    static constexpr const char* NAME = "TradingView";
    static constexpr const char* TITLE = "TRANSFER MARKET";

    TradingView(std::string name, UIManager& ui);

protected:
    void WhenShown() override;
};

}
