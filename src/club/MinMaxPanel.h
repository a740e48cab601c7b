#pragma once
#include "club/MinMaxRange.h"
#include "core/Event.h"
#include "ui/Panel.h"

namespace korvel {

class Button;
class TextInput;

// The rating range of the sell list: two number fields, held within 75 to 99 with the
// minimum never above the maximum as each field's editing ends. Confirming closes the panel
// and passes the range on; the close button and the background close it without passing
// anything. The range is kept between shows.
class MinMaxPanel : public Panel {
public:
    static constexpr const char* NAME = "MinMaxPanel";
    static constexpr int MAX_DIGITS = 3;

    MinMaxPanel(std::string name, UIManager& ui);

    // Raised with (minimum, maximum) when the range is confirmed, once the panel has closed.
    Event<int, int> RangeConfirmed;

protected:
    void WhenShown() override;
    void WhenHidden() override;

private:
    void ShowRange();
    void Confirm();

    MinMaxRange _range;
    TextInput& _minInput;
    TextInput& _maxInput;
    Button& _confirmButton;
};

}
