#pragma once
#include "sbc/SbcEntryController.h"

namespace korvel {

// One challenge of a group's list: the done mark once solved, the open mark before, neither
// for a repeatable challenge; its rewards on a line.
class SbcSelectionController : public SbcEntryController {
public:
    SbcSelectionController(std::string name, PlayerControllerContext& cards, const SbcCatalogue& catalogue);

    // SetSbcSelection: draws the challenge from the save.
    void SetSbcSelection(const Sbc& sbc);

private:
    Node& _notDoneMark;
};

}
