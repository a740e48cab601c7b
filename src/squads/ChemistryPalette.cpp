/*
 * Turns link strengths and card fits into colours of the scheme the settings choose. OfFit maps
 * its number to a LinkColor and leaves the rest to Of, so links and slots share one set of
 * colours.
 */
#include "squads/ChemistryPalette.h"

#include "data/SettingsKeys.h"
#include "ui/UIManager.h"

namespace korvel {

ChemistryPalette::Scheme ChemistryPalette::Chosen(const SettingsStore& settings)
{
    return Get(settings, SettingsKeys::COLOR_BLIND_ON) ? Scheme::ColorBlind : Scheme::Standard;
}

Color ChemistryPalette::Of(LinkColor strength, Scheme scheme)
{
    const bool safe = scheme == Scheme::ColorBlind;
    switch (strength) {
    case LinkColor::Green:
        return safe ? SKY_BLUE : UIManager::GreenColor;
    case LinkColor::Orange:
        return safe ? YELLOW : UIManager::OrangeColor;
    case LinkColor::Red:
        break;
    }
    return safe ? VERMILLION : UIManager::RedColor;
}

Color ChemistryPalette::OfFit(int positionChem, Scheme scheme)
{
    // 3 and up is Green, 1 and 2 are Orange, 0 and below Red.
    const LinkColor fit = positionChem >= 3 ? LinkColor::Green : positionChem > 0 ? LinkColor::Orange : LinkColor::Red;
    return Of(fit, scheme);
}

}
