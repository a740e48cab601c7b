/*
 * Builds a round icon button that fills the object and keeps a reference to its icon, so the
 * picture can be swapped later.
 */
#include "ui/TopMenuObjectRight.h"

#include "ui/ScreenParts.h"
#include "ui/UiLook.h"

namespace korvel {

TopMenuObjectRight::TopMenuObjectRight(std::string name)
    : TopMenuObjectBase(std::move(name)),
      _button(AddRoundIconButton(*this, "Button", "UI/settings", { 0, 0, 130, 130 }, UiLook::TEXT)),
      _icon(*_button.FindAs<Image>("icon"))
{
    _button.Stretch();
}

void TopMenuObjectRight::SetIcon(std::string key)
{
    _icon.SetKey(std::move(key));
}

}
