#pragma once
#include "core/Random.h"
#include "core/SlotText.h"
#include "core/SplitText.h"
#include "core/WholeNumber.h"
#include "data/DatabaseManager.h"
#include "sbc/SbcObjectives.h"
#include "squads/SquadModel.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <optional>
#include <set>
#include <vector>

namespace korvel {

// Looks for a squad of the player's spare cards (owned at least twice, one card per
// footballer) that meets every objective of a challenge in its formation, its locked slots
// left empty: a local search that adds, removes and moves cards while the distance to the
// targets does not grow, restarted a few times. Rating and chemistry come from the game's
// squad model, the objectives from the game's own measuring.
class ChallengeSolver {
public:
    using Squad = std::array<Player*, Formation::SLOT_COUNT>;

    ChallengeSolver(DatabaseManager& database, std::uint64_t seed) : _database(database), _random(seed)
    {
        for (Player& card : database.AllPlayers())
            if (card.SavedCount >= 2)
                _spares.push_back(&card);
    }

    const std::vector<Player*>& Spares() const { return _spares; }

    // The cards slot by slot (null: empty) of a squad that meets the challenge; none found.
    std::optional<Squad> Solve(const SbcInfo& info)
    {
        const Formation* formation = _database.GetFormation(info.Formation);
        _positions.clear();
        for (const std::string& slot : formation->getPlayers())
            _positions.push_back(ParseSlotText(slot).Position);
        _links = ParseLinks(formation->Lines);
        _open.clear();
        std::set<int> locked;
        if (!info.PresetPlayers.empty())
            for (const std::string& entry : SplitText(info.PresetPlayers, '/'))
                locked.insert(ReadWholeNumber(entry.substr(0, entry.find('.'))));
        for (int slot = 0; slot < Formation::SLOT_COUNT; ++slot)
            if (!locked.contains(slot))
                _open.push_back(slot);
        _objectives = SbcObjectives::GetObjectives(info, _database);

        for (int restart = 0; restart < RESTARTS; ++restart) {
            Squad squad {};
            int distance = Distance(squad);
            for (int step = 0; step < STEPS && distance > 0; ++step) {
                Squad next = squad;
                Move(next);
                const int nextDistance = Distance(next);
                if (nextDistance <= distance) {
                    squad = next;
                    distance = nextDistance;
                }
            }
            if (distance == 0)
                return squad;
        }
        return std::nullopt;
    }

    // The cards of the squad in slot order, as the pitch lists them.
    static std::vector<Player*> Cards(const Squad& squad)
    {
        std::vector<Player*> cards;
        for (Player* card : squad)
            if (card)
                cards.push_back(card);
        return cards;
    }

private:
    static constexpr int RESTARTS = 4;
    static constexpr int STEPS = 4000;

    // How far the squad is from every target, summed; 0 when it meets them all.
    int Distance(const Squad& squad)
    {
        std::vector<SquadSlot> slots;
        for (int slot = 0; slot < Formation::SLOT_COUNT; ++slot) {
            const Player* card = squad[static_cast<std::size_t>(slot)];
            slots.push_back(
                { _positions[static_cast<std::size_t>(slot)], card, card ? _database.GetPlayerQuality(card->ClassId) : nullptr });
        }
        _objectives.CheckObjectivesDone(Cards(squad), SquadRating(slots), SquadChemistry(slots, _links));
        int distance = 0;
        for (const auto& [key, objective] : _objectives.Entries()) {
            const int target = ReadWholeNumber(objective.TargetText());
            if (objective.Objective == "mi")
                distance += std::max(0, target - objective.Num);
            else if (objective.Objective == "ma")
                distance += std::max(0, objective.Num - target);
            else
                distance += std::abs(objective.Num - target);
        }
        return distance;
    }

    // One random change: a spare card into an open slot, a card taken off, or two slots swapped.
    void Move(Squad& squad)
    {
        if (_open.empty())
            return;
        const int slot = _open[static_cast<std::size_t>(_random.Range(0, static_cast<int>(_open.size()) - 1))];
        Player*& at = squad[static_cast<std::size_t>(slot)];
        const int kind = _random.Range(0, 9);
        if (kind < 6 && !_spares.empty()) {
            Player* card = _spares[static_cast<std::size_t>(_random.Range(0, static_cast<int>(_spares.size()) - 1))];
            for (const Player* other : squad)
                if (other && other != at && other->Name == card->Name && other->Nation == card->Nation)
                    return;
            at = card;
        } else if (kind < 8) {
            at = nullptr;
        } else {
            const int other = _open[static_cast<std::size_t>(_random.Range(0, static_cast<int>(_open.size()) - 1))];
            std::swap(at, squad[static_cast<std::size_t>(other)]);
        }
    }

    DatabaseManager& _database;
    Random _random;
    std::vector<Player*> _spares;
    std::vector<std::string> _positions;
    std::vector<FormationLink> _links;
    std::vector<int> _open;
    SbcObjectives _objectives;
};

}
