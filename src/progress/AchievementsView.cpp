/*
 * Shows the achievements in a recycling list and handles the tap that collects one. The
 * constructor builds the list and its adapter, the first show fills the adapter, and each show
 * redraws the rows and the collected count. The rules for state and reward live in
 * AchievementRows; the view asks it before acting on a tap, then brings the panel, the row and the
 * title up to date.
 */
#include "progress/AchievementsView.h"

#include "data/DatabaseManager.h"
#include "engine/RecyclingList.h"
#include "progress/RewardPanel.h"
#include "ui/TopMenuController.h"
#include "ui/TopMenuObjectLeft.h"
#include "ui/TopMenuObjectMiddle.h"
#include "ui/UIManager.h"

#include <algorithm>

namespace korvel {

namespace {
constexpr float LIST_TOP = 300.0f;

RecyclingList& AddList(Node& view)
{
    auto& list = view.Add<RecyclingList>("_achievementsScroll", AchievementController::HEIGHT);
    list.SetAnchors({ 0.0f, 0.0f }, { 1.0f, 1.0f });
    list.SetPivot({ 0.0f, 0.0f });
    list.SetPosition({ 0.0f, LIST_TOP });
    // With the anchors stretched over the view, the size is a difference from the view's own:
    // taking LIST_TOP off the height makes up for the position's shift, so the bottom edges still
    // meet.
    list.SetSize({ 0.0f, -LIST_TOP });
    list.SetClipsChildren(true);
    list.SetPadding({ 30.0f, 10.0f, 30.0f, 30.0f });
    return list;
}
}

// Members are initialised in the header's order: _adapter takes _list and _rows, so both must stay
// declared before it.
AchievementsView::AchievementsView(std::string name, UIManager& ui, DatabaseManager& database, GameManager& game,
                                   AchievementsManager& achievements)
    : View(std::move(name), ui, Setup { FadeInAnimation(), true }),
      _database(database),
      _rows(database, game, achievements),
      _list(AddList(*this)),
      _adapter(_list, _rows, achievements)
{
    TopMenuController& topMenu = ui.TopMenu();
    LeftButton = &topMenu.Left();
    MiddleButton = &topMenu.Middle();
}

AchievementsView::~AchievementsView() = default;

void AchievementsView::Initialize()
{
    View::Initialize();
    // The reward panel is registered after this view, so it is looked up here and not in the
    // constructor.
    _rewardPanel = _ui.GetPanel<RewardPanel>();
}

void AchievementsView::WhenShown()
{
    // Joins the settings store to the save now, off the tap that first saves (its key was
    // derived at start, so this is an open of a few milliseconds).
    _database.AttachSettingsStore();
    ShowCollectedCount();
    BindTopMenu(LeftButton->GetButton(), [this] { _ui.ShowPreviousView(); });
    // Counters move while the player is elsewhere: every row is drawn again.
    _adapter.Redraw();
    _list.ScrollToTop();
}

void AchievementsView::WhenFirstShown()
{
    // The adapter keeps pointers into the database's own list, so that list must not be rebuilt or
    // reordered in memory while this view lives.
    std::vector<const Achievement*> all;
    for (const Achievement& achievement : _rows.All())
        all.push_back(&achievement);
    _adapter.OnAchievementClickAction = [this](AchievementController& row) { Collect(row); };
    _adapter.SetItems(std::move(all));
}

void AchievementsView::Collect(AchievementController& row)
{
    const Achievement* achievement = row.CurrentAchievement();
    if (!achievement || _rows.RowOf(*achievement).What != AchievementRow::State::Ready)
        return;
    // The collecting comes first: it grants the reward, which is why the panel is told not to, and
    // the row and the count below read their new state from the save.
    _rows.Collect(*achievement);
    _ui.ShowPanel(*_rewardPanel, *achievement, RewardPanel::Grant::AlreadyGranted);
    row.SetAchievement(*achievement);
    ShowCollectedCount();
}

void AchievementsView::ShowCollectedCount()
{
    const auto& all = _rows.All();
    // Counts listed achievements that have a saved row, so the first number can't exceed the
    // second.
    const auto collected = std::count_if(all.begin(), all.end(), [this](const Achievement& achievement) {
        return _database.GetSavedAchievement(achievement) != nullptr;
    });
    MiddleButton->ShowTitle(TITLE, std::to_string(collected) + " / " + std::to_string(all.size()) + " collected");
}

}
