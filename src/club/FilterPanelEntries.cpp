/*
 * Chooses which database records are listed for a kind, and how one record looks. Entries hands
 * out pointers to the database's records rather than copies; LookOf takes such a record and turns
 * it into a name with either a picture or a gauge. Kinds and identifiers are compared as plain
 * strings, case included.
 */
#include "club/FilterPanelEntries.h"
#include "data/DatabaseManager.h"

#include <algorithm>

namespace korvel {

namespace {
// The pointers aim into `records`, so they hold only while that vector is neither destroyed nor
// reallocated.
template <typename Record>
std::vector<const BaseClass*> All(const std::vector<Record>& records)
{
    std::vector<const BaseClass*> entries;
    entries.reserve(records.size());
    for (const Record& record : records)
        entries.push_back(&record);
    return entries;
}
}

FilterPanelEntries::FilterPanelEntries(DatabaseManager& database) : _database(database) { }

std::optional<std::vector<const BaseClass*>> FilterPanelEntries::Entries(const std::string& kind,
                                                                         const std::string& leagueId) const
{
    if (kind == "Cards")
        return All(_database.AllQualities());
    if (kind == "Nations") {
        // The counts as the start-up or the collection's nation list last made them.
        std::vector<const BaseClass*> entries;
        for (const Nation& nation : _database.Nations())
            if (nation.AllPlayerNum > 0)
                entries.push_back(&nation);
        return entries;
    }
    if (kind == "Leagues")
        return All(_database.Leagues());
    if (kind == "Clubs") {
        std::vector<const BaseClass*> entries;
        for (const Club& club : _database.Clubs())
            if (club.LeagueId == leagueId)
                entries.push_back(&club);
        return entries;
    }
    if (kind == "Positions")
        return All(_database.Positions());
    if (kind == "Formations")
        return All(_database.SquadFormations());
    if (kind == "Squads") {
        // Sorted as Squad pointers, because the comparison reads Overall, and converted
        // afterwards. The stable sort keeps squads of equal Overall in saved order: 150, 180, 150
        // becomes 180, the first 150, the second 150.
        std::vector<const Squad*> squads;
        for (const Squad& squad : _database.SavedSquads())
            squads.push_back(&squad);
        std::stable_sort(squads.begin(), squads.end(), [](const Squad* a, const Squad* b) { return a->Overall > b->Overall; });
        return std::vector<const BaseClass*>(squads.begin(), squads.end());
    }
    // Unlike an empty list, this tells the caller that the kind is unknown.
    return std::nullopt;
}

FilterPanelEntries::Look FilterPanelEntries::LookOf(const BaseClass& record) const
{
    Look look { record.Name, {}, {}, {} };
    if (record.Identifier == "Squads") {
        const auto& squads = _database.SavedSquads();
        // The squad is looked up by Id to read its Overall; one that is not among the saved squads
        // shows 0. An Overall of 150 gives a fill of 0.75 and the text "150".
        const auto squad = std::find_if(squads.begin(), squads.end(), [&](const Squad& s) { return s.Id == record.Id; });
        const int overall = squad == squads.end() ? 0 : squad->Overall;
        look.GaugeFill = static_cast<float>(overall) / SQUAD_GAUGE_MAXIMUM;
        look.GaugeText = std::to_string(overall);
        return look;
    }
    if (record.Identifier == "Cards")
        look.Image = RecordImage::For(record);
    else
        look.Image = RecordImage { RecordImage::Source::Images, record.ImageKey() };
    return look;
}

}
