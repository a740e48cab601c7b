/*
 * Keeps an in-memory copy of the coin balance in step with the save and turns reward texts into
 * save changes. Adding or removing coins only applies a SaveChange; the new balance comes back
 * through SaveApplied, which updates the copy and the top menu. Start runs the online stage as a
 * task and fires OnlineDataDownloadDone when the sync has ended.
 */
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
    // "pa#12:3" gives "12:3"; a text without "#" gives an empty view. The result points into
    // `reward`, which must outlive it.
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

GameManager::GameManager(SettingsStore& settings, DatabaseManager& database) : _settings(settings), _database(database)
{
    _instance = this;
    if (settings.IsOpen())
        ReadBalance();
    // The change has stored the new balance; only memory and the top menu follow it.
    _saveApplied = database.SaveApplied.Subscribe([this](const SaveResult& result) {
        // Holds a value only if the change stored the coins key; other saves leave the balance
        // alone.
        if (const auto coins = result.Stored(SettingsKeys::COINS.Name)) {
            _coins = *coins;
            UpdateCoins();
        }
    });
}

GameManager::~GameManager()
{
    // Cleared only if it still points here, so a manager made later keeps its place.
    if (_instance == this)
        _instance = nullptr;
}

void GameManager::Start(TaskScheduler& tasks, OnlineSync& sync)
{
    _sync = &sync;
    _internetData = tasks.Start(GetInternetData(sync));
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

void GameManager::ReadBalance()
{
    _coins = Get(_settings, SettingsKeys::COINS);
    UpdateCoins();
}

void GameManager::AddCoins(int ammount)
{
    // `_coins` is not touched here: it follows through SaveApplied once the change is stored.
    _database.Apply(SaveChange().AddCoins(ammount));
}

void GameManager::RemoveCoins(int ammount)
{
    _database.Apply(SaveChange().RemoveCoins(ammount));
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
    SaveChange change;
    DropSelectedReward(reward, change);
    _database.Apply(change);
}

// The first two letters choose the kind. "pa#12:3" adds pack 12 three times; without the colon it
// logs an error and leaves `change` as it was. An unknown pack adds nothing, and an unknown card
// is logged.
void GameManager::DropSelectedReward(const std::string& reward, SaveChange& change)
{
    const std::string_view text(reward);
    if (text.starts_with("co")) {
        change.AddCoins(ReadWholeNumber(Payload(text)));
    } else if (text.starts_with("pa")) {
        const auto payload = Payload(text);
        const auto colon = payload.find(':');
        if (colon == std::string_view::npos) {
            Log::Error("Reward Format is wrong!");
            return;
        }
        if (const StorePack* pack = _database.SelectStorePack(std::string(payload.substr(0, colon))))
            change.AddPacks(*pack, ReadWholeNumber(payload.substr(colon + 1)));
    } else if (text.starts_with("pl")) {
        if (const Player* card = _database.SelectSinglePlayer(std::string(Payload(text))))
            change.AddCard(*card);
        else
            Log::Error("ERROR: reward card " + std::string(Payload(text)) + " not found");
    }
}

}
