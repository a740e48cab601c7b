#pragma once
#include "engine/Node.h"
#include "core/Subscription.h"
#include "ui/UIAnimator.h"

namespace korvel {

class UIManager;

// The common life of every screen (a view or a panel): shown, animated in, taking touches;
// hidden, animated out, inactive. The screen is the node named after its class; its parts
// are its children.
//
// A screen hooks into three moments: when it is shown (every time it becomes active, before
// its in-animation), the first time it is shown (once, right after that), and when it is
// hidden (once inactive, after its out-animation). The bindings it makes when shown go into
// Bindings(), which is cleared when it is hidden.
//
// A screen shown with values declares its own Show taking them, stores them and calls the
// base Show(); UIManager's ShowView and ShowPanel call it with the values they are given, so a
// screen without such a Show does not compile when shown with them.
class UiElementController : public Node {
public:
    UiElementController(std::string name, UIManager& ui, UIAnimator::Setup animation);

    // Builds the animator's sequences and applies its resting values.
    virtual void Initialize();
    // Logs "<name> is showing!", makes the screen active and plays its in-animation. A screen
    // still fading out is hidden at once first, so it never holds two sets of bindings.
    virtual void Show();
    // Logs "<name> is hidding!", stops touches and plays the out-animation.
    virtual void Hide();
    // The in-animation has ended: logs "<name> is shown!" and takes touches again.
    virtual void OnShown();
    // The out-animation has ended: logs "<name> is hidden!" and makes the screen inactive.
    virtual void OnHidden();

    // Between Hide and OnHidden.
    bool Hiding() const { return _hiding; }

protected:
    virtual void WhenShown() { }
    virtual void WhenFirstShown() { }
    virtual void WhenHidden() { }
    SubscriptionSet& Bindings() { return _bindings; }

    UIManager& _ui;

private:
    UIAnimator _animator;
    SubscriptionSet _bindings;
    bool _shownOnce = false;
    bool _hiding = false;
};

}
