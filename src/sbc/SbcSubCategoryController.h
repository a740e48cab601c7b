#pragma once
#include "sbc/SbcEntryController.h"

namespace korvel {

// One group of a category's list: its count of solved challenges (or how many are available),
// the done mark once its reward is collected, and its rewards in a box.
class SbcSubCategoryController : public SbcEntryController {
public:
    SbcSubCategoryController(std::string name, PlayerControllerContext& cards, const SbcCatalogue& catalogue);

    // SetSbcSubCategory: draws the group from its challenges and the save.
    void SetSbcSubCategory(const Sbc& sbc);

private:
    RichText& _countText;
    Box& _rewardsBox;
};

}
