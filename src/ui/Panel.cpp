/*
 * Runs a panel over the current view: it is sized once its elements are initialised, takes the
 * view's touches when shown and gives them back once hidden.
 */
#include "ui/Panel.h"

#include "ui/UIManager.h"

namespace korvel {

Panel::Panel(std::string name, UIManager& ui, Setup setup)
    : UiElementController(std::move(name), ui, std::move(setup.Animation)),
      _isFullScreen(setup.IsFullScreen),
      _smartAdIsInScene(setup.SmartAdIsInScene)
{
}

UIAnimator::Setup Panel::PopUpAnimation()
{
    using A = UIAnimator::Animation;
    UIAnimator::Setup setup;
    setup.AnimationIn = { A { AnimationVersions::Fade, 1.0f, 0.15f }, A { AnimationVersions::Scale, 1.0f, 0.15f } };
    // No scale entry here, so closing leaves the size alone; opening grows the box from 0.92 to
    // 1.0 in 0.15 seconds.
    setup.AnimationOut = { A { AnimationVersions::Fade, 0.0f, 0.12f } };
    setup.InitalAlpha = 0.0f;
    setup.InitalScale = 0.92f;
    return setup;
}

void Panel::ApplySizeRule()
{
    if (_isFullScreen)
        _ui.ApplySizeRule(*this, _smartAdIsInScene);
}

void Panel::Initialize()
{
    UiElementController::Initialize();
    ApplySizeRule();
}

void Panel::Show()
{
    // The panel opened last is drawn over the others.
    BringToFront();
    UiElementController::Show();
    _ui.SetCurrentViewClickable(false);
}

void Panel::OnHidden()
{
    UiElementController::OnHidden();
    _ui.SetCurrentViewClickable(true);
}

}
