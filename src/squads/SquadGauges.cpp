/*
 * Animates two gauges from squad values rounded to whole numbers, remembering the number each one
 * shows so that the next count starts from there.
 */
#include "squads/SquadGauges.h"

#include "engine/Image.h"
#include "engine/RichText.h"
#include "engine/Tweener.h"
#include "ui/TopMenuObjectMiddle.h"
#include "ui/UIManager.h"

#include <cmath>
#include <string>

namespace korvel {

namespace {
constexpr float GAUGE_MAXIMUM = 100.0f;

void ShowGauge(UIManager& ui, RichText& value, Image& ring, int& shown, int target)
{
    value.SetActive(true);
    ring.SetActive(true);
    ring.SetTint(ui.GetSliderColor(static_cast<float>(target), GAUGE_MAXIMUM));
    Tweener& tweens = ui.Tweens();
    // Tweens left from an earlier call are stopped first, or they would go on writing towards the
    // old target.
    tweens.Kill(value);
    tweens.Kill(ring);
    // The number counts to its new value while the ring fills to it.
    tweens.Fill(ring, static_cast<float>(target) / GAUGE_MAXIMUM, SquadGauges::SECONDS);
    if (shown == target) {
        value.SetText(std::to_string(target));
        return;
    }
    // Each step is stored in shown, so a count from 0 to 80 stopped at 40 goes on from 40.
    tweens.Counter(
        shown, target, SquadGauges::SECONDS,
        [&value, &shown](int counted) {
            shown = counted;
            value.SetText(std::to_string(counted));
        },
        &value);
}
}

void SquadGauges::Show(TopMenuObjectMiddle& middle, float chemistry, float rating)
{
    ShowGauge(_ui, middle.RatingValue(), middle.RatingImage(), _shownRating, static_cast<int>(std::lround(rating)));
    ShowGauge(_ui, middle.ChemistryValue(), middle.ChemistryImage(), _shownChemistry, static_cast<int>(std::lround(chemistry)));
}

}
