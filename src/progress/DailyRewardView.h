#pragma once
#include "progress/DailyGifts.h"
#include "ui/View.h"

#include <array>
#include <memory>

namespace korvel {

class Button;
class DatabaseManager;
class DayObjectController;
class GameManager;
class RichText;
struct PlayerControllerContext;

// The run of seven daily gifts, one to collect each calendar day. The run is read when the
// interface starts; a missed day or the end of the run starts it again at the first gift.
class DailyRewardView : public View {
public:
    static constexpr const char* NAME = "DailyRewardView";
    static constexpr const char* TITLE = "Daily Rewards";
    static constexpr float DISABLED_OPACITY = 0.5f;

    DailyRewardView(std::string name, UIManager& ui, SettingsStore& settings, DatabaseManager& database, GameManager& game,
                    PlayerControllerContext& cards);
    ~DailyRewardView() override;

    void Initialize() override;
    const DailyGifts& Gifts() const { return *_gifts; }
    DayObjectController& Day(int index) { return *_days.at(static_cast<std::size_t>(index)); }

protected:
    void WhenShown() override;

private:
    void DrawCollectButton();
    void Collect();

    SettingsStore& _settings;
    DatabaseManager& _database;
    GameManager& _game;
    std::unique_ptr<DailyGifts> _gifts;
    std::array<DayObjectController*, DailyGifts::DAYS> _days {};
    Button& _collectButton;
    RichText& _statusText;
};

}
