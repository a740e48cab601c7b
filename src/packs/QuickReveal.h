#pragma once
#include "ui/Walkout.h"

namespace korvel {

class PlayerController;
class SettingsStore;
class Tweener;

// The player's quick reveal (a setting, off by default). On, a tap during a walkout jumps to its
// end and a card below the full walkout shows at once; off, the walkout always plays out. Only
// what is shown changes: the cards are saved by the tap on the pack either way.
class QuickReveal {
public:
    explicit QuickReveal(const SettingsStore& settings) : _settings(settings) { }

    bool On() const;
    // Whether a card of this rating skips its walkout.
    bool SkipsWalkout(int rating) const { return On() && rating < Walkout::FULL_RATING; }

    // Brings the card's running walkout to its end at once: every fade of the card and of the
    // screen's large copies jumps to where it ends, completions included, so the walkout
    // finishes as it would have (the whole card shown, its touches back). The effects stop
    // emitting.
    static void JumpToEnd(PlayerController& card, const Walkout::Elements& screen, Tweener& tweens);

private:
    const SettingsStore& _settings;
};

}
