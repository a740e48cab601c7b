#include "draft/DraftSummary.h"

#include <gtest/gtest.h>

#include <deque>

namespace korvel {
namespace {

struct Eleven {
    std::deque<Player> Cards;
    std::vector<Player*> Slots;

    void Add(std::string league, std::string nation, float worth, int rating)
    {
        Player card;
        card.Id = std::to_string(Cards.size());
        card.League = std::move(league);
        card.Nation = std::move(nation);
        card.Classworth = worth;
        card.Rating = rating;
        Cards.push_back(card);
        Slots.push_back(&Cards.back());
    }
};

TEST(DraftSummary, CardsByWorthThenRatingEqualOnesInSlotOrder)
{
    Eleven eleven;
    eleven.Add("13", "1", 3.0f, 80); // 0
    eleven.Add("13", "1", 9.0f, 84); // 1
    eleven.Add("13", "1", 3.0f, 88); // 2
    eleven.Add("13", "1", 3.0f, 80); // 3: equal to 0, after it
    eleven.Add("13", "1", 9.0f, 90); // 4
    eleven.Slots.insert(eleven.Slots.begin() + 2, nullptr);
    const DraftSummary summary = DraftSummary::Of(eleven.Slots);
    std::vector<std::string> order;
    for (const Player* card : summary.SortedCards)
        order.push_back(card->Id);
    EXPECT_EQ(order, (std::vector<std::string> { "4", "1", "2", "0", "3" }));
}

// Five cards of league A, three of B and three of C, a card of B before every card of C in
// the sorted order: 3 LEAGUES, A's picture and then B's.
TEST(DraftSummary, LeaguesAndNationsCountedInTheSortedOrder)
{
    Eleven eleven;
    // Slot order puts C first; the worth puts B's best card ahead of every C card.
    for (int i = 0; i < 3; ++i)
        eleven.Add("C", "9", 1.0f + static_cast<float>(i), 80);
    eleven.Add("B", "8", 15.0f, 80);
    eleven.Add("B", "8", 0.5f, 80);
    eleven.Add("B", "7", 0.5f, 80);
    for (int i = 0; i < 5; ++i)
        eleven.Add("A", "7", 10.0f, 80);
    const DraftSummary summary = DraftSummary::Of(eleven.Slots);
    EXPECT_EQ(summary.LeaguesText(), "3 LEAGUES");
    EXPECT_EQ(DraftSummary::Top(summary.Leagues), (std::vector<std::string> { "A", "B" }));
    // Nations 8 (B's best) comes before 7 and 9 in that order; 7 has six cards.
    EXPECT_EQ(summary.NationsText(), "3 NATIONS");
    EXPECT_EQ(DraftSummary::Top(summary.Nations), (std::vector<std::string> { "7", "9" }));

    struct Case {
        const char* Name;
        std::vector<DraftSummary::Count> Counts;
        std::vector<std::string> Top;
    };
    const Case cases[] = {
        { "a tie goes to the one seen first", { { "x", 3 }, { "y", 4 }, { "z", 4 } }, { "y", "z" } },
        { "one league has no second picture", { { "x", 11 } }, { "x" } },
        { "nothing", {}, {} },
    };
    for (const Case& c : cases)
        EXPECT_EQ(DraftSummary::Top(c.Counts), c.Top) << c.Name;
}

}
}
