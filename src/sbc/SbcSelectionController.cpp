/*
 * Draws a challenge as a row: the base class draws the common part from an SbcEntry, and this
 * class adds the open mark and the line of rewards.
 */
#include "sbc/SbcSelectionController.h"

#include "engine/Box.h"
#include "engine/RichText.h"
#include "sbc/SbcCatalogue.h"
#include "ui/ScreenParts.h"
#include "ui/UiLook.h"

namespace korvel {

namespace {
// The open mark: a ring with an arrow, the challenge still to do.
Node& AddNotDoneMark(Node& row)
{
    // The mark is 120 wide and starts 150 before the row's right edge, which leaves a margin of
    // 30.
    auto& mark = AddBox(row, "_notDoneMark", { SbcEntryController::WIDTH - 150.0f, 30, 120, 120 },
                        BoxLook { Color::Clear(), UiLook::GOLD, 6.0f, 60.0f });
    mark.SetBlocksTouches(false);
    AddPicture(mark, "arrow", "UI/arrow", { 26, 26, 68, 68 }).SetTint(UiLook::GOLD);
    return mark;
}
}

SbcSelectionController::SbcSelectionController(std::string name, PlayerControllerContext& cards, const SbcCatalogue& catalogue)
    : SbcEntryController(std::move(name), cards, catalogue), _notDoneMark(AddNotDoneMark(*this))
{
}

void SbcSelectionController::SetSbcSelection(const Sbc& sbc)
{
    // Both marks follow from this one entry, so they agree. The rewards line is set on every call
    // too, because a row is redrawn and reused for other challenges.
    const SbcEntry entry = Catalogue().ChallengeEntry(sbc);
    Draw(sbc, entry);
    _notDoneMark.SetActive(entry.NotDoneMark);
    RewardsText().SetActive(true);
    RewardsText().SetText(Catalogue().GetRewardText(sbc.Rewards));
}

}
