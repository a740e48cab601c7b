#pragma once
#include "ui/NamePanel.h"

namespace korvel {

class GameManager;
class SettingsStore;

// Where the player names the club. The name is kept in capitals; one typed but not confirmed
// is offered again the next time the panel opens, for as long as the game runs.
class ChangeClubNamePanel : public NamePanel {
public:
    static constexpr const char* NAME = "ChangeClubNamePanel";
    // What fits the top menu's club name.
    static constexpr int MAX_NAME_LENGTH = 20;

    ChangeClubNamePanel(std::string name, UIManager& ui, SettingsStore& settings, GameManager& game);

protected:
    // The input keeps what the player typed; the name is its upper case, without the spaces
    // around it (a name of spaces only is no name).
    std::string NameOf(const std::string& typed) const override;
    void Confirm(const std::string& name) override;

private:
    SettingsStore& _settings;
    GameManager& _game;
};

}
