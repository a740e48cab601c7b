/*
 * Keeps the unlocked achievements in a set, loaded from the file at construction, and appends a
 * line to the file for each new one. The user's name is looked up at each call, not kept.
 */
#include "services/LocalGameServices.h"

#include "core/Log.h"

#include <cstdlib>
#include <fstream>

namespace korvel {

namespace {
std::string LoginName()
{
    // A variable that is set but empty is passed over, so the next one is tried.
    for (const char* variable : { "USER", "LOGNAME" })
        if (const char* name = std::getenv(variable); name && *name)
            return name;
    return "Player";
}
}

LocalGameServices::LocalGameServices(SettingsStore& settings, const std::filesystem::path& persistentFolder)
    : _settings(settings), _file(persistentFolder / UNLOCKS_FILE)
{
    std::ifstream in(_file);
    for (std::string line; std::getline(in, line);)
        if (!line.empty())
            _unlocked.insert(line);
}

bool LocalGameServices::IsSignedIn() const
{
    return !UserName().empty();
}

std::string LocalGameServices::UserName() const
{
    return _settings.GetString(USER_KEY, LoginName());
}

void LocalGameServices::UnlockAchievement(const std::string& name)
{
    // A name is one line of the file; anything else is not an achievement of ours.
    if (name.empty() || name.find_first_of("\r\n") != std::string::npos || !IsSignedIn() || _unlocked.contains(name))
        return;
    std::ofstream out(_file, std::ios::app);
    out << name << '\n';
    // The flush brings out a failed open or write here. The name joins the set only after it, so a
    // failed unlock can be tried again.
    if (!out.flush()) {
        Log::Error("Game services: cannot record the achievement " + name);
        return;
    }
    _unlocked.insert(name);
    Log::Line("Game services: achievement unlocked: " + name);
}

}
