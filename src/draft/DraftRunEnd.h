#pragma once
#include <optional>
#include <string>

namespace korvel {

class AchievementsManager;
class DatabaseManager;
class DraftStore;
class GameManager;
class Random;

// The end of a draft's run, after four wins or the first loss: the saved draft deleted, the
// reward of its number of wins granted (its packs and coins) and, at four wins, one more draft
// won ("WinDraftNum"), all in one change of the save. A crash leaves the run either over
// with its reward or still saved with its results, never both and never neither.
class DraftRunEnd {
public:
    static constexpr const char* WIN_COUNTER = "WinDraftNum";

    struct Ending {
        int Wins = 0;
        // The reward text granted, "pa#<id>:<count>/co#<amount>".
        std::string Reward;
    };

    // `random` is the unseeded generator (the reward's draw).
    DraftRunEnd(DatabaseManager& database, DraftStore& store, GameManager& game, const AchievementsManager& achievements,
                Random& random);

    // Ends the saved draft's run when it is over; nothing (and none) without a saved draft or
    // while a match is still to be played, so a second tap grants nothing again.
    std::optional<Ending> EndDraft();

    // What the reward panel is shown with: "draft:" and the wins.
    static std::string RewardPanelText(int wins) { return "draft:" + std::to_string(wins); }

private:
    DatabaseManager& _database;
    DraftStore& _store;
    GameManager& _game;
    const AchievementsManager& _achievements;
    Random& _random;
};

}
