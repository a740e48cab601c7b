#pragma once
#include "data/Player.h"

#include <string>
#include <vector>

namespace korvel {

// What the draft's summary shows of the first eleven: the cards from the most to the least
// worth (then by rating; equal cards keep their slot order), and how many of them play in each
// league and for each nation, the ids in the order those cards first show them.
struct DraftSummary {
    struct Count {
        std::string Id;
        int Cards = 0;
    };

    std::vector<Player*> SortedCards;
    std::vector<Count> Leagues;
    std::vector<Count> Nations;

    // "3 LEAGUES", "2 NATIONS": the number of different ones.
    std::string LeaguesText() const { return std::to_string(Leagues.size()) + " LEAGUES"; }
    std::string NationsText() const { return std::to_string(Nations.size()) + " NATIONS"; }
    // The ids with the most cards, at most `count`; on equal counts the one seen first.
    static std::vector<std::string> Top(const std::vector<Count>& counts, std::size_t count = 2);

    // `firstEleven` in slot order; a slot without a card is left out.
    static DraftSummary Of(const std::vector<Player*>& firstEleven);
};

}
