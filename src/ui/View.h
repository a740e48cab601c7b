#pragma once
#include "ui/UiElementController.h"

#include <functional>

namespace korvel {

class Button;
class TopMenuObjectLeft;
class TopMenuObjectMiddle;
class TopMenuObjectRight;

// A full-screen page. It fills the safe area (above the advertising banner when it shows
// one), names the top-menu objects it uses and binds their buttons while it is on screen.
class View : public UiElementController {
public:
    // The screen data of a view.
    struct Setup {
        UIAnimator::Setup Animation;
        // The advertising banner is shown at the bottom while the view is on screen.
        bool SmartAdIsInScene = false;
    };

    View(std::string name, UIManager& ui, Setup setup);

    // The animation of the game's views: a short fade in.
    static UIAnimator::Setup FadeInAnimation();

    // The top-menu objects this view uses (empty when it uses none of that kind).
    TopMenuObjectLeft* LeftButton = nullptr;
    TopMenuObjectMiddle* MiddleButton = nullptr;
    TopMenuObjectRight* RightButton = nullptr;

    bool SmartAdIsInScene() const { return _smartAdIsInScene; }
    // Fits the view to the safe area, above the banner when it shows one.
    void ApplySizeRule();

    void Initialize() override;
    void Show() override;
    void Hide() override;
    void OnShown() override;

protected:
    // Binds a top-menu button to this view until it is hidden. The handler runs only while
    // this view is the current one, so a view still animating out never answers a tap meant
    // for the view that replaced it.
    void BindTopMenu(Button& button, std::function<void()> handler);

private:
    bool _smartAdIsInScene;
};

}
