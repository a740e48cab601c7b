#pragma once
#include "data/SaveSnapshot.h"
#include "services/CipherKeys.h"
#include "services/SettingsStore.h"

#include <filesystem>
#include <future>
#include <string>

namespace korvel {

// The start's look at the player's own pair of files before anything reads them: the save is
// checked on a worker (its key derivation beside the settings store's) while the settings store
// opens with its own check. When either fails, or one is missing while a copy is kept, and the
// kept copy is whole, the pair is set aside and the copy restored in its place.
class StartupSaveCheck {
public:
    // Starts the save's check. The files are opened with their keys from `keys`; the kept copy
    // is made and read with the pass phrase.
    StartupSaveCheck(std::filesystem::path persistentFolder, std::string passPhrase, CipherKeys& keys);
    StartupSaveCheck(const StartupSaveCheck&) = delete;
    StartupSaveCheck& operator=(const StartupSaveCheck&) = delete;

    // The settings store's file, the restored copy's when the pair failed its check. Without a
    // whole copy, a settings store that fails throws what is wrong with it (SqlError), and a
    // save that fails is left for the database stage to say so.
    SqlDatabase OpenSettingsFile();
    // The failed check that made the copy come back; empty when it did not.
    const std::string& Restored() const { return _restored; }
    // The names the damaged files were set aside under.
    const std::vector<std::string>& SetAside() const { return _setAside; }

private:
    std::string SaveProblem() const;

    SaveSnapshot _snapshot;
    CipherKeys& _keys;
    std::future<std::string> _saveCheck;
    std::string _restored;
    std::vector<std::string> _setAside;
};

}
