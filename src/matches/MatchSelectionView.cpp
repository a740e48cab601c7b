/*
 * Fills three fixed buttons from the database each time the list is shown and opens the chosen
 * opponent's screen. One index ties together a button, its squad, its reward text and its beaten
 * mark, so those lists must keep the same order. WhenShown binds the taps, and WhenHidden resets
 * the buttons for the next showing.
 */
#include "matches/MatchSelectionView.h"

#include "core/SplitText.h"
#include "data/DatabaseManager.h"
#include "data/SettingsKeys.h"
#include "engine/Box.h"
#include "matches/DailyMatchList.h"
#include "matches/MatchSelectionButton.h"
#include "matches/MatchOpponentView.h"
#include "ui/ScreenParts.h"
#include "ui/TopMenuController.h"
#include "ui/TopMenuObjectLeft.h"
#include "ui/TopMenuObjectMiddle.h"
#include "ui/UIManager.h"
#include "ui/UiLook.h"
#include "ui/WarningPanel.h"

namespace korvel {

namespace {
constexpr float MARGIN = 30.0f;
constexpr float LIST_TOP = TopMenuController::HEIGHT + 20.0f;
constexpr float BUTTON_GAP = 26.0f;

View::Setup SelectionSetup()
{
    return View::Setup { View::FadeInAnimation(), true };
}

}

MatchSelectionView::MatchSelectionView(std::string name, UIManager& ui, DatabaseManager& database, SettingsStore& settings,
                                       PlayerControllerContext& cards)
    : View(std::move(name), ui, SelectionSetup()),
      _database(database),
      _settings(settings),
      _refreshText(AddText(*this, "_refreshText", "",
                           { MARGIN, LIST_TOP + OPPONENTS * (MatchSelectionButton::HEIGHT + BUTTON_GAP), 1020, 70 }, 44.0f,
                           TextAlign::Centre))
{
    AddPlainBackdrop(*this);
    const char* bands[OPPONENTS] = { "EASY", "MIDDLE", "HARD" };
    for (std::size_t i = 0; i < OPPONENTS; ++i) {
        // The index also gives the stars, 1 for EASY up to 3 for HARD.
        auto& button = Add<MatchSelectionButton>("match" + std::to_string(i), ui, cards, bands[i], static_cast<int>(i) + 1);
        button.SetAnchor({ 0.0f, 0.0f });
        button.SetPivot({ 0.0f, 0.0f });
        // With buttons 400 high and gaps of 26, rows start 426 apart and the refresh label sits
        // 1278 below LIST_TOP.
        button.SetPosition({ MARGIN, LIST_TOP + static_cast<float>(i) * (MatchSelectionButton::HEIGHT + BUTTON_GAP) });
        _buttons[i] = &button;
    }
    _refreshText.SetTint(UiLook::TEXT_MUTED);
    TopMenuController& topMenu = ui.TopMenu();
    LeftButton = &topMenu.Left();
    MiddleButton = &topMenu.Middle();
}

void MatchSelectionView::WhenShown()
{
    MiddleButton->ShowTitle("Daily matches", "Beat a squad to win its reward");
    BindTopMenu(LeftButton->GetButton(), [this] { _ui.ShowPreviousView(); });
    const auto& opponents = _database.MatchPreSavedSquads();
    const auto& rewards = _database.MatchPreSavedSquadsRewards();
    for (std::size_t i = 0; i < OPPONENTS; ++i) {
        MatchSelectionButton& button = *_buttons[i];
        // A list that is too short reads as null here, the same as an empty entry.
        const Squad* opponent = i < opponents.size() ? opponents[i] : nullptr;
        // Content without a squad in a band has no opponent there.
        button.SetActive(opponent != nullptr);
        if (!opponent)
            continue;
        // Without a reward entry the parts are empty and both reward widgets are hidden.
        button.SetButton(*opponent, i < rewards.size() ? SplitText(rewards[i], '/') : std::vector<std::string> {});
        button.SetBeaten(DailyMatchList::IsBeaten(_database.DailyMatches(), static_cast<int>(i)));
        // The tap keeps the pointer, not a copy, so the database's squad must outlive this
        // binding.
        Bindings() += button.Clicked.Subscribe([this, opponent] { OpponentClicked(*opponent); });
    }
    _refreshText.SetText(DailyMatchList::RefreshText(Get(_settings, SettingsKeys::CURRENT_HOUR)));
}

void MatchSelectionView::WhenHidden()
{
    for (MatchSelectionButton* button : _buttons)
        button->ButtonHidden();
}

void MatchSelectionView::OpponentClicked(const Squad& opponent)
{
    const Squad* best = DailyMatchList::BestSavedSquad(_database.SavedSquads());
    // With no squad to play, the tap ends here whether or not the warning panel exists.
    if (!best) {
        if (WarningPanel* warning = _ui.GetPanel<WarningPanel>())
            _ui.ShowPanel(*warning, std::string(NO_SAVED_SQUADS));
        return;
    }
    // MatchSquadView::Show copies both squads, so the next screen does not depend on these
    // pointers afterwards.
    _ui.ShowView<MatchOpponentView>(opponent, *best, true);
}

}
