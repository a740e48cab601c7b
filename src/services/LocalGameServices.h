#pragma once
#include "services/GameServices.h"
#include "services/SettingsStore.h"

#include <filesystem>
#include <set>
#include <string>

namespace korvel {

// The game services of this desktop build. The player counts as signed in under the name in
// the settings key "gameServicesUser" (default: the system's login name); an empty name
// means signed out. Unlocked achievements are kept in a file, one name a line.
class LocalGameServices final : public GameServices {
public:
    static constexpr const char* USER_KEY = "gameServicesUser";
    static constexpr const char* UNLOCKS_FILE = "unlockedAchievements.txt";

    LocalGameServices(SettingsStore& settings, const std::filesystem::path& persistentFolder);

    bool IsSignedIn() const override;
    std::string UserName() const override;
    void UnlockAchievement(const std::string& name) override;

    const std::set<std::string>& Unlocked() const { return _unlocked; }

private:
    SettingsStore& _settings;
    std::filesystem::path _file;
    std::set<std::string> _unlocked;
};

}
