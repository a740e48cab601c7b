/*
 * Turns the text columns of a challenge into objectives and measures a squad against them.
 * GetObjectives builds the entries through Add and AddList, which parse texts such as "mi:3.gold";
 * CheckObjectivesDone later writes Num and Done into those same entries, and MetCount counts the
 * result. Nothing here measures on its own, so the results are as old as the last
 * CheckObjectivesDone call.
 */
#include "sbc/SbcObjectives.h"

#include "core/SplitText.h"
#include "data/DatabaseManager.h"

#include <algorithm>
#include <map>
#include <set>

namespace korvel {

namespace {
using Measure = SbcObjective::Measure;

// How many distinct ids the cards have.
int Distinct(const std::vector<std::string>& ids)
{
    // The set drops repeats: the ids a, a, b give 2, and no cards give 0.
    return static_cast<int>(std::set<std::string>(ids.begin(), ids.end()).size());
}

// The size of the largest group of cards that share one id; 0 without cards.
int LargestGroup(const std::vector<std::string>& ids)
{
    std::map<std::string, int> groups;
    int largest = 0;
    // A new id starts at 0 in the map and is raised before the comparison, so a, b, a counts 1, 1,
    // 2 and the largest is 2.
    for (const std::string& id : ids)
        largest = std::max(largest, ++groups[id]);
    return largest;
}

// Compares whole ids exactly; an empty `id` counts the cards whose own id is empty.
int Matching(const std::vector<std::string>& ids, const std::string& id)
{
    return static_cast<int>(std::count(ids.begin(), ids.end(), id));
}
}

SbcObjectives SbcObjectives::GetObjectives(const SbcInfo& info, const DatabaseManager& database)
{
    SbcObjectives objectives;
    // An unknown quality is shown by its id instead of a name. The lambdas hold `database` by
    // reference, which is enough because they are used only during this call.
    auto quality = [&database](const std::string& id) {
        const PlayerQuality* found = database.GetPlayerQuality(id);
        return (found ? found->Name : id) + " players";
    };
    auto league = [&database](const std::string& id) { return "players from: " + database.GetLeague(id).Name; };
    auto nation = [&database](const std::string& id) { return "players from: " + database.GetNation(id).Name; };
    auto club = [&database](const std::string& id) { return "players from: " + database.GetClub(id).Name; };

    // The order of these calls is the order of the entries, and so of the rows shown. The keys are
    // what Find looks for, so changing one breaks a lookup by its old text.
    objectives.Add("playerNumObjective", Measure::PlayerNum, "players in squad", info.PlayerNum);
    objectives.AddList("playerQualityObjective", Measure::PlayerQuality, info.PlayerQuality, quality);
    objectives.Add("ratingObjective", Measure::Rating, "squad rating", info.Rating);
    objectives.Add("chemistryObjective", Measure::Chemistry, "squad chemistry", info.Chemistry);
    objectives.Add("differentLeagueObjective", Measure::DifferentLeague, "different leagues", info.DifferentLeague);
    objectives.Add("sameLeagueObjective", Measure::SameLeague, "players from same league", info.SameLeague);
    objectives.AddList("leagueObjective", Measure::League, info.League, league);
    objectives.Add("differentNationObjective", Measure::DifferentNation, "different nations", info.DifferentNation);
    objectives.Add("sameNationObjective", Measure::SameNation, "players from same nation", info.SameNation);
    objectives.AddList("nationObjective", Measure::Nation, info.Nation, nation);
    objectives.Add("differentClubObjective", Measure::DifferentClub, "different clubs", info.DifferentClub);
    objectives.Add("sameClubObjective", Measure::SameClub, "players from same club", info.SameClub);
    objectives.AddList("clubObjective", Measure::Club, info.Club, club);
    return objectives;
}

void SbcObjectives::Add(std::string key, Measure kind, std::string name, const std::string& text)
{
    // An empty column means the challenge sets no such objective, so no entry is made and Count()
    // does not include it.
    if (text.empty())
        return;
    const auto colon = text.find(':');
    SbcObjective objective;
    objective.Name = std::move(name);
    // "mi:3.gold" gives the qualifier "mi" and the value "3.gold". Without a colon the whole text
    // becomes the qualifier and the value stays empty.
    objective.Objective = text.substr(0, colon);
    objective.Value = colon == std::string::npos ? std::string() : text.substr(colon + 1);
    objective.Kind = kind;
    _entries.emplace_back(std::move(key), std::move(objective));
}

void SbcObjectives::AddList(const std::string& keyPrefix, Measure kind, const std::string& column,
                            const std::function<std::string(const std::string& id)>& nameOf)
{
    if (column.empty())
        return;
    int n = 0;
    for (const std::string& entry : SplitText(column, '/')) {
        // The dot is searched from the colon on: in "mi:3.gold" the colon is at 2 and the dot at
        // 4, so the id is "gold". Without a colon or a dot the id is empty, and `nameOf` is still
        // called with it.
        const auto dot = entry.find('.', entry.find(':'));
        const std::string id = dot == std::string::npos ? std::string() : entry.substr(dot + 1);
        // Add gets the whole entry because it does its own split at the colon. The number rises
        // even when Add skips an empty entry.
        Add(keyPrefix + std::to_string(n++), kind, nameOf(id), entry);
    }
}

void SbcObjectives::CheckObjectivesDone(const std::vector<Player*>& cards, int squadRating, int squadChemistry)
{
    // The ids are collected once for all objectives, one per card with repeats kept, since the
    // group and match counts depend on them. The card pointers must not be null.
    std::vector<std::string> qualities, nations, clubs, leagues;
    for (const Player* card : cards) {
        qualities.push_back(card->ClassId);
        nations.push_back(card->Nation);
        clubs.push_back(card->Club);
        leagues.push_back(card->League);
    }
    // Each pass overwrites Num and Done, so an objective that was met can become unmet when a card
    // leaves. On an empty pitch the card counts are 0, which already meets an objective such as
    // "ma:3".
    for (auto& [key, objective] : _entries) {
        switch (objective.Kind) {
        case Measure::PlayerNum:
            objective.Num = static_cast<int>(cards.size());
            break;
        case Measure::PlayerQuality:
            objective.Num = Matching(qualities, objective.Id());
            break;
        case Measure::Rating:
            objective.Num = squadRating;
            break;
        case Measure::Chemistry:
            objective.Num = squadChemistry;
            break;
        case Measure::DifferentLeague:
            objective.Num = Distinct(leagues);
            break;
        case Measure::SameLeague:
            objective.Num = LargestGroup(leagues);
            break;
        case Measure::League:
            objective.Num = Matching(leagues, objective.Id());
            break;
        case Measure::DifferentNation:
            objective.Num = Distinct(nations);
            break;
        case Measure::SameNation:
            objective.Num = LargestGroup(nations);
            break;
        case Measure::Nation:
            objective.Num = Matching(nations, objective.Id());
            break;
        case Measure::DifferentClub:
            objective.Num = Distinct(clubs);
            break;
        case Measure::SameClub:
            objective.Num = LargestGroup(clubs);
            break;
        case Measure::Club:
            objective.Num = Matching(clubs, objective.Id());
            break;
        }
        // Done follows from the Num just set, so this has to stay after the switch.
        objective.Done = objective.Meets(objective.Num);
    }
}

const SbcObjective* SbcObjectives::Find(const std::string& key) const
{
    // The pointer leads into `_entries`, so it is valid only as long as this object and its list
    // stay unchanged.
    for (const auto& [entryKey, objective] : _entries)
        if (entryKey == key)
            return &objective;
    return nullptr;
}

int SbcObjectives::MetCount() const
{
    // Done starts as false, so the count is 0 until the first measurement.
    return static_cast<int>(
        std::count_if(_entries.begin(), _entries.end(), [](const Entry& entry) { return entry.second.Done; }));
}

}
