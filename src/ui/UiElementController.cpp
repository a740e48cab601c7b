#include "ui/UiElementController.h"

#include "core/Log.h"
#include "ui/UIManager.h"

namespace korvel {

UiElementController::UiElementController(std::string name, UIManager& ui, UIAnimator::Setup animation)
    : Node(std::move(name)), _ui(ui), _animator(ui.Tweens(), std::move(animation))
{
    Stretch();
}

void UiElementController::Initialize()
{
    _animator.onShown = [this] { OnShown(); };
    _animator.onHidden = [this] { OnHidden(); };
    _animator.Initialize(*this);
}

void UiElementController::Show()
{
    // Shown again while still fading out: the hide ends here, so its when-hidden step runs and
    // its bindings go before the new ones are made. The in-animation then stops the fade.
    if (_hiding)
        OnHidden();
    Log::Line(Name() + " is showing!");
    SetActive(true);
    WhenShown();
    if (!_shownOnce) {
        _shownOnce = true;
        WhenFirstShown();
    }
    _animator.ShowSequenceIn();
}

void UiElementController::Hide()
{
    Log::Line(Name() + " is hidding!");
    _hiding = true;
    SetTakesTouches(false);
    _animator.ShowSequenceOut();
}

void UiElementController::OnShown()
{
    Log::Line(Name() + " is shown!");
    SetTakesTouches(true);
}

void UiElementController::OnHidden()
{
    Log::Line(Name() + " is hidden!");
    _hiding = false;
    SetActive(false);
    WhenHidden();
    _bindings.Clear();
}

}
