#pragma once
#include "ui/View.h"

#include <array>

namespace korvel {

class DatabaseManager;
class MatchSelectionButton;
class RichText;
class SettingsStore;
struct PlayerControllerContext;
struct Squad;

// The daily match list: exactly three opponents, easy, middle and hard (match0 to match2),
// with their rewards; a beaten one is locked until the next day's opponents, and the refresh
// label says when they come. A tap on an open opponent shows its squad, with the player's best
// saved squad to play it.
class MatchSelectionView : public View {
public:
    static constexpr const char* NAME = "MatchSelectionView";
    static constexpr const char* NO_SAVED_SQUADS = "No saved squads found!";
    static constexpr std::size_t OPPONENTS = 3;

    MatchSelectionView(std::string name, UIManager& ui, DatabaseManager& database, SettingsStore& settings,
                       PlayerControllerContext& cards);

    MatchSelectionButton& Button(std::size_t index) { return *_buttons.at(index); }

protected:
    void WhenShown() override;
    void WhenHidden() override;

private:
    void OpponentClicked(const Squad& opponent);

    DatabaseManager& _database;
    SettingsStore& _settings;
    std::array<MatchSelectionButton*, OPPONENTS> _buttons {};
    RichText& _refreshText;
};

}
