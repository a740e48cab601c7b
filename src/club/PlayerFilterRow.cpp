/*
 * Draws five round filter buttons and turns taps on them into changes of a shared PlayerFilters. A
 * tap goes through Tapped, which asks the filters what to do and then opens a panel, warns or
 * redraws. A pick in the filter panel comes back through the subscription made in Bind, and the
 * caller's refresh then rebuilds its list. The row holds no filter state of its own; its icons and
 * rims are read from the filters on each DrawIcons.
 */
#include "club/PlayerFilterRow.h"

#include "club/FilterPanel.h"
#include "club/LoadRecordImage.h"
#include "ui/ScreenParts.h"
#include "ui/UIManager.h"
#include "ui/UiLook.h"
#include "ui/WarningPanel.h"

#include <iterator>

namespace korvel {

namespace {
using Filter = PlayerFilters::Filter;

struct ButtonLook {
    Filter Kind;
    const char* Name;
    const char* Label;
};
// One entry per button, from left to right. The constructor writes entry i to _slots[i], so the
// size of that array must keep up with this table.
constexpr ButtonLook BUTTONS[] = {
    { Filter::Nation, "_nationButton", "NATION" },
    { Filter::League, "_leagueButton", "LEAGUE" },
    { Filter::Club, "_clubButton", "CLUB" },
    { Filter::Quality, "_qualityButton", "QUALITY" },
    { Filter::Position, "_positionButton", "POSITION" },
};
constexpr float STEP = 190.0f;
}

PlayerFilterRow::PlayerFilterRow(std::string name, PlayerFilters& filters, ImageLibrary& images, const DatabaseManager& database)
    : Node(std::move(name)), _filters(filters), _images(images), _database(database)
{
    for (std::size_t i = 0; i < std::size(BUTTONS); ++i) {
        // Each button has a column 190 wide: the third starts at x = 380, with its button from 400
        // to 550 and its label from 380 to 560.
        const float x = static_cast<float>(i) * STEP;
        auto& button = AddBoxButton(*this, BUTTONS[i].Name, { x + 20.0f, 0, BUTTON_SIZE, BUTTON_SIZE },
                                    BoxLook { UiLook::SURFACE_RAISED, UiLook::OUTLINE, 3.0f, BUTTON_SIZE * 0.5f });
        auto& icon = AddPicture(button, "icon", "", { 22, 22, BUTTON_SIZE - 44.0f, BUTTON_SIZE - 44.0f });
        AddHeading(*this, std::string(BUTTONS[i].Name) + "Label", BUTTONS[i].Label, { x, 156, STEP - 10.0f, 48 }, 40.0f)
            .SetTint(UiLook::TEXT_MUTED);
        _slots[i] = Slot { BUTTONS[i].Kind, &button, &icon };
    }
}

void PlayerFilterRow::DrawIcons()
{
    for (const Slot& slot : _slots) {
        LoadRecordImage(*slot.Icon, _filters.Icon(slot.Filter), _images, _database);
        // A set filter's button wears the gold rim.
        auto* box = slot.Target->FindAs<Box>("box");
        const bool set = _filters.Value(slot.Filter) != PlayerFilters::DEFAULT;
        // The look is replaced as a whole, so the fill and the corner radius repeat the
        // constructor's values and only the rim differs.
        box->SetLook(
            BoxLook { UiLook::SURFACE_RAISED, set ? UiLook::GOLD : UiLook::OUTLINE, set ? 6.0f : 3.0f, BUTTON_SIZE * 0.5f });
    }
}

void PlayerFilterRow::Bind(SubscriptionSet& bindings, UIManager& ui, FilterPanel& filterPanel, std::function<void()> refresh)
{
    // Each handler copies the filter and refresh but keeps references to ui and filterPanel, and a
    // pointer to the row. All three must outlive the subscriptions in bindings.
    for (const Slot& slot : _slots)
        bindings += slot.Target->Clicked.Subscribe(
            [this, filter = slot.Filter, &ui, &filterPanel, refresh] { Tapped(filter, ui, filterPanel, refresh); });
    bindings += filterPanel.SelectionPicked.Subscribe([this, refresh](const BaseClass& record) {
        if (_filters.SetFilter(record))
            DrawIcons();
        refresh();
    });
    // The filters can change while the row is unbound, for example when a picker is opened for
    // another position, so the icons are brought up to date here.
    DrawIcons();
}

void PlayerFilterRow::Tapped(PlayerFilters::Filter filter, UIManager& ui, FilterPanel& filterPanel,
                             const std::function<void()>& refresh)
{
    // For a set filter this call has already done the clearing; the Cleared case below only has to
    // show the result.
    const PlayerFilters::ButtonAction action = _filters.FilterButton(filter);
    switch (action.What) {
    case PlayerFilters::ButtonAction::Kind::OpenFilterPanel:
        // Only an unset club filter comes with a league id, which limits the panel to that league.
        if (action.LeagueId.empty())
            ui.ShowPanel(filterPanel, action.PanelKind);
        else
            ui.ShowPanel(filterPanel, action.PanelKind, action.LeagueId);
        break;
    case PlayerFilters::ButtonAction::Kind::Warn:
        if (WarningPanel* warning = ui.GetPanel<WarningPanel>())
            ui.ShowPanel(*warning, action.Warning);
        break;
    case PlayerFilters::ButtonAction::Kind::Cleared:
        DrawIcons();
        refresh();
        break;
    }
}

}
