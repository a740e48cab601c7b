#pragma once
#include "engine/Color.h"
#include "squads/SquadModel.h"

namespace korvel {

class SettingsStore;

// The colours that tell how strong a link is and how well a card fits its slot. The standard
// scheme is red, orange and green; the colour-blind scheme takes three colours of the
// Okabe-Ito palette (vermillion, yellow, sky blue), which stay apart for protanopia,
// deuteranopia and tritanopia and differ in lightness as well. Either way the lines also carry
// the strength in their pattern and the slots write their chemistry as a number.
class ChemistryPalette {
public:
    enum class Scheme { Standard, ColorBlind };

    static constexpr Color VERMILLION = Color::FromBytes(0xD5, 0x5E, 0x00);
    static constexpr Color YELLOW = Color::FromBytes(0xF0, 0xE4, 0x42);
    static constexpr Color SKY_BLUE = Color::FromBytes(0x56, 0xB4, 0xE9);

    // The scheme the player chose in the settings ("ColorBlindOn").
    static Scheme Chosen(const SettingsStore& settings);
    static Color Of(LinkColor strength, Scheme scheme);
    // A card's fit in its slot (0 to 3): its own position is strong, a near one fair, any
    // other weak.
    static Color OfFit(int positionChem, Scheme scheme);
};

}
