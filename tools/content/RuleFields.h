#pragma once
#include "ContentProblems.h"

#include <nlohmann/json.hpp>

#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace korvel {

// The fields of one row of a generator rule file, read with their checks. Every fault is
// added to the problems under the row's label and the read gives a harmless value, so one
// run reports every fault of the file. Finish reports the keys no read asked for: a
// misspelt key would otherwise be ignored without a word.
class RuleFields {
public:
    // row should be an object; anything else is reported once and reads as empty.
    RuleFields(const nlohmann::json& row, std::string where, ContentProblems& problems);

    const std::string& Where() const { return _where; }
    bool Has(const char* key) const;

    std::string Text(const char* key);
    std::optional<std::string> OptionalText(const char* key);
    int Whole(const char* key, int min, int max);
    int WholeOr(const char* key, int fallback, int min, int max);
    double Number(const char* key, double min, double max);
    double NumberOr(const char* key, double fallback, double min, double max);
    bool FlagOr(const char* key, bool fallback);
    // [a, b] with min <= a <= b <= max.
    std::pair<int, int> Range(const char* key, int min, int max);
    // allowEmpty lets items be "" (a surname part that adds nothing).
    std::vector<std::string> TextList(const char* key, bool allowEmpty = false);
    std::vector<std::string> OptionalTextList(const char* key);
    // A list of lists of texts, none empty.
    std::vector<std::vector<std::string>> TextLists(const char* key);
    std::vector<int> WholeList(const char* key, std::size_t count, int min, int max);
    // The entries of an optional list of objects, each to be read by RuleFields of its own.
    std::vector<const nlohmann::json*> OptionalObjects(const char* key);

    // Adds a problem of this row.
    void Refuse(const std::string& what);
    // Reports every key that was never read.
    void Finish();

private:
    const nlohmann::json* Find(const char* key);
    const nlohmann::json* Required(const char* key);

    const nlohmann::json& _row;
    std::string _where;
    ContentProblems& _problems;
    std::set<std::string> _read;
};

}
