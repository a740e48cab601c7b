/*
 * Draws a group as a row: on top of the base class's common part come a count at the right and a
 * box behind the rewards line. Both are hidden when they have nothing to show. The rewards line
 * itself belongs to the base class and so exists before the box is made.
 */
#include "sbc/SbcSubCategoryController.h"

#include "engine/Box.h"
#include "engine/RichText.h"
#include "sbc/SbcCatalogue.h"
#include "ui/ScreenParts.h"
#include "ui/UiLook.h"

#include <cctype>

namespace korvel {

namespace {
Box& AddRewardsBox(Node& row, RichText& rewardsText)
{
    auto& box = AddBox(row, "_rewardsBox", { 300, 178, 700, 70 }, BoxLook { UiLook::BACKGROUND, UiLook::GOLD_DARK, 2.0f, 20.0f });
    box.SetBlocksTouches(false);
    // The line lies over its box.
    rewardsText.BringToFront();
    return box;
}

// True for an empty text as well as for one of white space alone, such as " \n". The cast is
// needed because isspace is undefined for negative values, which a plain char can hold.
bool Blank(const std::string& text)
{
    for (const char c : text)
        if (!std::isspace(static_cast<unsigned char>(c)))
            return false;
    return true;
}
}

SbcSubCategoryController::SbcSubCategoryController(std::string name, PlayerControllerContext& cards,
                                                   const SbcCatalogue& catalogue)
    : SbcEntryController(std::move(name), cards, catalogue),
      _countText(AddHeading(*this, "_countText", "", { WIDTH - 280.0f, 26, 250, 80 }, 68.0f, TextAlign::Right)),
      _rewardsBox(AddRewardsBox(*this, RewardsText()))
{
    _countText.SetTint(UiLook::GOLD);
}

void SbcSubCategoryController::SetSbcSubCategory(const Sbc& sbc)
{
    const SbcEntry entry = Catalogue().GroupEntry(sbc);
    Draw(sbc, entry);
    _countText.SetActive(!entry.CountText.empty());
    _countText.SetText(entry.CountText);
    const std::string rewards = Catalogue().GetRewardText(sbc.Rewards);
    // Tests the group's own Rewards field, not the text made from it, and switches box and line
    // together so that no empty box is left on the row.
    const bool shown = !Blank(sbc.Rewards);
    _rewardsBox.SetActive(shown);
    RewardsText().SetActive(shown);
    RewardsText().SetText(rewards);
}

}
