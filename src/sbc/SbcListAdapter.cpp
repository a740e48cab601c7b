/*
 * Fills each row through the draw function given at construction and binds its taps, which Clear
 * releases.
 */
#include "sbc/SbcListAdapter.h"

namespace korvel {

SbcListAdapter::SbcListAdapter(RecyclingGrid& list, MakeElement makeEntry, DrawEntry draw)
    : GridAdapter(list, std::move(makeEntry)), _draw(std::move(draw))
{
}

void SbcListAdapter::Show(SbcEntryController& entry, Sbc*& sbc)
{
    _draw(entry, *sbc);
    // Without OnSbcClickAction the card's tap stays unbound too.
    if (OnSbcClickAction)
        entry.SetAction(OnSbcClickAction, OnCardClickAction);
}

void SbcListAdapter::Clear(SbcEntryController& entry)
{
    entry.RemoveAction();
}

}
