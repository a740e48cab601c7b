/*
 * Checks how the draft chooses what it offers: formations, the captain's slot and the cards for a
 * slot code. Tests of drawn offers fill a Catalogue in memory, then build DraftOffers over its
 * cards and a seeded Random. Several of them loop over seeds and assert two kinds of thing: limits
 * that hold for each single offer, and sets gathered over the loop which show that the possible
 * choices do come up. The static OfferedPositions and ChooseBand are first tested on their own,
 * then used to work out what an offer may contain.
 */
#include "core/Random.h"
#include "draft/DraftOffers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

namespace korvel {
namespace {

// An in-memory catalogue: the offers read nothing else.
struct Catalogue {
    std::vector<Player> Cards;

    // The new card's Id (the cards move as the catalogue grows).
    std::string Add(std::string position, float worth, int rating, std::string name = {}, std::string nation = "1",
                    std::string quality = "gold")
    {
        Player card;
        card.Id = std::to_string(Cards.size() + 1);
        card.ClassId = std::move(quality);
        // An unnamed card takes its name from its Id, "Player 7" for the seventh. Filler cards are
        // thus different footballers, and placing one of them would not shut out the others.
        card.Name = name.empty() ? "Player " + card.Id : std::move(name);
        card.Position = std::move(position);
        card.Classworth = worth;
        card.Rating = rating;
        card.Nation = std::move(nation);
        Cards.push_back(card);
        return card.Id;
    }
    // Six cards of the position in each band, strong enough for every floor of it.
    void FillBands(const std::string& position)
    {
        // Six of each kind leave one to spare over the five of an offer. The middle band's floors
        // reach 83, which shuts out the cards rated 80, but the six rated 85 still pass, so even
        // then five cards can be found without a fallback.
        for (int i = 0; i < 6; ++i) {
            Add(position, 1.0f, 80); // low and middle
            Add(position, -5.0f, 85); // middle only
            Add(position, 10.0f, 86); // high and the captain's
        }
    }
};

bool Within(const Player& card, const DraftOffers::Band& band)
{
    return card.Classworth > band.LowestWorth && card.Classworth < band.HighestWorth;
}

TEST(DraftOffers, ASlotCodeOffersItsCodesAndOneRelatedCode)
{
    using Codes = std::vector<std::string>;
    // The codes are compared in order, the slot's own code first. A code with a slash gives its
    // two halves and no related code: "CM/CDM" gives CM and CDM, while "LWB" gives LWB and then
    // LB.
    const std::pair<const char*, Codes> cases[] = {
        { "CF", { "CF", "ST" } },    { "ST", { "ST" } },
        { "LB/RB", { "LB", "RB" } }, { "LWB", { "LWB", "LB" } },
        { "RWB", { "RWB", "RB" } },  { "LW", { "LW", "LM" } },
        { "LM", { "LM", "LW" } },    { "RW", { "RW", "RM" } },
        { "RM", { "RM", "RW" } },    { "LF", { "LF", "LW" } },
        { "RF", { "RF", "RW" } },    { "CB", { "CB" } },
        { "GK", { "GK" } },          { "CM/CDM", { "CM", "CDM" } },
        { "CF/ST", { "CF", "ST" } },
    };
    for (const auto& [code, expected] : cases)
        EXPECT_EQ(DraftOffers::OfferedPositions(code), expected) << code;
}

TEST(DraftOffers, TheRollChoosesTheBandAtItsEdges)
{
    using Band = DraftOffers::Band;
    const Band low { -1.0f, 4.0f, { 75, 76, 77 } };
    const Band middle { -10.0f, 5.0f, { 77, 78, 79, 80, 81, 82, 83 } };
    const Band high { 2.0f, 20.0f, { 82, 83, 84 } };
    const Band captain { 2.0f, 20.0f, { 84, 85 } };
    // The rolls sit on both sides of each boundary: 24 is the last low roll and 25 the first
    // middle one, 94 the last middle and 95 the first high. For a captain the roll changes
    // nothing.
    const std::pair<int, Band> rolls[] = { { 0, low }, { 24, low }, { 25, middle }, { 94, middle }, { 95, high }, { 100, high } };
    for (const auto& [roll, band] : rolls) {
        EXPECT_EQ(DraftOffers::ChooseBand(false, roll), band) << roll;
        EXPECT_EQ(DraftOffers::ChooseBand(true, roll), captain) << roll;
    }
}

// Whatever the seed: five different formations of the catalogue, a captain slot among the
// three forward slots, and five captains worth more than 2 and less than 20, rated 84 or more.
TEST(DraftOffers, FormationsCaptainSlotAndCaptainsOverManySeeds)
{
    Catalogue catalogue;
    for (const char* code : { "ST", "CF", "LW", "RW", "LM" })
        catalogue.FillBands(code);
    // Worth and rating each just outside the captain's band.
    for (int i = 0; i < 6; ++i) {
        // Each of these three fails on one count only: the first two have the rating but sit on an
        // end of (2, 20), the third has the worth but is one short of the floor of 84.
        catalogue.Add("ST", 2.0f, 99);
        catalogue.Add("ST", 20.0f, 99);
        catalogue.Add("ST", 15.0f, 83);
    }
    std::vector<Formation> formations(8);
    for (std::size_t i = 0; i < formations.size(); ++i)
        formations[i].Name = "F" + std::to_string(i);
    const char* forwardCodes[] = { "ST", "CF", "LW" };

    std::set<int> slots;
    std::set<std::string> offeredFormations;
    for (std::uint64_t seed = 1; seed <= 300; ++seed) {
        Random random(seed);
        DraftOffers offers(catalogue.Cards, random);
        const auto formationOffer = offers.FormationOffer(formations);
        ASSERT_EQ(formationOffer.size(), 5u);
        std::set<const Formation*> distinct(formationOffer.begin(), formationOffer.end());
        EXPECT_EQ(distinct.size(), 5u);
        for (const Formation* formation : formationOffer)
            offeredFormations.insert(formation->Name);

        const int slot = offers.CaptainSlot();
        // These two stop the test on failure, because the slot is used as an index into the three
        // forward codes just below.
        ASSERT_GE(slot, 0);
        ASSERT_LE(slot, 2);
        slots.insert(slot);
        const std::string code = forwardCodes[slot];
        const auto captains = offers.GetDraftPlayers(code, {}, true);
        ASSERT_EQ(captains.size(), 5u) << "seed " << seed;
        const auto positions = DraftOffers::OfferedPositions(code);
        for (const Player* captain : captains) {
            EXPECT_GT(captain->Classworth, 2.0f) << "seed " << seed;
            EXPECT_LT(captain->Classworth, 20.0f) << "seed " << seed;
            EXPECT_GE(captain->Rating, 84) << "seed " << seed;
            EXPECT_NE(std::find(positions.begin(), positions.end(), captain->Position), positions.end());
        }
    }
    EXPECT_EQ(slots, (std::set<int> { 0, 1, 2 }));
    EXPECT_EQ(offeredFormations.size(), formations.size()) << "every formation comes up";
}

// The draw of the band is the offer's first: a copy of the generator tells which band it is.
// Every band holds five cards or more here, so no offer falls back.
TEST(DraftOffers, BandsExcludeTheirEndsSoAWorthOfFiveIsNeverAMiddleOffer)
{
    Catalogue catalogue;
    catalogue.FillBands("CB");
    // Rated high enough for every floor, worth exactly on an end of some band.
    std::map<std::string, float> edges;
    // An end of one band can lie inside another: 4 is shut out of the low band (-1, 4) but belongs
    // to the middle (-10, 5) and the high (2, 20). With a rating of 99, only the worth can exclude
    // these cards.
    for (float worth : { -10.0f, -1.0f, 2.0f, 4.0f, 5.0f, 20.0f })
        edges[catalogue.Add("CB", worth, 99)] = worth;
    // Inside every band but below every floor.
    for (int i = 0; i < 3; ++i)
        catalogue.Add("CB", 3.0f, 74);

    std::map<float, int> offeredInHighBand;
    int middleOffers = 0;
    for (std::uint64_t seed = 1; seed <= 600; ++seed) {
        Random random(seed);
        // The copy has to be taken before the offer draws: its first Range(0, 100) then repeats
        // the roll that the offer will use, and leaves the offer's own generator where it was.
        Random probe = random;
        const DraftOffers::Band band = DraftOffers::ChooseBand(false, probe.Range(0, 100));
        DraftOffers offers(catalogue.Cards, random);
        const auto offer = offers.GetDraftPlayers("CB", {}, false);
        ASSERT_EQ(offer.size(), 5u);
        if (band.LowestWorth == -10.0f)
            ++middleOffers;
        for (const Player* card : offer) {
            EXPECT_TRUE(Within(*card, band))
                << "worth " << card->Classworth << " offered in (" << band.LowestWorth << ", " << band.HighestWorth << ")";
            // The test knows the band but not which of its floors was drawn, so it can only hold
            // the card to the lowest, the first in the list.
            EXPECT_GE(card->Rating, band.Floors.front());
            if (band.LowestWorth == 2.0f && edges.count(card->Id))
                ++offeredInHighBand[card->Classworth];
        }
    }
    // Rolls 25 to 94 are 70 of the 101 values, so about 416 middle offers are expected if the
    // values are equally likely; 300 leaves room for chance.
    EXPECT_GT(middleOffers, 300);
    // Inside the top band the same card of worth 5 is offered: only the middle band's end
    // keeps it out.
    EXPECT_GT(offeredInHighBand[5.0f], 0);
    EXPECT_EQ(offeredInHighBand[2.0f], 0);
    EXPECT_EQ(offeredInHighBand[20.0f], 0);
}

TEST(DraftOffers, SlotCodesOfferTheirPositionsOnly)
{
    Catalogue catalogue;
    for (const char* code : { "CF", "ST", "LB", "RB", "CB", "LWB" })
        catalogue.FillBands(code);
    const std::pair<const char*, std::set<std::string>> cases[] = {
        { "CF", { "CF", "ST" } },
        { "ST", { "ST" } },
        { "LB/RB", { "LB", "RB" } },
        { "LWB", { "LWB", "LB" } },
    };
    for (const auto& [code, expected] : cases) {
        std::set<std::string> seen;
        for (std::uint64_t seed = 1; seed <= 100; ++seed) {
            Random random(seed);
            DraftOffers offers(catalogue.Cards, random);
            for (const Player* card : offers.GetDraftPlayers(code, {}, false))
                seen.insert(card->Position);
        }
        EXPECT_EQ(seen, expected) << code;
    }
}

TEST(DraftOffers, NoCardOfAFootballerAlreadyPlaced)
{
    Catalogue catalogue;
    catalogue.FillBands("ST");
    // The index is kept instead of a pointer, since the cards added next may move the vector's
    // storage.
    const std::size_t placedIndex = catalogue.Cards.size();
    catalogue.Add("ST", 1.0f, 80, "Ari Moss", "2");
    // The same footballer in other qualities, and a namesake of another nation.
    const std::string sameFootballer1 = catalogue.Add("ST", 10.0f, 90, "Ari Moss", "2", "totw");
    const std::string sameFootballer2 = catalogue.Add("ST", -5.0f, 85, "Ari Moss", "2", "silver");
    const std::string namesake = catalogue.Add("ST", 1.0f, 80, "Ari Moss", "3");
    Player* placedCard = &catalogue.Cards[placedIndex];

    bool namesakeOffered = false;
    for (std::uint64_t seed = 1; seed <= 300; ++seed) {
        Random random(seed);
        DraftOffers offers(catalogue.Cards, random);
        // The null entry ahead of the placed card checks that the list of placed cards may have
        // gaps.
        for (const Player* card : offers.GetDraftPlayers("ST", { nullptr, placedCard }, false)) {
            EXPECT_NE(card, placedCard);
            EXPECT_NE(card->Id, sameFootballer1);
            EXPECT_NE(card->Id, sameFootballer2);
            namesakeOffered = namesakeOffered || card->Id == namesake;
        }
    }
    EXPECT_TRUE(namesakeOffered) << "a namesake of another nation is another footballer";
}

TEST(DraftOffers, ThinContentFallsBackAndMayOfferFewerThanFive)
{
    struct Case {
        const char* Name;
        std::vector<std::pair<float, int>> Cards; // worth, rating of the LB cards
        std::size_t Offered;
    };
    // All these worths lie below -10, the lowest end of any band, so no LB card fits a band. The
    // offer then drops the limits on worth and rating but keeps the position: three cards give
    // three, seven give five, and the CB cards are not used to fill up.
    const Case cases[] = {
        { "none at all", {}, 0 },
        { "three weak cards", { { -14.0f, 50 }, { -13.0f, 52 }, { -12.0f, 55 } }, 3 },
        { "seven cards outside every band", std::vector<std::pair<float, int>>(7, { -12.0f, 60 }), 5 },
    };
    for (const Case& c : cases) {
        Catalogue catalogue;
        catalogue.FillBands("CB");
        for (const auto& [worth, rating] : c.Cards)
            catalogue.Add("LB", worth, rating);
        for (bool captain : { false, true }) {
            Random random(7);
            DraftOffers offers(catalogue.Cards, random);
            const auto offer = offers.GetDraftPlayers("LB", {}, captain);
            EXPECT_EQ(offer.size(), c.Offered) << c.Name;
            for (const Player* card : offer)
                EXPECT_EQ(card->Position, "LB");
        }
    }
    std::vector<Formation> three(3);
    Random random(3);
    Catalogue none;
    EXPECT_EQ(DraftOffers(none.Cards, random).FormationOffer(three).size(), 3u);
}

}
}
