/*
 * Lists the challenges of one group and opens the tapped one in SbcView. Show(groupId) fetches the
 * challenges and the group's name, GiveList passes them to the adapter, and the adapter has
 * SbcSelectionController rows draw them. The first GiveList that takes effect is the one in
 * WhenFirstShown. The plain View::Show keeps the group of the last Show(groupId).
 */
#include "sbc/SbcSelectionView.h"

#include "core/Log.h"
#include "engine/RecyclingList.h"
#include "sbc/SbcCategoryView.h"
#include "sbc/SbcSelectionController.h"
#include "sbc/SbcView.h"
#include "ui/PlayerControllerContext.h"
#include "ui/TopMenuController.h"
#include "ui/TopMenuObjectLeft.h"
#include "ui/TopMenuObjectMiddle.h"
#include "ui/UIManager.h"

namespace korvel {

namespace {
constexpr float LIST_TOP = 290.0f;

RecyclingList& AddList(Node& view)
{
    // The size is relative to the anchors, which span the view: in a view 1920 tall the list
    // starts at 290 and is 1630 tall.
    auto& list = view.Add<RecyclingList>("_sbcSelectionScroll", SbcEntryController::HEIGHT);
    list.SetAnchors({ 0.0f, 0.0f }, { 1.0f, 1.0f });
    list.SetPivot({ 0.0f, 0.0f });
    list.SetPosition({ 0.0f, LIST_TOP });
    list.SetSize({ 0.0f, -LIST_TOP });
    list.SetClipsChildren(true);
    list.SetPadding({ 30.0f, 10.0f, 30.0f, 30.0f });
    return list;
}
}

// The row factory keeps references to `cards` and to this view's _catalogue, so both must outlive
// the rows. The cast in the draw function holds because the factory makes nothing but
// SbcSelectionController rows.
SbcSelectionView::SbcSelectionView(std::string name, UIManager& ui, PlayerControllerContext& cards,
                                   std::function<void(Player&)> showCard)
    : View(std::move(name), ui, Setup { FadeInAnimation(), true }),
      _catalogue(cards.Database),
      _list(AddList(*this)),
      _adapter(
          _list,
          [&cards, this](Node& list) -> SbcEntryController& {
              return list.Add<SbcSelectionController>("challenge", cards, _catalogue);
          },
          [](SbcEntryController& entry, const Sbc& sbc) { static_cast<SbcSelectionController&>(entry).SetSbcSelection(sbc); }),
      _showCard(std::move(showCard))
{
    TopMenuController& topMenu = ui.TopMenu();
    LeftButton = &topMenu.Left();
    MiddleButton = &topMenu.Middle();
}

SbcSelectionView::~SbcSelectionView() = default;

void SbcSelectionView::Show(const std::string& groupId)
{
    _sbcSelectionSelections = _catalogue.ChallengesOf(groupId);
    const Sbc* group = _catalogue.GetSbc(groupId);
    // An unknown group gives an empty name, not an error. The name is set before View::Show, ready
    // for WhenShown to put it in the title.
    _groupName = group ? group->Name : std::string();
    GiveList();
    View::Show();
}

void SbcSelectionView::WhenShown()
{
    // The top menu is shared with the other screens, so the title and the back action are set
    // again at each showing.
    MiddleButton->ShowTitle(SbcCategoryView::TITLE, _groupName);
    BindTopMenu(LeftButton->GetButton(), [this] { _ui.ShowPreviousView(); });
    _adapter.Redraw();
}

void SbcSelectionView::WhenFirstShown()
{
    _adapter.OnSbcClickAction = [this](SbcEntryController& entry) { ChallengeClicked(entry); };
    _adapter.OnCardClickAction = _showCard;
    _canUpdate = true;
    GiveList();
}

void SbcSelectionView::GiveList()
{
    // Before the first showing the adapter has no tap actions yet. Show has stored the challenges
    // by then, and WhenFirstShown gives them to the list.
    if (!_canUpdate)
        return;
    _adapter.SetItems(_sbcSelectionSelections);
    if (!_sbcSelectionSelections.empty())
        _list.ScrollToTop();
}

void SbcSelectionView::ChallengeClicked(SbcEntryController& entry)
{
    // An entry may hold no challenge, and a completed one does not open again.
    const Sbc* challenge = entry.CurrentSbc();
    if (!challenge || challenge->Completed)
        return;
    // SbcView takes an SbcInfo, not the Sbc of the list; when none has this Id, the error is
    // logged and the list stays on screen.
    if (const SbcInfo* info = _catalogue.GetSbcInfo(challenge->Id))
        _ui.ShowView<SbcView>(*info, true);
    else
        Log::Error("ERROR: no SbcInfo for the challenge " + challenge->Id);
}

}
