/*
 * Adds a closing margin to scrolling content, leaving empty content at zero.
 */
#include "packs/PackList.h"

namespace korvel {

float PackList::MeasureContent(const Rect& rect) const
{
    const float reach = ScrollArea::MeasureContent(rect);
    return reach > 0.0f ? reach + MARGIN : 0.0f;
}

}
