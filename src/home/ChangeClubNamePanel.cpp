/*
 * Asks for the club's name through the shared name panel, supplying its texts, the clean-up of the
 * typed text and what confirming does.
 */
#include "home/ChangeClubNamePanel.h"

#include "core/UnicodeText.h"
#include "core/UpperCase.h"
#include "data/SettingsKeys.h"
#include "economy/GameManager.h"
#include "ui/UIManager.h"

namespace korvel {

ChangeClubNamePanel::ChangeClubNamePanel(std::string name, UIManager& ui, SettingsStore& settings, GameManager& game)
    : NamePanel(std::move(name), ui,
                Texts { .Title = "YOUR CLUB",
                        .Description = "Give your club a name. It is shown at the top of every screen.",
                        .Placeholder = "CLUB NAME",
                        .Confirm = "CONFIRM",
                        .MaxLength = MAX_NAME_LENGTH }),
      _settings(settings),
      _game(game)
{
}

std::string ChangeClubNamePanel::NameOf(const std::string& typed) const
{
    // Trims first, then raises the case: "  my club " becomes "MY CLUB".
    return ToUpperCase(std::string(UnicodeText::TrimSpaces(typed)));
}

void ChangeClubNamePanel::Confirm(const std::string& name)
{
    // UpdateClubName is given no name, so the setting is written before the call.
    Set(_settings, SettingsKeys::CLUB_NAME, name);
    _game.UpdateClubName();
    _ui.HidePanel(*this);
}

}
