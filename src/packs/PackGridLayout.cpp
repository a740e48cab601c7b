/*
 * Looks up the results grid for a card count: two columns for 4 or 6 cards, otherwise three, with
 * any unlisted count, zero included, getting the default shape.
 */
#include "packs/PackGridLayout.h"

namespace korvel {

PackGridLayout PackGridLayout::For(std::size_t cardCount)
{
    switch (cardCount) {
    case 4:
        return { 2, 2.0f };
    case 5:
        return { 3, 5.0f };
    case 6:
        return { 2, 3.0f };
    case 7:
        return { 3, 5.0f };
    case 8:
        return { 3, 5.0f };
    case 9:
        return { 3, 3.0f };
    case 10:
        return { 3, 5.0f };
    case 11:
        return { 3, 5.0f };
    case 12:
        return { 3, 4.0f };
    default:
        return { 3, 5.0f };
    }
}

}
