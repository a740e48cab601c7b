/*
 * Reads the fields of one JSON object by key and turns a value of the wrong type or range into a
 * reported problem plus a fallback value. The typed reads go through Find, which notes the key as
 * asked for; Required adds the message for a missing field, and the caller checks the value before
 * converting it. Several optional reads test with Has first and hand over to the strict read when
 * the key is there. Finish compares the row with the noted keys, so it has to come after the last
 * read.
 */
#include "RuleFields.h"

namespace korvel {

namespace {
using nlohmann::json;

// Compact JSON keeps the quotes of a string, so the text "5" and the number 5 look different in a
// message. A value of 100 bytes shows its first 40 and then "...".
std::string Shown(const json& value)
{
    std::string text = value.dump();
    constexpr std::size_t LIMIT = 40;
    return text.size() > LIMIT ? text.substr(0, LIMIT) + "..." : text;
}

std::string Bounds(int min, int max)
{
    return std::to_string(min) + " to " + std::to_string(max);
}
}

// The row is held by reference, so the JSON must outlive this object.
RuleFields::RuleFields(const json& row, std::string where, ContentProblems& problems)
    : _row(row), _where(std::move(where)), _problems(problems)
{
    if (!_row.is_object())
        Refuse("must be an object of rule fields, not " + Shown(_row));
}

// Does not note the key as read, so Finish still reports a key that was only tested here. An
// explicit null counts as present.
bool RuleFields::Has(const char* key) const
{
    return _row.is_object() && _row.contains(key);
}

const json* RuleFields::Find(const char* key)
{
    // Noted even when the value is refused later, so a bad value is not reported a second time as
    // an unknown field.
    _read.insert(key);
    if (!_row.is_object())
        return nullptr;
    const auto found = _row.find(key);
    return found == _row.end() ? nullptr : &*found;
}

const json* RuleFields::Required(const char* key)
{
    const auto* value = Find(key);
    // The constructor has already reported a row that is not an object; without this test each
    // required field would add a message of its own.
    if (!value && _row.is_object())
        Refuse(std::string("missing field ") + key);
    return value;
}

std::string RuleFields::Text(const char* key)
{
    const auto* value = Required(key);
    if (!value)
        return {};
    if (!value->is_string() || value->get<std::string>().empty()) {
        Refuse(std::string(key) + " must be a non-empty string, not " + Shown(*value));
        return {};
    }
    return value->get<std::string>();
}

std::optional<std::string> RuleFields::OptionalText(const char* key)
{
    // Only an absent key gives nothing. A key set to null or "" goes on to Text and is refused
    // there.
    if (!Has(key)) {
        Find(key);
        return std::nullopt;
    }
    return Text(key);
}

int RuleFields::Whole(const char* key, int min, int max)
{
    const auto* value = Required(key);
    if (!value)
        return min;
    // The type is tested first because get throws on a string or an array. 3.0 is a floating-point
    // number in JSON and is refused, although it equals 3.
    if (!value->is_number_integer() || value->get<std::int64_t>() < min || value->get<std::int64_t>() > max) {
        Refuse(std::string(key) + " must be a whole number from " + Bounds(min, max) + ", not " + Shown(*value));
        return min;
    }
    return static_cast<int>(value->get<std::int64_t>());
}

int RuleFields::WholeOr(const char* key, int fallback, int min, int max)
{
    // The fallback is returned as given, without a check against min and max.
    if (!Has(key)) {
        Find(key);
        return fallback;
    }
    return Whole(key, min, max);
}

double RuleFields::Number(const char* key, double min, double max)
{
    const auto* value = Required(key);
    if (!value)
        return min;
    // Whole and fractional numbers both pass and the bounds are inclusive: for 0 to 1, the values
    // 1 and 0.25 are taken, while 1.5 is reported and reads as 0.
    if (!value->is_number() || value->get<double>() < min || value->get<double>() > max) {
        Refuse(std::string(key) + " must be a number from " + std::to_string(min) + " to " + std::to_string(max) + ", not "
               + Shown(*value));
        return min;
    }
    return value->get<double>();
}

double RuleFields::NumberOr(const char* key, double fallback, double min, double max)
{
    if (!Has(key)) {
        Find(key);
        return fallback;
    }
    return Number(key, min, max);
}

bool RuleFields::FlagOr(const char* key, bool fallback)
{
    const auto* value = Find(key);
    if (!value)
        return fallback;
    if (!value->is_boolean()) {
        Refuse(std::string(key) + " must be true or false, not " + Shown(*value));
        return fallback;
    }
    return value->get<bool>();
}

std::pair<int, int> RuleFields::Range(const char* key, int min, int max)
{
    const auto* value = Required(key);
    if (!value)
        return { min, min };
    // The order matters: the array and its size are checked before the items are indexed, and
    // their types before they are converted. With bounds 1 to 99, [60, 75] passes, while [75, 60]
    // is refused and reads as 1 to 1.
    const bool read = value->is_array() && value->size() == 2 && (*value)[0].is_number_integer()
        && (*value)[1].is_number_integer() && (*value)[0].get<std::int64_t>() >= min
        && (*value)[0].get<std::int64_t>() <= (*value)[1].get<std::int64_t>() && (*value)[1].get<std::int64_t>() <= max;
    if (!read) {
        Refuse(std::string(key) + " must be [low, high], whole numbers from " + Bounds(min, max) + " with low <= high, not "
               + Shown(*value));
        return { min, min };
    }
    return { static_cast<int>((*value)[0].get<std::int64_t>()), static_cast<int>((*value)[1].get<std::int64_t>()) };
}

std::vector<std::string> RuleFields::TextList(const char* key, bool allowEmpty)
{
    const auto* value = Required(key);
    if (!value)
        return {};
    std::vector<std::string> texts;
    bool read = value->is_array() && !value->empty();
    // A value that is not a non-empty array is swapped for an empty one, so the loop has nothing
    // to walk. Once an item fails, read stays false and the later items are not converted.
    for (const auto& item : read ? *value : json::array()) {
        read = read && item.is_string() && (allowEmpty || !item.get<std::string>().empty());
        if (read)
            texts.push_back(item.get<std::string>());
    }
    if (!read) {
        Refuse(std::string(key) + " must be a non-empty list of " + (allowEmpty ? "" : "non-empty ") + "strings, not "
               + Shown(*value));
        return {};
    }
    return texts;
}

// An absent key gives an empty list, but a key that is present must hold at least one non-empty
// string.
std::vector<std::string> RuleFields::OptionalTextList(const char* key)
{
    if (!Has(key)) {
        Find(key);
        return {};
    }
    return TextList(key);
}

std::vector<std::vector<std::string>> RuleFields::TextLists(const char* key)
{
    const auto* value = Required(key);
    if (!value)
        return {};
    std::vector<std::vector<std::string>> lists;
    bool read = value->is_array() && !value->empty();
    for (const auto& list : read ? *value : json::array()) {
        // One flag covers both levels, so a single empty inner list or bad item refuses the whole
        // value, and the lists gathered so far are dropped.
        read = read && list.is_array() && !list.empty();
        std::vector<std::string> texts;
        for (const auto& item : read ? list : json::array()) {
            read = read && item.is_string() && !item.get<std::string>().empty();
            if (read)
                texts.push_back(item.get<std::string>());
        }
        lists.push_back(std::move(texts));
    }
    if (!read) {
        Refuse(std::string(key) + " must be a non-empty list of non-empty lists of strings, not " + Shown(*value));
        return {};
    }
    return lists;
}

std::vector<int> RuleFields::WholeList(const char* key, std::size_t count, int min, int max)
{
    const auto* value = Required(key);
    // The result has count entries on failure too, so a caller can index it without checking. They
    // are zeros even when min is above 0.
    if (!value)
        return std::vector<int>(count, 0);
    std::vector<int> numbers;
    bool read = value->is_array() && value->size() == count;
    for (const auto& item : read ? *value : json::array()) {
        read = read && item.is_number_integer() && item.get<std::int64_t>() >= min && item.get<std::int64_t>() <= max;
        if (read)
            numbers.push_back(static_cast<int>(item.get<std::int64_t>()));
    }
    if (!read) {
        Refuse(std::string(key) + " must be a list of " + std::to_string(count) + " whole numbers from " + Bounds(min, max)
               + ", not " + Shown(*value));
        return std::vector<int>(count, 0);
    }
    return numbers;
}

std::vector<const json*> RuleFields::OptionalObjects(const char* key)
{
    // The entries are not checked to be objects here; a RuleFields made on each one reports that.
    // The pointers lead into the row's own JSON and are valid only as long as it is.
    const auto* value = Find(key);
    if (!value)
        return {};
    if (!value->is_array()) {
        Refuse(std::string(key) + " must be a list of objects, not " + Shown(*value));
        return {};
    }
    std::vector<const json*> entries;
    for (const auto& entry : *value)
        entries.push_back(&entry);
    return entries;
}

void RuleFields::Refuse(const std::string& what)
{
    _problems.Add(_where, what);
}

void RuleFields::Finish()
{
    if (!_row.is_object())
        return;
    for (const auto& [key, value] : _row.items())
        if (!_read.contains(key))
            Refuse("unknown field " + key);
}

}
