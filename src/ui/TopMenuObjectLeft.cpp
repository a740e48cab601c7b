/*
 * Fills the left menu object with a round icon button that covers it.
 */
#include "ui/TopMenuObjectLeft.h"

#include "ui/ScreenParts.h"
#include "ui/UiLook.h"

namespace korvel {

TopMenuObjectLeft::TopMenuObjectLeft(std::string name)
    : TopMenuObjectBase(std::move(name)),
      _button(AddRoundIconButton(*this, "Button", "UI/back", { 0, 0, 130, 130 }, UiLook::TEXT))
{
    // The rectangle above has already fixed the corner radius and icon inset for 130 units; from
    // here the button follows this node's size.
    _button.Stretch();
}

}
