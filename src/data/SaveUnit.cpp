/*
 * Turns the steps of a SaveChange into SQL and runs them inside one transaction. Commit writes
 * settings, cards, packs and table rows in that order, reads the touched settings back and commits
 * last. The settings statements address the attached store by its schema name, so it must be
 * attached to the connection under SETTINGS_SCHEMA before Commit is called.
 */
#include "data/SaveUnit.h"

#include <algorithm>

namespace korvel {

namespace {
// Built at start-up in the order written, so this name must stay above the statements that join it
// in.
const std::string SETTINGS_TABLE = std::string(SaveUnit::SETTINGS_SCHEMA) + ".settings";
// An absent key starts from the step's default; a present one changes from what it holds.
const std::string SETTING_SET = "INSERT INTO " + SETTINGS_TABLE
    + " (key, value) VALUES (?1, ?2) ON CONFLICT(key) DO UPDATE SET value = excluded.value";
// With a default of 50000 and a step of 200, an absent key is stored as 50200, while a present 300
// becomes 500.
const std::string SETTING_ADD = "INSERT INTO " + SETTINGS_TABLE
    + " (key, value) VALUES (?1, ?2 + ?3) ON CONFLICT(key) DO UPDATE SET value = value + ?3";
// The limit is compared with the value before the addition, so a result can pass it by one step:
// with HoldAt 100 and a step of 1, 100 becomes 101, and the next write sets 101 back to 100.
const std::string SETTING_COUNTER = "INSERT INTO " + SETTINGS_TABLE
    + " (key, value) VALUES (?1, CASE WHEN ?2 <= ?4 THEN ?2 + ?3 ELSE ?4 END) "
      "ON CONFLICT(key) DO UPDATE SET value = CASE WHEN value <= ?4 THEN value + ?3 ELSE ?4 END";
const std::string SETTING_READ = "SELECT value FROM " + SETTINGS_TABLE + " WHERE key = ?";

void BindValue(SqlStatement& statement, int index, const SaveChange::RowValue& value)
{
    // The type held at run time picks the Bind overload, so a new alternative in RowValue needs an
    // overload to compile.
    std::visit([&](const auto& held) { statement.Bind(index, held); }, value);
}

// "WHERE "a" = ? AND "b" = ?" for the key's columns; nothing for an empty key.
std::string WhereClause(const SaveChange::Row& key)
{
    std::string where;
    for (const auto& [column, value] : key)
        where += (where.empty() ? " WHERE " : " AND ") + QuoteIdentifier(column) + " = ?";
    return where;
}
}

SaveResult SaveUnit::Commit(const SaveChange& change) const
{
    SaveResult result;
    SqlTransaction transaction(_save);
    for (const auto& step : change.Settings())
        WriteSetting(step);
    for (const auto& step : change.Cards())
        WriteCard(step);
    for (const auto& step : change.Packs())
        WritePack(step);
    for (const auto& step : change.Rows())
        WriteRow(step);
    // Read after all writes, so a key changed by two steps reports its final value, and before the
    // commit, so a failed read undoes the change as well.
    for (const auto& step : change.Settings()) {
        result.Settings[step.Key] = StoredSetting(step.Key);
        if (step.What == SaveChange::SettingStep::Kind::Counter
            && std::find(result.Counters.begin(), result.Counters.end(), step.Key) == result.Counters.end())
            result.Counters.push_back(step.Key);
    }
    transaction.Commit();
    return result;
}

void SaveUnit::WriteSetting(const SaveChange::SettingStep& step) const
{
    using Kind = SaveChange::SettingStep::Kind;
    switch (step.What) {
    case Kind::Set:
        _save.Execute(SETTING_SET, step.Key, step.Value);
        break;
    case Kind::Add:
        _save.Execute(SETTING_ADD, step.Key, step.Default, step.Value);
        break;
    case Kind::Counter:
        _save.Execute(SETTING_COUNTER, step.Key, step.Default, step.Value, step.HoldAt);
        break;
    }
}

int SaveUnit::StoredSetting(const std::string& key) const
{
    auto statement = _save.Prepare(SETTING_READ);
    statement.Bind(1, key);
    // Commit asks only for keys it has just written; 0 covers a key without a row.
    return statement.Step() ? statement.ColumnInt(0) : 0;
}

void SaveUnit::WriteCard(const SaveChange::CardStep& step) const
{
    using Kind = SaveChange::CardStep::Kind;
    switch (step.What) {
    case Kind::AddOne:
        // Decided card by card, so a card twice in one pack gets one row and two copies.
        _save.Execute("UPDATE savedPlayers SET Count = Count + 1 WHERE Id = ? AND ClassId = ?", step.Id, step.ClassId);
        // Refers to the UPDATE just above, so no other statement may come between the two.
        if (_save.ChangedRows() == 0)
            _save.Execute("INSERT INTO savedPlayers (Id, ClassId, Count) VALUES (?, ?, 1)", step.Id, step.ClassId);
        break;
    case Kind::RemoveOne:
        // The row stays when the count falls from 1 to 0, and a later AddOne raises that same row
        // again.
        _save.Execute("UPDATE savedPlayers SET Count = Count - 1 WHERE Id = ? AND ClassId = ?", step.Id, step.ClassId);
        break;
    case Kind::SetCount:
        _save.Execute("UPDATE savedPlayers SET Count = ? WHERE Id = ? AND ClassId = ?", step.Count, step.Id, step.ClassId);
        break;
    }
}

void SaveUnit::WritePack(const SaveChange::PackStep& step) const
{
    if (step.What == SaveChange::PackStep::Kind::UseOne) {
        _save.Execute("UPDATE savedStorePacks SET Count = Count - 1 WHERE Id = ?", step.Id);
        return;
    }
    // Three promo packs raise both counts by 3; three others raise Count by 3 and BoughtCount by
    // 0.
    _save.Execute("UPDATE savedStorePacks SET Count = Count + ?, BoughtCount = BoughtCount + ? WHERE Id = ?", step.Count,
                  step.IsPromo ? step.Count : 0, step.Id);
    // A new row starts its bought count with the packs, promo or not.
    if (_save.ChangedRows() == 0)
        _save.Execute("INSERT INTO savedStorePacks (Id, IsPromo, Count, BoughtCount) VALUES (?, ?, ?, ?)", step.Id,
                      step.IsPromo ? 1 : 0, step.Count, step.Count);
}

void SaveUnit::WriteRow(const SaveChange::RowStep& step) const
{
    const std::string table = QuoteIdentifier(SaveTableName(step.Table));
    if (step.What != SaveChange::RowStep::Kind::Insert) {
        // Any kind but Insert first deletes the rows matching the key, and an empty key matches
        // the whole table. The values are bound in the same order in which WhereClause wrote the
        // columns.
        auto statement = _save.Prepare("DELETE FROM " + table + WhereClause(step.Key));
        int index = 0;
        for (const auto& [column, value] : step.Key)
            BindValue(statement, ++index, value);
        statement.Run();
    }
    if (step.What == SaveChange::RowStep::Kind::Delete)
        return;
    // Two values under a and b give ("a", "b") VALUES (?, ?). Names cannot be bound as parameters,
    // so they are quoted into the text and only the values are bound.
    std::string columns, marks;
    for (const auto& [column, value] : step.Values) {
        columns += (columns.empty() ? "" : ", ") + QuoteIdentifier(column);
        marks += marks.empty() ? "?" : ", ?";
    }
    auto statement = _save.Prepare("INSERT INTO " + table + " (" + columns + ") VALUES (" + marks + ")");
    int index = 0;
    for (const auto& [column, value] : step.Values)
        BindValue(statement, ++index, value);
    statement.Run();
}

}
