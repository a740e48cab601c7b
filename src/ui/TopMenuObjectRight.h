#pragma once
#include "ui/TopMenuObjectBase.h"

#include <string>

namespace korvel {

class Button;
class Image;

// The right object of the top menu: one round button whose icon the view chooses.
class TopMenuObjectRight : public TopMenuObjectBase {
public:
    explicit TopMenuObjectRight(std::string name);

    Button& GetButton() { return _button; }
    // The icon's picture key ("UI/settings").
    void SetIcon(std::string key);

private:
    Button& _button;
    Image& _icon;
};

}
