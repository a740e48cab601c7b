/*
 * Draws one category tile and keeps the groups it stands for. The constructor builds the fixed
 * parts with an empty count, and SetSbcCategory fills in the groups and the count, so it must run
 * before Groups is of use and again whenever solved marks may have changed.
 */
#include "sbc/SbcCategoryController.h"

#include "engine/Box.h"
#include "engine/RichText.h"
#include "sbc/SbcCatalogue.h"
#include "ui/ScreenParts.h"
#include "ui/UiLook.h"

namespace korvel {

namespace {
// SbcCategoryView places its tiles with the same width and height, so both have to change together
// or the box no longer fills the tile.
constexpr Vec2 SIZE { 1020.0f, 330.0f };

Box& Build(Button& tile, const std::string& title, const std::string& hint, const std::string& icon)
{
    tile.SetSize(SIZE);
    auto& box = AddBox(tile, "box", { 0, 0, SIZE.X, SIZE.Y }, UiLook::RAISED_BOX);
    box.SetBlocksTouches(false);
    auto& stage = AddBox(tile, "stage", { 24, 24, 282, 282 }, BoxLook { UiLook::BACKGROUND, UiLook::OUTLINE, 3.0f, 22.0f });
    stage.SetBlocksTouches(false);
    AddPicture(tile, "icon", icon, { 75, 75, 180, 180 }).SetTint(UiLook::GOLD);
    auto& heading = AddHeading(tile, "Text", title, { 340, 40, 640, 100 }, 100.0f, TextAlign::Left);
    heading.SetShrinkToFit(true, 60.0f);
    auto& text = AddText(tile, "Text2", hint, { 344, 136, 560, 96 }, 38.0f);
    text.SetTint(UiLook::TEXT_MUTED);
    text.SetWrap(true);
    AddPicture(tile, "arrow", "UI/arrow", { 910, 234, 70, 70 }).SetTint(UiLook::TEXT_MUTED);
    return box;
}
}

// _title is declared before _box, so it is already filled when Build reads it. Build must be given
// the member, as the parameter has been moved from.
SbcCategoryController::SbcCategoryController(std::string name, int categoryId, std::string title, std::string hint,
                                             std::string icon)
    : Button(std::move(name)),
      _categoryId(categoryId),
      _title(std::move(title)),
      _box(Build(*this, _title, hint, icon)),
      _countText(AddHeading(*this, "_countText", "", { 560, 228, 330, 80 }, 72.0f, TextAlign::Right))
{
    _countText.SetTint(UiLook::GOLD);
}

void SbcCategoryController::SetSbcCategory(const SbcCatalogue& catalogue)
{
    // Replaces the earlier list with pointers into the database's rows, which this button does not
    // own.
    _categorySbc = catalogue.GroupsOf(_categoryId);
    _countText.SetText(catalogue.CategoryCountText(_categoryId));
}

}
