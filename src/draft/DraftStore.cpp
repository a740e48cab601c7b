/*
 * Keeps the one saved draft by reading its row from the database and writing that row anew as a
 * whole. Storing a draft and recording a match both fill a complete Draft, turn it into columns
 * with DraftRow and apply it as one change. The store holds nothing but references, so stores made
 * separately on the same database work on the same draft.
 */
#include "draft/DraftStore.h"

#include "core/Log.h"
#include "data/DatabaseManager.h"
#include "draft/DraftOpponents.h"

namespace korvel {

DraftStore::DraftStore(DatabaseManager& database, Random& random) : _database(database), _random(random) { }

const Draft* DraftStore::SavedDraft() const
{
    const auto& rows = _database.SavedDraft();
    return rows.empty() ? nullptr : &rows.front();
}

// The slots are numbered straight through: with eleven on the pitch, Player[0] is "Player0" and
// Bench[0] is "Player11". Matches count from 1, so Match[0] is "Match1".
SaveChange::Row DraftStore::DraftRow(const Draft& draft)
{
    SaveChange::Row row { { "Name", draft.Name }, { "Formation", draft.Formation } };
    for (int i = 0; i < Squad::SLOT_COUNT; ++i)
        row.emplace_back("Player" + std::to_string(i), draft.Player[static_cast<std::size_t>(i)]);
    for (int i = 0; i < Draft::BENCH_COUNT; ++i)
        row.emplace_back("Player" + std::to_string(Squad::SLOT_COUNT + i), draft.Bench[static_cast<std::size_t>(i)]);
    for (int i = 0; i < Draft::MATCH_COUNT; ++i)
        row.emplace_back("Match" + std::to_string(i + 1), draft.Match[static_cast<std::size_t>(i)]);
    row.emplace_back("Rating", draft.Rating);
    row.emplace_back("Chemistry", draft.Chemistry);
    row.emplace_back("Overall", draft.Overall);
    return row;
}

void DraftStore::InsertIntoDraftSave(const Formation& formation, const std::vector<Player*>& slotCards, int rating, int chemistry)
{
    const auto opponents = DraftOpponents::GetDraftOpponentSquads(_database.PreSavedSquads(), _random);
    Draft draft;
    draft.Name = DRAFT_NAME;
    draft.Formation = formation.Name;
    // Index 11 lands in Bench[0]. A short list leaves the other slots as a new Draft has them, and
    // cards past ALL_SLOTS are ignored.
    for (std::size_t i = 0; i < slotCards.size() && i < static_cast<std::size_t>(ALL_SLOTS); ++i) {
        const std::string key = slotCards[i] ? slotCards[i]->GetSaveId() : std::string();
        if (i < static_cast<std::size_t>(PITCH_SLOTS))
            draft.Player[i] = key;
        else
            draft.Bench[i - static_cast<std::size_t>(PITCH_SLOTS)] = key;
    }
    for (std::size_t i = 0; i < opponents.size() && i < static_cast<std::size_t>(Draft::MATCH_COUNT); ++i)
        draft.Match[i] = opponents[i]->Name;
    draft.Rating = rating;
    draft.Chemistry = chemistry;
    draft.Overall = rating + chemistry;
    SaveChange change;
    // The key is empty: every row goes, so one draft at most is ever saved.
    change.ReplaceRow(SaveTable::SavedDraft, {}, DraftRow(draft));
    _database.Apply(change);
}

void DraftStore::SetDraftMatch(int matchNum, const std::string& opponentTeam, int yourScore, int opponentScore)
{
    const Draft* saved = SavedDraft();
    if (!saved || matchNum < 1 || matchNum > Draft::MATCH_COUNT) {
        Log::Error("ERROR: no draft match " + std::to_string(matchNum) + " to record");
        return;
    }
    // A copy with one entry changed, since the row is written whole; match 2 against "X" at 3 to 1
    // sets Match[1] to "X/3:1".
    Draft draft = *saved;
    draft.Match[static_cast<std::size_t>(matchNum - 1)] = opponentTeam + "/" + std::to_string(yourScore) + ":"
        + std::to_string(opponentScore);
    SaveChange change;
    change.ReplaceRow(SaveTable::SavedDraft, {}, DraftRow(draft));
    _database.Apply(change);
}

void DraftStore::DeleteDraft()
{
    SaveChange change;
    DeleteDraft(change);
    _database.Apply(change);
}

// The deletion is added to the caller's change and takes effect when the caller applies it,
// together with its other steps.
void DraftStore::DeleteDraft(SaveChange& change)
{
    change.DeleteRows(SaveTable::SavedDraft, {});
}

std::vector<Player*> DraftStore::GetFirstTeamPlayers(const Draft& draft) const
{
    // Null results stay in the list, so that index i is still slot i.
    std::vector<Player*> players;
    for (const std::string& key : draft.Player)
        players.push_back(_database.SelectSinglePlayer(key));
    return players;
}

}
