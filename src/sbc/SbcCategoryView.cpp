/*
 * Shows the fixed set of challenge categories as a column of tiles. The tiles are created once
 * from the table, and each showing refreshes their groups and counts and binds their taps. A tap
 * either opens the category's groups in SbcSubCategoryView or, if there are none, shows a warning.
 */
#include "sbc/SbcCategoryView.h"

#include "sbc/SbcCategoryController.h"
#include "sbc/SbcSubCategoryView.h"
#include "ui/TopMenuController.h"
#include "ui/TopMenuObjectLeft.h"
#include "ui/TopMenuObjectMiddle.h"
#include "ui/UIManager.h"
#include "ui/WarningPanel.h"

namespace korvel {

namespace {
constexpr float MARGIN = 30.0f;
constexpr float TILES_TOP = 300.0f;
constexpr float TILE_WIDTH = 1020.0f;
constexpr float TILE_HEIGHT = 330.0f;
// Tiles lie 30 apart: the fourth starts at 300 + 3 * 360 = 1380 and ends at 1710.
constexpr float TILE_STEP = TILE_HEIGHT + 30.0f;

struct Category {
    int Id;
    const char* Title;
    const char* Hint;
    const char* Icon;
};

// The four buttons; only the repeatable category (4) counts differently.
constexpr Category CATEGORY_BUTTONS[] = {
    { 1, "BASICS", "First squads and players who share a club", "UI/squad" },
    { 2, "LEAGUES & NATIONS", "Squads from around the world", "UI/online" },
    { 3, "UPGRADES & STARS", "Trade up for gold, specials and milestones", "UI/star" },
    { SbcCatalogue::REPEATABLE_CATEGORY, "REPEATABLES", "Hand in spare players again and again", "UI/exchange" },
};
}

SbcCategoryView::SbcCategoryView(std::string name, UIManager& ui, DatabaseManager& database)
    : View(std::move(name), ui, Setup { FadeInAnimation(), true }), _catalogue(database)
{
    // The table's index is also the index into _sbcCategoryControllers, so a category added to the
    // table needs a place in that array too.
    for (std::size_t i = 0; i < std::size(CATEGORY_BUTTONS); ++i) {
        const Category& category = CATEGORY_BUTTONS[i];
        auto& tile = Add<SbcCategoryController>("category" + std::to_string(category.Id), category.Id, category.Title,
                                                category.Hint, category.Icon);
        tile.SetRect({ MARGIN, TILES_TOP + static_cast<float>(i) * TILE_STEP, TILE_WIDTH, TILE_HEIGHT });
        _sbcCategoryControllers[i] = &tile;
    }
    TopMenuController& topMenu = ui.TopMenu();
    LeftButton = &topMenu.Left();
    MiddleButton = &topMenu.Middle();
}

// Reads the same table as the tiles, so a title shown elsewhere matches its button. An id outside
// the table gives an empty string.
std::string SbcCategoryView::CategoryTitle(int categoryId)
{
    for (const Category& category : CATEGORY_BUTTONS)
        if (category.Id == categoryId)
            return category.Title;
    return {};
}

void SbcCategoryView::WhenShown()
{
    MiddleButton->ShowTitle(TITLE, "Squad building challenges");
    BindTopMenu(LeftButton->GetButton(), [this] { _ui.ShowPreviousView(); });
    for (SbcCategoryController* category : _sbcCategoryControllers) {
        // Counts are read again at each showing, so challenges solved since the last one are
        // included.
        category->SetSbcCategory(_catalogue);
        // The pointer is captured by value because the loop variable is gone by the time a tap
        // arrives, while the tile lives on as a child of the view.
        Bindings() += category->Clicked.Subscribe([this, category] { CategoryClicked(*category); });
    }
}

void SbcCategoryView::CategoryClicked(const SbcCategoryController& category)
{
    // Tests the list stored when the view was last shown, without asking the catalogue again.
    if (!category.Groups().empty()) {
        _ui.ShowView<SbcSubCategoryView>(category.Groups(), true);
        return;
    }
    // An empty category can still be tapped. If there is no warning panel to be had, the tap does
    // nothing.
    if (WarningPanel* warning = _ui.GetPanel<WarningPanel>())
        _ui.ShowPanel(*warning, std::string(SbcCatalogue::NONE_AVAILABLE));
}

}
