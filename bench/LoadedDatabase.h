// The database stage alone over a prepared folder, without screens: the settings store, the
// seeded generator and DatabaseManager with the game's own loading rules, loaded at once.
#pragma once
#include "club/TransferList.h"
#include "config/BuildConfig.h"
#include "data/DatabaseManager.h"
#include "matches/DailyOpponents.h"
#include "packs/PackDraw.h"
#include "packs/PromoPacks.h"

#include <cstdlib>
#include <filesystem>
#include <iostream>

namespace korvel {

struct LoadedDatabase {
    LoadedDatabase(const std::filesystem::path& package, const std::filesystem::path& persistent)
        : settings(persistent, config::DATABASE_KEY),
          database(settings, DatabaseManager::Folders { FileStorage(package), FileStorage(persistent) }, random,
                   config::APP_VERSION, config::DATABASE_KEY,
                   { .TransferList = TransferList::Select,
                     .PromoPacks = PromoPacks::Select,
                     .DailyOpponents = DailyOpponents::Select,
                     .DailyRewards = DailyOpponents::SetChallengeSquadRewards,
                     .PackDraw = PackDraw::Create })
    {
        database.GameManagerDone();
        if (!database.Loaded()) {
            std::cerr << "start-up failed: " << database.LoadError() << "\n";
            std::exit(1);
        }
    }
    SettingsStore settings;
    Random random { 7 };
    DatabaseManager database;
};

}
