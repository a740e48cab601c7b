#pragma once
#include <string>
#include <vector>

namespace korvel {

class GameManager;

// The reward panel's grant: the rewards of a show are given when the panel is shown, not when
// it is closed, and exactly once per show, however often the panel's show moment runs.
class RewardGrant {
public:
    explicit RewardGrant(GameManager& game);

    // The panel is shown with these rewards: gives each in turn, unless this show already
    // did. True when it gave them.
    bool Shown(const std::vector<std::string>& rewards);
    // The panel is hidden: the next show grants its own rewards.
    void Hidden() { _granted = false; }

private:
    GameManager& _game;
    bool _granted = false;
};

}
