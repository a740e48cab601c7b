/*
 * Ranks the cards and then counts leagues and nations along that ranking, so that Top, which sorts
 * a copy of the counts stably, settles a tie in favour of the higher ranked card.
 */
#include "draft/DraftSummary.h"

#include <algorithm>

namespace korvel {

namespace {
// A new id goes to the end and is not moved afterwards, which keeps the order of first sight.
void CountIn(std::vector<DraftSummary::Count>& counts, const std::string& id)
{
    const auto found = std::find_if(counts.begin(), counts.end(), [&id](const DraftSummary::Count& c) { return c.Id == id; });
    if (found == counts.end())
        counts.push_back({ id, 1 });
    else
        ++found->Cards;
}
}

std::vector<std::string> DraftSummary::Top(const std::vector<Count>& counts, std::size_t count)
{
    std::vector<Count> ranked = counts;
    // Counts of 2, 5, 3 and 3 give the second and third ids for a `count` of 2, as equal ones keep
    // their order.
    std::stable_sort(ranked.begin(), ranked.end(), [](const Count& a, const Count& b) { return a.Cards > b.Cards; });
    std::vector<std::string> top;
    for (std::size_t i = 0; i < ranked.size() && i < count; ++i)
        top.push_back(ranked[i].Id);
    return top;
}

DraftSummary DraftSummary::Of(const std::vector<Player*>& firstEleven)
{
    DraftSummary summary;
    for (Player* card : firstEleven)
        if (card)
            summary.SortedCards.push_back(card);
    std::stable_sort(summary.SortedCards.begin(), summary.SortedCards.end(), [](const Player* a, const Player* b) {
        if (a->Classworth != b->Classworth)
            return a->Classworth > b->Classworth;
        return a->Rating > b->Rating;
    });
    for (const Player* card : summary.SortedCards) {
        CountIn(summary.Leagues, card->League);
        CountIn(summary.Nations, card->Nation);
    }
    return summary;
}

}
