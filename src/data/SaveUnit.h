#pragma once
#include "data/SaveChange.h"
#include "data/SaveResult.h"
#include "services/SqlDatabase.h"

namespace korvel {

// Writes a SaveChange in one transaction over the save database and, for its settings
// values, the settings store attached to the same connection (SQLite then commits both files
// through a super-journal). Holds no state of the game: the caller reloads what changed.
class SaveUnit {
public:
    // The name the settings store is attached under.
    static constexpr const char* SETTINGS_SCHEMA = "settingsStore";

    explicit SaveUnit(const SqlDatabase& save) : _save(save) { }

    // Every step in order, then the commit. Throws SqlError when any of it fails; the
    // transaction is then rolled back and neither file has changed.
    SaveResult Commit(const SaveChange& change) const;

private:
    void WriteSetting(const SaveChange::SettingStep& step) const;
    int StoredSetting(const std::string& key) const;
    void WriteCard(const SaveChange::CardStep& step) const;
    void WritePack(const SaveChange::PackStep& step) const;
    void WriteRow(const SaveChange::RowStep& step) const;

    const SqlDatabase& _save;
};

}
