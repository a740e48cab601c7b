/*
 * Lists the groups of one category and acts on a tap as the catalogue decides: open the group's
 * challenges, collect its reward, or do nothing. Show stores the groups, GiveList passes them to
 * the adapter once WhenFirstShown has set the tap actions, and SbcSubCategoryController rows draw
 * them. _handIn does the collecting; the reward panel just displays the result.
 */
#include "sbc/SbcSubCategoryView.h"

#include "data/DatabaseManager.h"
#include "engine/RecyclingList.h"
#include "progress/RewardPanel.h"
#include "sbc/SbcCategoryView.h"
#include "sbc/SbcSelectionView.h"
#include "sbc/SbcSubCategoryController.h"
#include "ui/PlayerControllerContext.h"
#include "ui/TopMenuController.h"
#include "ui/TopMenuObjectLeft.h"
#include "ui/TopMenuObjectMiddle.h"
#include "ui/UIManager.h"

namespace korvel {

namespace {
constexpr float LIST_TOP = 290.0f;

RecyclingList& AddList(Node& view, const char* name)
{
    // The list fills the view below LIST_TOP: the negative height takes off the 290 by which the
    // list is moved down.
    auto& list = view.Add<RecyclingList>(name, SbcEntryController::HEIGHT);
    list.SetAnchors({ 0.0f, 0.0f }, { 1.0f, 1.0f });
    list.SetPivot({ 0.0f, 0.0f });
    list.SetPosition({ 0.0f, LIST_TOP });
    list.SetSize({ 0.0f, -LIST_TOP });
    list.SetClipsChildren(true);
    list.SetPadding({ 30.0f, 10.0f, 30.0f, 30.0f });
    return list;
}
}

// _catalogue and _handIn work on the same database, so a reward collected through one can be seen
// by the other. The row factory refers to `cards` and _catalogue, which must outlive the rows.
SbcSubCategoryView::SbcSubCategoryView(std::string name, UIManager& ui, PlayerControllerContext& cards, GameManager& game,
                                       const AchievementsManager& achievements, std::function<void(Player&)> showCard)
    : View(std::move(name), ui, Setup { FadeInAnimation(), true }),
      _database(cards.Database),
      _catalogue(cards.Database),
      _handIn(cards.Database, game, achievements),
      _list(AddList(*this, "_sbcSubCategoryScroll")),
      _adapter(
          _list,
          [&cards, this](Node& list) -> SbcEntryController& {
              return list.Add<SbcSubCategoryController>("group", cards, _catalogue);
          },
          [](SbcEntryController& entry, const Sbc& sbc) {
              static_cast<SbcSubCategoryController&>(entry).SetSbcSubCategory(sbc);
          }),
      _showCard(std::move(showCard))
{
    TopMenuController& topMenu = ui.TopMenu();
    LeftButton = &topMenu.Left();
    MiddleButton = &topMenu.Middle();
}

SbcSubCategoryView::~SbcSubCategoryView() = default;

void SbcSubCategoryView::Initialize()
{
    View::Initialize();
    // GroupClicked tests this pointer, so without a panel the reward is still collected and just
    // not displayed.
    _rewardPanel = _ui.GetPanel<RewardPanel>();
}

void SbcSubCategoryView::Show(const std::vector<Sbc*>& groups)
{
    // Copies the list of pointers, not the groups, so the groups must stay where they are while
    // this view holds them.
    _sbcSubCategoryList = groups;
    GiveList();
    View::Show();
}

void SbcSubCategoryView::WhenShown()
{
    // Joins the settings store to the save now, off the tap that first saves (its key was
    // derived at start, so this is an open of a few milliseconds).
    _database.AttachSettingsStore();
    // The title comes from the first group, which relies on all groups passed to Show being of one
    // category. The test for an empty list is needed because front() on an empty vector is
    // undefined.
    const std::string category = _sbcSubCategoryList.empty()
        ? std::string()
        : SbcCategoryView::CategoryTitle(_sbcSubCategoryList.front()->Category);
    MiddleButton->ShowTitle(SbcCategoryView::TITLE, category);
    BindTopMenu(LeftButton->GetButton(), [this] { _ui.ShowPreviousView(); });
    // Challenges were solved meanwhile: every entry in view is drawn anew.
    _adapter.Redraw();
}

void SbcSubCategoryView::WhenFirstShown()
{
    _adapter.OnSbcClickAction = [this](SbcEntryController& entry) { GroupClicked(entry); };
    _adapter.OnCardClickAction = _showCard;
    _canUpdate = true;
    GiveList();
}

void SbcSubCategoryView::GiveList()
{
    // Called from Show before the first showing, this does nothing; WhenFirstShown sets _canUpdate
    // and calls it again with the stored groups.
    if (!_canUpdate)
        return;
    _adapter.SetItems(_sbcSubCategoryList);
    _list.ScrollToTop();
}

void SbcSubCategoryView::GroupClicked(SbcEntryController& entry)
{
    const Sbc* group = entry.CurrentSbc();
    if (!group)
        return;
    // The catalogue decides from the group's present state, so the same row can open its
    // challenges at one tap and collect the reward at a later one.
    switch (_catalogue.TapOnGroup(*group)) {
    case SbcCatalogue::GroupTap::OpenChallenges:
        _ui.ShowView<SbcSelectionView>(group->Id, true);
        break;
    case SbcCatalogue::GroupTap::CollectReward:
        // The reward is collected before the panel opens, and AlreadyGranted tells the panel not
        // to grant it a second time. If collecting fails, the && keeps the panel closed.
        if (_handIn.CollectGroupReward(*group) && _rewardPanel)
            _ui.ShowPanel(*_rewardPanel, *group, RewardPanel::Grant::AlreadyGranted);
        // Redraws this one row at once, whether or not the collecting succeeded, without giving
        // the list its items again, so the scroll position stays.
        static_cast<SbcSubCategoryController&>(entry).SetSbcSubCategory(*group);
        break;
    case SbcCatalogue::GroupTap::Nothing:
        break;
    }
}

}
