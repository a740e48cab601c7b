/*
 * Loads the JSON tables into plain rows of text and whole numbers for the generator. Read goes
 * through the tables one by one; ReadTable checks the shape of a file, then Text and Number turn
 * its columns into values. Missing files and missing columns give empty values, while malformed
 * ones throw, so a bad table stops the load before anything is drawn.
 */
#include "art/ArtSources.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <stdexcept>

namespace korvel {

namespace {
using Json = nlohmann::json;

// Reads a table file; an absent file is an empty table.
Json ReadTable(const std::filesystem::path& folder, const std::string& name, bool* present = nullptr)
{
    auto path = folder / name;
    // Lets the caller tell an absent file from an empty table, which otherwise look the same.
    if (present)
        *present = std::filesystem::exists(path);
    if (!std::filesystem::exists(path))
        return Json::array();
    std::ifstream in(path);
    Json table;
    try {
        table = Json::parse(in);
    } catch (const Json::parse_error& error) {
        throw std::runtime_error(path.string() + ": " + error.what());
    }
    if (!table.is_array())
        throw std::runtime_error(path.string() + ": expected an array of rows");
    // Text and Number look columns up by name, which needs objects, so the whole table is checked
    // before any row is used.
    for (const auto& row : table)
        if (!row.is_object())
            throw std::runtime_error(path.string() + ": every row must be an object");
    return table;
}

// Text columns may hold digits typed as numbers; both read as text.
std::string Text(const Json& row, const char* column)
{
    // A missing or null column reads as an empty string, 42 as "42", and other values as their
    // JSON text, such as "true".
    auto it = row.find(column);
    if (it == row.end() || it->is_null())
        return {};
    if (it->is_string())
        return it->get<std::string>();
    if (it->is_number_integer())
        return std::to_string(it->get<long long>());
    return it->dump();
}

// A missing or null column counts as 0, but an empty string is an error, because stoi finds no
// digits in it.
int Number(const Json& row, const char* column, const std::string& table)
{
    auto it = row.find(column);
    if (it == row.end() || it->is_null())
        return 0;
    if (it->is_number())
        return it->get<int>();
    if (it->is_string()) {
        try {
            // A failed conversion is swallowed here so that control falls to the throw below,
            // which names the table, row and column.
            return std::stoi(it->get<std::string>());
        } catch (const std::exception&) {
        }
    }
    throw std::runtime_error(table + " row \"" + Text(row, "Id") + "\": " + column + " is not a whole number");
}
}

// The braces fill each row struct by position, so the columns must stay in the order of the
// struct's fields.
ArtSources ArtSources::Read(const std::filesystem::path& folder)
{
    ArtSources sources;
    // HasQualities is set here and decides later whether card backgrounds are written at all.
    for (const auto& row : ReadTable(folder, "PlayerQuality.json", &sources.HasQualities))
        sources.Qualities.push_back({ Text(row, "Id"), Number(row, "SortQuality", "PlayerQuality"), Text(row, "TextColor"),
                                      Text(row, "LinesColor"), Number(row, "BrixHero", "PlayerQuality"),
                                      Number(row, "UniversalLink", "PlayerQuality"),
                                      Number(row, "HasFaderImg", "PlayerQuality") });
    for (const auto& row : ReadTable(folder, "Nations.json"))
        sources.Nations.push_back({ Text(row, "Id"), Text(row, "Name") });
    for (const auto& row : ReadTable(folder, "Leagues.json"))
        sources.Leagues.push_back({ Text(row, "Id"), Text(row, "Name") });
    for (const auto& row : ReadTable(folder, "Clubs.json"))
        sources.Clubs.push_back({ Text(row, "Id"), Text(row, "Name"), Text(row, "LeagueId") });
    for (const auto& row : ReadTable(folder, "Positions.json"))
        sources.Positions.push_back({ Text(row, "Id"), Text(row, "Name") });
    for (const auto& row : ReadTable(folder, "storePacks.json"))
        sources.Packs.push_back({ Text(row, "Id"), Text(row, "Name"), Text(row, "PackImg"),
                                  Number(row, "PlayerCount", "storePacks"), Text(row, "OverrideQuality"),
                                  Number(row, "Cost", "storePacks"), Text(row, "QualityOdds"), Text(row, "IsPromo") });
    for (const auto& row : ReadTable(folder, "formations.json")) {
        Formation formation { Text(row, "Id"), Text(row, "Name"), {}, Text(row, "Lines") };
        // Reads Player0 to Player10. A missing column still adds an empty string, so Slots has
        // eleven entries and its index matches the column number.
        for (int slot = 0; slot < 11; ++slot)
            formation.Slots.push_back(Text(row, ("Player" + std::to_string(slot)).c_str()));
        sources.Formations.push_back(std::move(formation));
    }
    for (const auto& row : ReadTable(folder, "Achievements.json"))
        sources.Achievements.push_back({ Text(row, "Id"), Number(row, "Img", "Achievements"), Text(row, "Name"),
                                         Text(row, "Category"), Number(row, "Value", "Achievements") });
    for (const auto& row : ReadTable(folder, "Sbc.json"))
        sources.Challenges.push_back({ Text(row, "Id"), Text(row, "Image"), Text(row, "Name") });
    return sources;
}

}
