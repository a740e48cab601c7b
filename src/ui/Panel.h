#pragma once
#include "ui/UiElementController.h"

namespace korvel {

// A modal box opened over the current view; the view beneath takes no touches while it is
// open. A full-screen panel is sized like a view, the others keep their own layout.
class Panel : public UiElementController {
public:
    // The screen data of a panel.
    struct Setup {
        UIAnimator::Setup Animation;
        bool IsFullScreen = false;
        // The banner's room is kept free (full-screen panels only).
        bool SmartAdIsInScene = false;
    };

    Panel(std::string name, UIManager& ui, Setup setup);

    // The animation of the game's pop-up panels: a quick fade and grow in, a fade out.
    static UIAnimator::Setup PopUpAnimation();

    // Fits a full-screen panel to the safe area; other panels keep their layout.
    void ApplySizeRule();

    void Initialize() override;
    void Show() override;
    void OnHidden() override;

private:
    bool _isFullScreen;
    bool _smartAdIsInScene;
};

}
