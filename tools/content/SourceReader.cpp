/*
 * Reads a folder of JSON files into the content sources, checking each row against its table's
 * schema. The kind and the info tables come first, then the cards, either listed in a file or
 * generated from rules that lean on those tables, and last the optional save tables. ParseFile
 * gets a file into JSON, and ReadRows turns an array into typed rows in schema order. Faults are
 * gathered in one list across all of these steps and are acted on only at the end of Read, so one
 * run can report many of them.
 */
#include "SourceReader.h"
#include "ContentSchema.h"
#include "GeneratorRules.h"
#include "PlayerGenerator.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <limits>

namespace korvel {

namespace {
using nlohmann::json;

// How problems name the cards made from generator/.
constexpr const char* GENERATED_CARDS = "generated cards";

// A value as the message shows it, cut short so a stray array does not flood the output.
std::string Shown(const json& value)
{
    // The cut counts bytes of the compact JSON: a value of 100 bytes shows as 40 and then "...".
    std::string text = value.dump();
    constexpr std::size_t LIMIT = 40;
    return text.size() > LIMIT ? text.substr(0, LIMIT) + "..." : text;
}

// The phrases complete the message "column X must be ...".
const char* TypeWanted(ColumnType type)
{
    switch (type) {
    case ColumnType::Text:
        return "a string";
    case ColumnType::Integer:
        return "a whole number";
    case ColumnType::Real:
        return "a number";
    }
    return "a value";
}

// The value of a column in its type, or nothing when the JSON value does not fit it.
std::optional<ContentValue> Typed(const json& value, ColumnType type)
{
    switch (type) {
    case ColumnType::Text:
        if (value.is_string())
            return value.get<std::string>();
        break;
    case ColumnType::Integer:
        // The game reads integer columns as 32-bit numbers.
        if (value.is_number_unsigned()) {
            // Parsed numbers without a minus sign are held as unsigned, and is_number_integer is
            // true for them too, so this branch has to come first. Comparing as unsigned keeps
            // huge values from turning negative: 2147483647 fits and 2147483648 does not.
            if (value.get<std::uint64_t>() <= static_cast<std::uint64_t>(std::numeric_limits<int>::max()))
                return static_cast<int>(value.get<std::uint64_t>());
        } else if (value.is_number_integer()) {
            const auto number = value.get<std::int64_t>();
            if (number >= std::numeric_limits<int>::min() && number <= std::numeric_limits<int>::max())
                return static_cast<int>(number);
        }
        break;
    case ColumnType::Real:
        // A whole number is accepted for a real column, so 3 is stored as 3.0; the reverse does
        // not hold, and 3.0 is refused for an integer column.
        if (value.is_number())
            return value.get<double>();
        break;
    }
    return std::nullopt;
}

// The value of a column the row leaves out: its fallback text, or zero for a computed
// number until the builder fills it.
ContentValue Fallback(const ColumnSchema& column)
{
    if (column.Type == ColumnType::Text)
        return column.Fallback;
    // The int and double literals give the value the same type that Typed gives for such a column.
    if (column.Type == ColumnType::Integer)
        return 0;
    return 0.0;
}

// Has to work for rows that are themselves faulty, since the label is made before any check: label
// columns that are missing or not strings are passed over, and a row that is not an object is
// named by its source and index alone.
std::string RowLabel(const ContentTable& table, std::size_t index, const json& row)
{
    std::vector<std::pair<std::string, std::string>> names;
    if (row.is_object())
        for (const auto& column : table.Schema().LabelColumns) {
            const auto found = row.find(column);
            if (found != row.end() && found->is_string())
                names.emplace_back(column, found->get<std::string>());
        }
    return ContentTable::RowLabel(table.SourceLabel(), index, names);
}
}

SourceReader::SourceReader(std::filesystem::path sourcesDir, int playerScale)
    : _sourcesDir(std::move(sourcesDir)), _playerScale(playerScale)
{
}

ContentSources SourceReader::Read() const
{
    // Thrown at once, since without the folder each required file would be reported as missing.
    if (!std::filesystem::is_directory(_sourcesDir))
        throw ContentRefused({ _sourcesDir.string() + ": not a content source folder" });
    ContentSources sources;
    ContentProblems problems;

    // Shared by all the reads below. It is used only after ParseFile returns true, so content left
    // from an earlier file is not taken for the next one.
    json parsed;
    if (ParseFile(ContentSchema::KIND_SOURCE, false, parsed, problems))
        ReadKind(parsed, sources, problems);
    for (auto& table : sources.InfoTables())
        if (ParseFile(table.SourceLabel(), true, parsed, problems))
            ReadRows(parsed, table, problems);

    const auto generator = _sourcesDir / ContentSchema::GENERATOR_FOLDER;
    const bool listed = std::filesystem::exists(_sourcesDir / ContentSchema::PLAYERS_SOURCE);
    if (std::filesystem::is_directory(generator)) {
        if (listed) {
            // Neither source takes precedence: with both present no cards are read at all.
            problems.Add(ContentSchema::PLAYERS_SOURCE,
                         "the cards come from players.json or from the rules in generator/, not both: remove one");
        } else if (problems.Empty()) {
            // The rules name nations, clubs and qualities, so they are read against tables that
            // read cleanly.
            sources.Players().SetSourceLabel(GENERATED_CARDS);
            ContentProblems ruleProblems;
            const auto rules = GeneratorRules::Read(generator, sources, ruleProblems);
            // Cards are generated only from rules that read without a problem. Generate can add
            // problems of its own, such as a squad that cannot be filled, and these join the main
            // list below.
            if (ruleProblems.Empty())
                PlayerGenerator(rules, sources, _playerScale).Generate(ruleProblems);
            problems.Append(ruleProblems);
        }
    } else if (!listed) {
        problems.Add(ContentSchema::PLAYERS_SOURCE,
                     "missing: list the cards in it, or give the rules to generate them in generator/");
    } else if (ParseFile(ContentSchema::PLAYERS_SOURCE, true, parsed, problems)) {
        ReadRows(parsed, sources.Players(), problems);
    }

    // The save file may be absent, and it may name just some of the save tables.
    if (ParseFile(ContentSchema::SAVE_SOURCE, false, parsed, problems)) {
        if (!parsed.is_object()) {
            problems.Add(ContentSchema::SAVE_SOURCE, "must be an object of save tables, {\"savedPlayers\": [...], ...}");
        } else {
            for (const auto& [name, rows] : parsed.items()) {
                // Checked against the schemas first, so SaveTable is asked only for names that
                // exist.
                bool known = false;
                for (const auto& schema : ContentSchema::SaveTables())
                    known = known || schema.Name == name;
                if (!known) {
                    problems.Add(ContentSchema::SAVE_SOURCE, "no save table is named \"" + name + "\"");
                    continue;
                }
                ReadRows(rows, sources.SaveTable(name), problems);
            }
        }
    }
    problems.RefuseIfAny();
    return sources;
}

void SourceReader::ReadKind(const json& declaration, ContentSources& sources, ContentProblems& problems)
{
    // The tests come before the lookup because reading a missing key from a const object is
    // undefined. Without a "kind" the value is null, which matches neither name and is reported.
    const auto kind = declaration.is_object() && declaration.contains("kind") ? declaration["kind"] : json();
    if (kind == "game")
        sources.SetKind(ContentKind::Game);
    else if (kind != "fixture")
        problems.Add(ContentSchema::KIND_SOURCE,
                     "must be {\"kind\": \"game\"} or {\"kind\": \"fixture\"}, not " + Shown(declaration));
}

// Returns true only when parsed holds this file's content. A missing file that is not required
// gives false without a problem, so the caller just skips it.
bool SourceReader::ParseFile(const std::string& fileName, bool required, json& parsed, ContentProblems& problems) const
{
    const auto path = _sourcesDir / fileName;
    if (!std::filesystem::exists(path)) {
        if (required)
            problems.Add(fileName, "missing: every table needs its source file ([] when it has no rows)");
        return false;
    }
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        problems.Add(fileName, "cannot be read");
        return false;
    }
    try {
        // A parse error is thrown before the assignment, so parsed keeps its earlier value.
        parsed = json::parse(file);
    } catch (const json::parse_error& error) {
        problems.Add(fileName, std::string("malformed JSON: ") + error.what());
        return false;
    }
    return true;
}

void SourceReader::ReadRows(const json& rows, ContentTable& table, ContentProblems& problems)
{
    const auto& schema = table.Schema();
    if (!rows.is_array()) {
        problems.Add(table.SourceLabel(), "must be an array of row objects");
        return;
    }
    for (std::size_t index = 0; index < rows.size(); ++index) {
        const json& row = rows[index];
        const std::string where = RowLabel(table, index, row);
        if (!row.is_object()) {
            problems.Add(where, "must be an object of column values, not " + Shown(row));
            continue;
        }
        // Checking goes on after the first fault so that all the faults of a row are reported, and
        // the flag then keeps the row out of the table.
        bool fits = true;
        for (const auto& [key, value] : row.items()) {
            const auto column = schema.ColumnIndex(key);
            if (!column) {
                problems.Add(where, "unknown column " + key);
                fits = false;
            } else if (schema.Columns[*column].Source == ColumnSource::Computed) {
                problems.Add(where, key + " is computed by the builder; leave it out");
                fits = false;
            }
        }
        // Filled by walking the schema, not the row, so each value's position matches its column
        // whatever order the keys have in the file.
        std::vector<ContentValue> values;
        for (const auto& column : schema.Columns) {
            const auto found = row.find(column.Name);
            if (found == row.end()) {
                if (column.Source == ColumnSource::Required) {
                    problems.Add(where, "missing column " + column.Name);
                    fits = false;
                }
                // Holds the place of the absent column; without it the values after it would shift
                // by one.
                values.push_back(Fallback(column));
                continue;
            }
            auto value = Typed(*found, column.Type);
            if (!value) {
                problems.Add(where, "column " + column.Name + " must be " + TypeWanted(column.Type) + ", not " + Shown(*found));
                fits = false;
                // Nothing is pushed for a mistyped value, so with three columns and a bad second
                // one the list ends with two entries. That is harmless only because fits is now
                // false and the list is dropped.
                continue;
            }
            values.push_back(std::move(*value));
        }
        if (fits)
            table.AddRow(std::move(values));
    }
}

}
