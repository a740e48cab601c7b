/*
 * Ties a view's showing and hiding to the UI manager: the banner rule is applied before the base
 * class starts showing, and the top menu becomes interactive once the view is shown and stops
 * being so as it hides.
 */
#include "ui/View.h"

#include "engine/Button.h"
#include "ui/UIManager.h"

namespace korvel {

// Only setup.Animation is moved out, so the banner flag can still be read from setup afterwards.
View::View(std::string name, UIManager& ui, Setup setup)
    : UiElementController(std::move(name), ui, std::move(setup.Animation)), _smartAdIsInScene(setup.SmartAdIsInScene)
{
}

UIAnimator::Setup View::FadeInAnimation()
{
    UIAnimator::Setup setup;
    setup.AnimationIn = { UIAnimator::Animation { AnimationVersions::Fade, 1.0f, 0.2f } };
    setup.InitalAlpha = 0.0f;
    return setup;
}

void View::ApplySizeRule()
{
    _ui.ApplySizeRule(*this, _smartAdIsInScene);
}

void View::Initialize()
{
    UiElementController::Initialize();
    ApplySizeRule();
}

void View::Show()
{
    _ui.ApplyBannerRule(*this);
    UiElementController::Show();
}

void View::Hide()
{
    UiElementController::Hide();
    _ui.SetTopMenuInteractibility(false);
}

void View::OnShown()
{
    UiElementController::OnShown();
    _ui.SetTopMenuInteractibility(true);
}

void View::BindTopMenu(Button& button, std::function<void()> handler)
{
    Bindings() += button.Clicked.Subscribe([this, handler = std::move(handler)] {
        if (_ui.CurrentView() == this)
            handler();
    });
}

}
