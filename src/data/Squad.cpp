/*
 * Resolves a squad's card keys into cards and picks from them by slot and position. SetPlayers has
 * to run before the pickers, which read only Players and return null while it is empty.
 */
#include "data/Squad.h"
#include "core/Random.h"

#include <algorithm>

namespace korvel {

namespace {
constexpr std::array<const char*, 9> ATTACKING_POSITIONS { "CF", "ST", "RW", "LW", "RF", "LF", "CAM", "LM", "RM" };
constexpr std::array<const char*, 5> DEFENDING_POSITIONS { "LWB", "CB", "RWB", "LB", "RB" };

template <std::size_t N>
bool IsOneOf(const std::string& position, const std::array<const char*, N>& positions)
{
    return std::any_of(positions.begin(), positions.end(), [&](const char* p) { return position == p; });
}

// Covers a list shorter than the slot asked for; a null can also be an entry whose key named no
// card.
Player* CardAt(const std::vector<Player*>& players, int slot)
{
    return slot < static_cast<int>(players.size()) ? players[static_cast<std::size_t>(slot)] : nullptr;
}

// One of the cards in [first, last] whose position is in the list, chosen uniformly by a
// fresh random key per candidate; if none, the card at one of the fallback slots.
template <std::size_t N>
Player* PickBySlots(const std::vector<Player*>& players, int first, int last, const std::array<const char*, N>& positions,
                    std::array<int, 3> fallbackSlots, Random& random)
{
    Player* best = nullptr;
    int bestKey = 0;
    for (int slot = first; slot <= last; ++slot) {
        Player* card = CardAt(players, slot);
        if (!card || !IsOneOf(card->Position, positions))
            continue;
        const int key = random.NextNonNegative();
        // The lowest key wins, so candidates with keys 40, 7 and 19 yield the second; on a tie the
        // earlier slot stays.
        if (!best || key < bestKey) {
            best = card;
            bestKey = key;
        }
    }
    if (best)
        return best;
    // The position is not checked here, and the result may still be null.
    return CardAt(players, fallbackSlots[static_cast<std::size_t>(random.Range(0, 2))]);
}
}

void Squad::SetPlayers(const std::function<korvel::Player*(const std::string&)>& selectSinglePlayer)
{
    // Cleared first so that a second call replaces the cards; a null result is stored too, which
    // keeps each index equal to its slot.
    Players.clear();
    for (const auto& key : Player)
        Players.push_back(selectSinglePlayer(key));
}

Player* Squad::GetSingleAttackingPlayer(Random& random) const
{
    return PickBySlots(Players, 0, 6, ATTACKING_POSITIONS, { 0, 1, 2 }, random);
}

Player* Squad::GetSingleDefendingPlayer(Random& random) const
{
    return PickBySlots(Players, 7, 9, DEFENDING_POSITIONS, { 6, 7, 8 }, random);
}

Player* Squad::GetGoalkeeper() const
{
    return CardAt(Players, 10);
}

const RowMapping<Squad>& Squad::Mapping()
{
    static const RowMapping<Squad> mapping = [] {
        // Starts from the columns of BaseClass, then adds the squad's own, with Player0 to
        // Player10 filling the array by slot.
        auto m = BaseClassMapping<Squad>();
        m.Text("Formation", &Squad::Formation);
        for (int i = 0; i < SLOT_COUNT; ++i)
            m.TextAt<&Squad::Player>("Player" + std::to_string(i), static_cast<std::size_t>(i));
        m.Int("Overall", &Squad::Overall);
        return m;
    }();
    return mapping;
}

}
