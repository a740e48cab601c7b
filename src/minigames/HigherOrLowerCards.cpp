/*
 * Picks the cards of higher or lower and reads their attributes. First and Next both go through
 * Pick, which filters the catalogue and draws one match; Next tries a strict filter before a loose
 * one. The cards returned are elements of the caller's catalogue, not copies.
 */
#include "minigames/HigherOrLowerCards.h"

#include "core/Random.h"
#include "core/WholeNumber.h"

#include <stdexcept>

namespace korvel {

namespace {
constexpr const char* GOALKEEPER = "GK";

// The order has to match LABELS, as one index picks both the label and the value.
std::array<const std::string*, HigherOrLowerCards::ATTRIBUTES> Attributes(const Player& card)
{
    return { &card.Pace, &card.Shoot, &card.Passing, &card.Dribbling, &card.Defending, &card.Physical };
}

// One shared text is enough to refuse the card: the round's attribute is drawn later, and equal
// values would leave no right guess.
bool AllAttributesDiffer(const Player& a, const Player& b)
{
    const auto first = Attributes(a), second = Attributes(b);
    for (std::size_t i = 0; i < first.size(); ++i)
        if (*first[i] == *second[i])
            return false;
    return true;
}

template <typename Keep>
Player* Pick(std::vector<Player>& catalogue, Random& unseeded, Keep keep)
{
    std::vector<Player*> candidates;
    for (Player& card : catalogue)
        if (card.Position != GOALKEEPER && keep(card))
            candidates.push_back(&card);
    // Null leaves it to the caller to try a looser filter or to throw.
    if (candidates.empty())
        return nullptr;
    return candidates[static_cast<std::size_t>(unseeded.Range(0, static_cast<int>(candidates.size()) - 1))];
}
}

Player& HigherOrLowerCards::First(std::vector<Player>& catalogue, Random& unseeded)
{
    if (Player* card = Pick(catalogue, unseeded, [](const Player&) { return true; }))
        return *card;
    throw std::logic_error("higher or lower needs an outfield card in the catalogue");
}

Player& HigherOrLowerCards::Next(std::vector<Player>& catalogue, const Player& current, Random& unseeded)
{
    const auto another = [&current](const Player& card) { return &card != &current && card.Name != current.Name; };
    if (Player* card = Pick(catalogue, unseeded, [&](const Player& c) { return another(c) && AllAttributesDiffer(c, current); }))
        return *card;
    // Here an attribute may be equal, and a round on it is lost with either guess.
    if (Player* card = Pick(catalogue, unseeded, another))
        return *card;
    throw std::logic_error("higher or lower needs two outfield footballers in the catalogue");
}

int HigherOrLowerCards::Value(const Player& card, int attribute)
{
    if (attribute < 0 || attribute >= ATTRIBUTES)
        return 0;
    return ReadWholeNumber(*Attributes(card)[static_cast<std::size_t>(attribute)]);
}

}
