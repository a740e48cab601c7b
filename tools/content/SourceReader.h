#pragma once
#include "ContentProblems.h"
#include "ContentSources.h"

#include <nlohmann/json_fwd.hpp>

#include <filesystem>

namespace korvel {

// Reads a content source folder: one JSON array of row objects per table, keyed by the exact
// column names, and the optional saved.json and content.json. Checks the shape of every row
// (JSON, columns, value types) and fills the omitted optional columns. The cards are listed in
// players.json, or generated from the rules of generator/ (PlayerGenerator).
class SourceReader {
public:
    // playerScale is the size factor for generated players; cards listed literally in
    // players.json are read as they are.
    SourceReader(std::filesystem::path sourcesDir, int playerScale);

    // Throws ContentRefused listing every shape problem of the folder.
    ContentSources Read() const;

private:
    bool ParseFile(const std::string& fileName, bool required, nlohmann::json& parsed, ContentProblems& problems) const;
    static void ReadKind(const nlohmann::json& declaration, ContentSources& sources, ContentProblems& problems);
    static void ReadRows(const nlohmann::json& rows, ContentTable& table, ContentProblems& problems);

    std::filesystem::path _sourcesDir;
    int _playerScale;
};

}
