#pragma once
#include "services/SqlDatabase.h"

#include <array>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace korvel {

// The one kept copy of the player's own pair of files, the save database and the settings
// store, taken together so that coins and cards match. It lives in the folder Backup of the
// persistent folder: each copy in a folder of its own, and the file Backup/current naming the
// whole, checked one. A copy cut short by a crash is never named, so it never passes for whole.
class SaveSnapshot {
public:
    static constexpr const char* FOLDER = "Backup";
    static constexpr const char* MARKER = "Backup/current";
    // Added to a working file's name, with the time, when it is set aside.
    static constexpr const char* DAMAGED_SUFFIX = ".damaged-";
    // The pair, by file name.
    static const std::array<const char*, 2> FILES;

    SaveSnapshot(std::filesystem::path persistentFolder, std::string key);

    // The folder of the copy the marker names; empty when none is.
    std::filesystem::path Current() const;
    // What keeps the named copy from being restored, empty when it is whole: no copy, a file
    // missing, or one that does not open with the key, fails the integrity check or lacks a table.
    std::string Problem() const;
    // Sets the working pair aside (each file renamed with DAMAGED_SUFFIX and the time, kept for
    // the player) and puts the copy's files in their place; the names they were set aside under.
    std::vector<std::string> Restore() const;

    // A new, empty folder for the next copy; folders of copies that were never named go.
    std::filesystem::path Begin() const;
    // Makes the checked copy in `folder` the one kept: its files reach the disk before the
    // marker names it, and the copy it replaces is removed after.
    void Publish(const std::filesystem::path& folder) const;

    // What keeps one file of the pair, open on `database` as `schema`, from serving the game:
    // empty when it passes the integrity check and has its tables.
    static std::string FileProblem(const SqlDatabase& database, std::string_view schema, std::string_view file);

    const std::filesystem::path& PersistentFolder() const { return _persistent; }
    const std::string& Key() const { return _key; }

private:
    std::filesystem::path _persistent;
    std::string _key;
};

}
