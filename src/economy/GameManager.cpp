#include "economy/GameManager.h"
#include "economy/OnlineSync.h"
#include "data/DatabaseManager.h"
#include "data/SettingsKeys.h"
#include "core/Log.h"
#include "core/NumberFormat.h"
#include "core/TaskScheduler.h"
#include "core/WholeNumber.h"

namespace korvel {

GameManager* GameManager::_instance = nullptr;
GameEvent GameManager::OnlineDataDownloadDone;

namespace {
// The text after the first "#" up to the next one (the second part when split at "#").
std::string_view Payload(std::string_view reward)
{
    const auto hash = reward.find('#');
    if (hash == std::string_view::npos)
        return {};
    const auto rest = reward.substr(hash + 1);
    return rest.substr(0, rest.find('#'));
}
}

std::string CoinsText(int coins)
{
    return (coins == 0 ? std::string("0") : FormatGrouped(coins)) + " <sprite=0>";
}

GameManager::GameManager(SettingsStore& settings, DatabaseManager& database)
    : _settings(settings), _database(database), _coins(Get(settings, SettingsKeys::COINS))
{
    _instance = this;
}

GameManager::~GameManager()
{
    if (_instance == this)
        _instance = nullptr;
}

void GameManager::Start(TaskScheduler& tasks, OnlineSync& sync)
{
    _sync = &sync;
    tasks.Start(*this, GetInternetData(sync));
}

Task GameManager::GetInternetData(OnlineSync& sync)
{
    co_await NextFrame();
    co_await sync.Run();
    OnlineDataDownloadDone.Fire();
}

bool GameManager::InternetUpdateDone() const
{
    return _sync && _sync->InternetUpdateDone();
}

void GameManager::AddCoins(int ammount)
{
    _coins += ammount;
    Set(_settings, SettingsKeys::COINS, _coins);
    UpdateCoins();
}

void GameManager::RemoveCoins(int ammount)
{
    _coins -= ammount;
    Set(_settings, SettingsKeys::COINS, _coins);
    UpdateCoins();
}

void GameManager::UpdateCoins()
{
    if (_topMenu)
        _topMenu->SetCoinsText(CoinsText(_coins));
}

void GameManager::UpdateClubName()
{
    if (_topMenu)
        _topMenu->SetClubNameText(Get(_settings, SettingsKeys::CLUB_NAME));
}

void GameManager::DropSelectedReward(const std::string& reward)
{
    const std::string_view text(reward);
    if (text.starts_with("co")) {
        AddCoins(ReadWholeNumber(Payload(text)));
    } else if (text.starts_with("pa")) {
        const auto payload = Payload(text);
        const auto colon = payload.find(':');
        if (colon == std::string_view::npos) {
            Log::Error("Reward Format is wrong!");
            return;
        }
        _database.InsertOrUpdateSavedStorePack(std::string(payload.substr(0, colon)), ReadWholeNumber(payload.substr(colon + 1)));
    } else if (text.starts_with("pl")) {
        if (const Player* card = _database.SelectSinglePlayer(std::string(Payload(text))))
            _database.InsertIntoPlayerSave(*card);
        else
            Log::Error("ERROR: reward card " + std::string(Payload(text)) + " not found");
    }
}

}
