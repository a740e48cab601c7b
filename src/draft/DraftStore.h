#pragma once
#include "data/Draft.h"
#include "data/Formation.h"
#include "data/SaveChange.h"

#include <array>
#include <string>
#include <vector>

namespace korvel {

class DatabaseManager;
class Random;

// The saved draft of the save database (table savedDraft): at most one row, which a finished
// draft replaces, whose four match entries record the run's progress across restarts.
class DraftStore {
public:
    static constexpr const char* DRAFT_NAME = "DRAFT";
    static constexpr int PITCH_SLOTS = Squad::SLOT_COUNT;
    static constexpr int ALL_SLOTS = Squad::SLOT_COUNT + Draft::BENCH_COUNT;

    // `random` is the unseeded generator (the opponents).
    DraftStore(DatabaseManager& database, Random& random);

    // The saved draft, or null.
    const Draft* SavedDraft() const;

    // Stores a finished draft in place of any saved one, with four new opponents by band:
    // the formation's name, the card keys of `slotCards` (the eleven pitch slots, then the
    // twelve bench slots; an empty key for an empty one), the rating and the chemistry.
    void InsertIntoDraftSave(const Formation& formation, const std::vector<Player*>& slotCards, int rating, int chemistry);
    // Match `matchNum` (1 to 4) played: its entry becomes the opponent, "/", our score, ":",
    // theirs. Nothing without a saved draft or for another number.
    void SetDraftMatch(int matchNum, const std::string& opponentTeam, int yourScore, int opponentScore);
    // Every savedDraft row deleted.
    void DeleteDraft();
    // The same as steps of a change that does more at the same time.
    static void DeleteDraft(SaveChange& change);

    // The first eleven's cards, looked up anew from their keys, in slot order (null for a key
    // that names no card).
    std::vector<Player*> GetFirstTeamPlayers(const Draft& draft) const;
    static std::array<std::string, Draft::MATCH_COUNT> GetMatches(const Draft& draft) { return draft.Match; }

private:
    static SaveChange::Row DraftRow(const Draft& draft);

    DatabaseManager& _database;
    Random& _random;
};

}
