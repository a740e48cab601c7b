#pragma once
#include <string>
#include <vector>

namespace korvel {

class DatabaseManager;
class GameManager;

// The reward panel's grant: the rewards of a show are given when the panel is shown, not when
// it is closed, and exactly once per show, however often the panel's show moment runs. A mode
// whose own change already granted them shows them without giving them again.
class RewardGrant {
public:
    enum class Mode {
        OnShow, // the panel gives the rewards as it is shown
        AlreadyGranted, // the change that earned them gave them; the panel only shows them
    };

    RewardGrant(DatabaseManager& database, GameManager& game);

    // The panel is opened with new rewards.
    void NewShow(Mode mode) { _granted = mode == Mode::AlreadyGranted; }
    // The panel is shown with these rewards: gives them all in one change, unless this show
    // already did or they were granted before. True when it gave them.
    bool Shown(const std::vector<std::string>& rewards);

private:
    DatabaseManager& _database;
    GameManager& _game;
    bool _granted = false;
};

}
