#pragma once
#include "ui/View.h"

namespace korvel {

// A page with only the way back.
class PlayerChooserView : public View {
public:
    static constexpr const char* NAME = "PlayerChooserView";

    PlayerChooserView(std::string name, UIManager& ui);

protected:
    void WhenShown() override;
};

}
