#pragma once
#include "ui/TopMenuObjectBase.h"

namespace korvel {

class Button;

// The left object of the top menu: the back button. Each view binds what it does.
class TopMenuObjectLeft : public TopMenuObjectBase {
public:
    explicit TopMenuObjectLeft(std::string name);

    Button& GetButton() { return _button; }

private:
    Button& _button;
};

}
