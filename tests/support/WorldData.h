#pragma once
#include "app/GameWorld.h"

#include <filesystem>

namespace korvel {

// The data side of a game world under the names DataWorld gives it, so that a screen test
// reaches the settings and the catalogues as a data test does.
class WorldData {
public:
    explicit WorldData(GameWorld& world)
        : Settings(&world.Settings()),
          Database(&world.Database()),
          Unseeded(world.Unseeded()),
          _persistent(world.Options().PersistentFolder)
    {
    }

    const std::filesystem::path& PersistentPath() const { return _persistent; }

    SettingsStore* const Settings;
    DatabaseManager* const Database;
    Random& Unseeded;

private:
    std::filesystem::path _persistent;
};

}
