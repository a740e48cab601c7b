/*
 * Turns a card's quality and rating into a light colour and a walkout kind, from which the stage's
 * darkness and brightness follow.
 */
#include "packs/RevealLight.h"
#include "data/PlayerQuality.h"
#include "ui/UiLook.h"

namespace korvel {

RevealLight RevealLight::For(const PlayerQuality* quality, int rating)
{
    // No quality counts as a SortQuality of 0, so the rating still has its say in the kind.
    RevealLight light { UiLook::GOLD, Walkout::KindFor(rating, quality ? quality->SortQuality : 0) };
    // The accent's own alpha is dropped: the light's colour is fully opaque.
    if (quality)
        if (const auto accent = Color::FromHtml(quality->LinesColor))
            light.Colour = accent->WithAlpha(1.0f);
    return light;
}

float RevealLight::Shade() const
{
    switch (Moment) {
    case Walkout::Kind::Full:
        return 0.85f;
    case Walkout::Kind::TwoEffects:
        return 0.7f;
    case Walkout::Kind::Plain:
        break;
    }
    return 0.45f;
}

float RevealLight::Brightness() const
{
    switch (Moment) {
    case Walkout::Kind::Full:
        return 1.0f;
    case Walkout::Kind::TwoEffects:
        return 0.8f;
    case Walkout::Kind::Plain:
        break;
    }
    return 0.5f;
}

}
