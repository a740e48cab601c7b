#pragma once
#include "ui/Panel.h"

#include <string>

namespace korvel {

class RichText;

// The one-line message every screen shows the player ("No internet connection!"). It opens
// over any other panel.
class WarningPanel : public Panel {
public:
    static constexpr const char* NAME = "WarningPanel";

    WarningPanel(std::string name, UIManager& ui);

    // Logs the message, keeps it and shows the panel.
    void Show(const std::string& message);

protected:
    void WhenShown() override;
    void WhenHidden() override;

private:
    std::string _message;
    RichText& _messageText;
};

}
