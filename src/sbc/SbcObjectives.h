#pragma once
#include "data/Player.h"
#include "data/SbcInfo.h"
#include "sbc/SbcObjective.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace korvel {

class DatabaseManager;

// The objectives of one challenge by key, in the order they were built, which is the order
// they are shown in: the columns of its SbcInfo in a fixed order, a list column's entries in
// their own order with keys numbered from 0 per column ("leagueObjective0",
// "leagueObjective1"). Built anew each time the challenge is opened.
class SbcObjectives {
public:
    using Entry = std::pair<std::string, SbcObjective>;

    // SbcInfo.GetObjectives(): the names of the qualities, leagues, nations and clubs of list
    // entries come from the catalogues (unknown nations, leagues and clubs fall back as the
    // lookups do).
    static SbcObjectives GetObjectives(const SbcInfo& info, const DatabaseManager& database);

    // Measures every objective on the cards on the pitch (in the order they were put there)
    // and the squad's rating and chemistry, and sets each one's Num and Done.
    void CheckObjectivesDone(const std::vector<Player*>& cards, int squadRating, int squadChemistry);

    const std::vector<Entry>& Entries() const { return _entries; }
    // The objective under `key`; null when the challenge has none.
    const SbcObjective* Find(const std::string& key) const;
    int Count() const { return static_cast<int>(_entries.size()); }
    int MetCount() const;
    // Every objective met; a challenge without objectives is complete at once.
    bool AllDone() const { return MetCount() == Count(); }

private:
    void Add(std::string key, SbcObjective::Measure kind, std::string name, const std::string& text);
    void AddList(const std::string& keyPrefix, SbcObjective::Measure kind, const std::string& column,
                 const std::function<std::string(const std::string& id)>& nameOf);

    std::vector<Entry> _entries;
};

}
