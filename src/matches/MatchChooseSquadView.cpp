/*
 * Lets the player swap the saved squad on the pitch and then start the match. ChangeSquad opens
 * the filter panel, whose pick comes back through the SelectionPicked event to SquadPicked, and
 * that replaces _mine and lays the pitch out again.
 */
#include "matches/MatchChooseSquadView.h"

#include "club/DropdownPanel.h"
#include "club/FilterPanel.h"
#include "data/DatabaseManager.h"
#include "matches/MatchView.h"
#include "ui/ScreenParts.h"
#include "ui/UIManager.h"
#include "ui/UiLook.h"

#include <algorithm>

namespace korvel {

namespace {
Button& AddChangeSquadButton(Node& view)
{
    auto& button = AddLabelButton(view, "_changeSquadButton", "CHANGE SQUAD", { 0, 0, 360, 150 }, UiLook::RAISED_BOX,
                                  UiLook::GOLD);
    // Anchor and pivot name the same corner, so the position is the button's offset from that
    // corner at any view size.
    button.SetAnchor({ 0.0f, 1.0f });
    button.SetPivot({ 0.0f, 1.0f });
    button.SetPosition({ 30.0f, -35.0f });
    return button;
}
}

MatchChooseSquadView::MatchChooseSquadView(std::string name, UIManager& ui, PlayerControllerContext& cards)
    : MatchSquadView(std::move(name), ui, cards, "KICK OFF"), _changeSquadButton(AddChangeSquadButton(*this))
{
}

void MatchChooseSquadView::WhenShown()
{
    _changeSquadButton.SetActive(!IsDraft());
    Bindings() += _changeSquadButton.Clicked.Subscribe([this] { ChangeSquad(); });
    if (auto* filter = _ui.GetPanel<FilterPanel>())
        Bindings() += filter->SelectionPicked.Subscribe([this](const BaseClass& record) { SquadPicked(record); });
    MatchSquadView::WhenShown();
}

void MatchChooseSquadView::ChangeSquad()
{
    if (auto* dropdown = _ui.GetPanel<DropdownPanel>(); dropdown && dropdown->ActiveSelf())
        _ui.HidePanel(*dropdown);
    if (auto* filter = _ui.GetPanel<FilterPanel>())
        _ui.ShowPanel(*filter, std::string("Squads"));
}

void MatchChooseSquadView::SquadPicked(const BaseClass& record)
{
    // The subscription is made for a draft as well, so the rule that its side stays fixed is kept
    // here.
    if (IsDraft())
        return;
    const auto& saved = _database.SavedSquads();
    const auto found = std::find_if(saved.begin(), saved.end(), [&](const Squad& squad) { return squad.Id == record.Id; });
    // An unknown id leaves the present side in place.
    if (found == saved.end())
        return;
    _mine = *found;
    LayOut();
}

void MatchChooseSquadView::Next()
{
    ShowWithSquads<MatchView>();
}

}
