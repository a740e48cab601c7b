#pragma once
#include "sbc/SbcEntryController.h"
#include "ui/GridAdapter.h"

#include <functional>

namespace korvel {

// A list of groups or of challenges: one entry per row in view, drawn by the screen's own
// drawing, its tap and its card's tap bound while it is in view.
class SbcListAdapter final : public GridAdapter<Sbc*, SbcEntryController> {
public:
    using DrawEntry = std::function<void(SbcEntryController& entry, const Sbc& sbc)>;

    SbcListAdapter(RecyclingGrid& list, MakeElement makeEntry, DrawEntry draw);

    // Called with the entry when an entry that takes touches is tapped.
    std::function<void(SbcEntryController&)> OnSbcClickAction;
    // Called with the card when an entry's card picture is tapped.
    std::function<void(Player&)> OnCardClickAction;

protected:
    void Show(SbcEntryController& entry, Sbc*& sbc) override;
    void Clear(SbcEntryController& entry) override;

private:
    DrawEntry _draw;
};

}
