/*
 * Reads the quick reveal setting and cuts a running walkout short by completing the tweens on the
 * card's and the screen's parts, then stopping the particle emitters.
 */
#include "packs/QuickReveal.h"

#include "data/SettingsKeys.h"
#include "engine/Image.h"
#include "engine/ParticleEmitter.h"
#include "engine/RichText.h"
#include "engine/Tweener.h"
#include "ui/PlayerController.h"

#include <vector>

namespace korvel {

namespace {
// A hand-over's completion starts the next fades; a few rounds complete every stage.
constexpr int MOST_ROUNDS = 4;
}

bool QuickReveal::On() const
{
    return Get(_settings, SettingsKeys::QUICK_REVEAL);
}

void QuickReveal::JumpToEnd(PlayerController& card, const Walkout::Elements& screen, Tweener& tweens)
{
    std::vector<const Node*> parts { &screen.NationGroup, &screen.PositionGroup, &screen.ClubGroup, &card.CardGroup() };
    // A part the card does not have is left out, so the list holds no null.
    for (const char* name : { "nation", "position", "club", "rating", "face", "rest" })
        if (const Node* part = card.Find(name))
            parts.push_back(part);
    // A round that finds nothing moving ends the loop early; the cap stops it even if completions
    // keep starting new tweens.
    for (int round = 0; round < MOST_ROUNDS; ++round) {
        bool moving = false;
        for (const Node* part : parts) {
            if (!tweens.IsTweening(*part))
                continue;
            moving = true;
            tweens.Kill(*part, true);
        }
        if (!moving)
            break;
    }
    for (ParticleEmitter* particles : screen.Particles)
        if (particles)
            particles->Stop();
}

}
