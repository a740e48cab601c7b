#pragma once
#include "club/TransferList.h"
#include "config/BuildConfig.h"
#include "data/DatabaseManager.h"
#include "matches/DailyOpponents.h"
#include "packs/PackDraw.h"
#include "packs/PromoPacks.h"
#include "support/TempFolder.h"

#include <memory>

namespace korvel {

// A fresh persistent folder, settings store and DatabaseManager over a package folder built
// by the content builder. Start runs the database stage; Restart begins a new run on the
// same persistent folder, as a second start of the game would.
class DataWorld {
public:
    explicit DataWorld(std::filesystem::path package, int appVersion = 57) : _package(std::move(package)), _appVersion(appVersion)
    {
        Make();
    }

    void Start() { Database->GameManagerDone(); }
    void Restart(int appVersion)
    {
        _appVersion = appVersion;
        Database.reset();
        Settings.reset();
        Make();
        Start();
    }
    void Restart() { Restart(_appVersion); }

    const std::filesystem::path& PersistentPath() const { return _persistent.Path(); }
    const std::filesystem::path& PackagePath() const { return _package; }

    std::unique_ptr<SettingsStore> Settings;
    Random Unseeded { 42 };
    std::unique_ptr<DatabaseManager> Database;

private:
    void Make()
    {
        Settings = std::make_unique<SettingsStore>(_persistent.Path(), config::DATABASE_KEY);
        Database = std::make_unique<DatabaseManager>(
            *Settings, DatabaseManager::Folders { FileStorage(_package), FileStorage(_persistent.Path()) }, Unseeded, _appVersion,
            config::DATABASE_KEY,
            CatalogueRules { .TransferList = TransferList::Select,
                             .PromoPacks = PromoPacks::Select,
                             .DailyOpponents = DailyOpponents::Select,
                             .DailyRewards = DailyOpponents::SetChallengeSquadRewards,
                             .PackDraw = PackDraw::Create });
    }

    TempFolder _persistent;
    std::filesystem::path _package;
    int _appVersion;
};

}
