/*
 * Computes a squad's Overall by turning text-keyed content rows into the squad model's own types.
 * The constructor copies the player and quality tables once into vectors that keep row order, so a
 * row number from the index is also a position in them. Of then resolves one squad's names through
 * the index, fills the slots and hands them to the model.
 */
#include "SquadOverall.h"
#include "squads/SquadModel.h"

#include <string>

namespace korvel {

namespace {
constexpr int SLOT_COUNT = 11;
}

// Keeps references to both arguments, and Of reads them again, so they must outlive this object.
SquadOverall::SquadOverall(const ContentSources& sources, const ContentIndex& index) : _sources(sources), _index(index)
{
    const auto& players = sources.Players();
    _cards.resize(players.RowCount());
    for (std::size_t row = 0; row < players.RowCount(); ++row) {
        auto& card = _cards[row];
        card.Id = players.Text(row, "Id");
        card.ClassId = players.Text(row, "ClassId");
        card.Name = players.Text(row, "Name");
        card.Rating = players.Integer(row, "Rating");
        card.Position = players.Text(row, "Position");
        card.Nation = players.Text(row, "Nation");
        card.Club = players.Text(row, "Club");
        card.League = players.Text(row, "League");
    }
    const auto& qualities = sources.InfoTable("PlayerQuality");
    _qualities.resize(qualities.RowCount());
    for (std::size_t row = 0; row < qualities.RowCount(); ++row) {
        auto& quality = _qualities[row];
        quality.Id = qualities.Text(row, "Id");
        quality.SortQuality = qualities.Integer(row, "SortQuality");
        quality.UniversalLink = qualities.Integer(row, "UniversalLink");
        quality.BrixHero = qualities.Integer(row, "BrixHero");
    }
}

int SquadOverall::Of(const ContentTable& squads, std::size_t row) const
{
    const auto& formations = _sources.InfoTable("formations");
    const auto formation = *_index.Formation(squads.Text(row, "Formation"));
    std::vector<SquadSlot> slots(SLOT_COUNT);
    for (int slot = 0; slot < SLOT_COUNT; ++slot) {
        // The same column name, Player0 to Player10, is read from two tables: the formation's row
        // gives the slot's position, the squad's row gives the card in it.
        const auto column = "Player" + std::to_string(slot);
        auto& squadSlot = slots[static_cast<std::size_t>(slot)];
        squadSlot.Position = ParseSlotText(formations.Text(formation, column)).Position;
        const auto& card = _cards[*_index.Card(squads.Text(row, column))];
        // Slots borrow pointers into _cards and _qualities, which stay valid because neither
        // vector is resized after construction.
        squadSlot.Card = &card;
        squadSlot.Quality = &_qualities[*_index.Quality(card.ClassId)];
    }
    const auto links = ParseLinks(formations.Text(formation, "Lines"));
    return SquadRating(slots) + SquadChemistry(slots, links);
}

}
