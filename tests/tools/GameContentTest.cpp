// The game's own content, built from content/ by the real builder and loaded by the game's
// DatabaseManager: the content rules the game relies on, and the shape a player should find.
#include "tools/GameContentCopy.h"

#include "club/TransferList.h"
#include "config/BuildConfig.h"
#include "economy/GameManager.h"
#include "core/SplitText.h"
#include "packs/PromoPacks.h"
#include "services/SqlDatabase.h"
#include "squads/SquadModel.h"
#include "support/DataWorld.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <memory>
#include <set>

namespace korvel {
namespace {

namespace fs = std::filesystem;

// Index 0 to 5 picks pace, shooting, passing, dribbling, defending or physical, the order the
// position checks below rely on. The index is not checked, so callers must stay in that range. The
// fields are text, and std::stoi throws on one that does not start with a number, which fails the
// calling test.
int Attribute(const Player& card, int index)
{
    const std::string* values[] = { &card.Pace, &card.Shoot, &card.Passing, &card.Dribbling, &card.Defending, &card.Physical };
    return std::stoi(*values[index]);
}

// Built once for the suite: the content at size 1 and at size 2, and the game's catalogues
// over the first.
class GameContent : public testing::Test {
protected:
    // GoogleTest runs this once before the suite's first test. Build() has to finish before the
    // DataWorld is made, because the world is constructed over the directory the build fills.
    static void SetUpTestSuite()
    {
        _content = std::make_unique<GameContentCopy>();
        _content->Build();
        _world = std::make_unique<DataWorld>(_content->OutDir());
        _world->Start();
    }
    // Reverse order of the setup: the world goes first, since it was made over the output
    // directory of the copy.
    static void TearDownTestSuite()
    {
        _world.reset();
        _content.reset();
    }

    // Usable only between SetUpTestSuite and TearDownTestSuite, as it dereferences the shared
    // world. The reference is not const, so a test that changed the database would change it for
    // the tests after it too.
    static DatabaseManager& Database() { return *_world->Database; }
    static const fs::path& OutDir() { return _content->OutDir(); }
    // The lookup's result is dereferenced unchecked, so the card's ClassId must be the Id of a
    // known quality.
    static const PlayerQuality& QualityOf(const Player& card) { return *Database().GetPlayerQuality(card.ClassId); }

    // Static because GoogleTest makes a new fixture object for each test; members of the object
    // would mean building the content again every time.
    static std::unique_ptr<GameContentCopy> _content;
    static std::unique_ptr<DataWorld> _world;
};

std::unique_ptr<GameContentCopy> GameContent::_content;
std::unique_ptr<DataWorld> GameContent::_world;

// Checks that the load succeeded, then the sizes of what the database holds and selects after it:
// the players, the transfer list, the promo packs and the prepared match squads.
TEST_F(GameContent, TheGameLoadsItAndMakesTheDaysSelections)
{
    auto& database = Database();
    // An ASSERT, so that a failed load ends the test with its error instead of a row of misleading
    // count failures.
    ASSERT_TRUE(database.Loaded()) << database.LoadError();
    EXPECT_GE(database.AllPlayers().size(), 3500u);
    EXPECT_LE(database.AllPlayers().size(), 4500u);
    EXPECT_EQ(database.TransferPlayers().size(), TransferList::SIZE);
    EXPECT_EQ(database.PromoPacks().size(), PromoPacks::COUNT);
    // The size is asserted because the next lines index entries 0 to 2.
    ASSERT_EQ(database.MatchPreSavedSquads().size(), 3u);
    // The three squads stand in order of strength and their ranges meet without a gap: an Overall
    // of 181 belongs to the first, 182 to 185 to the second, 186 to the third.
    EXPECT_LT(database.MatchPreSavedSquads()[0]->Overall, 182);
    EXPECT_GE(database.MatchPreSavedSquads()[1]->Overall, 182);
    EXPECT_LE(database.MatchPreSavedSquads()[1]->Overall, 185);
    EXPECT_GT(database.MatchPreSavedSquads()[2]->Overall, 185);
    EXPECT_EQ(database.MatchPreSavedSquadsRewards().size(), 3u);
}

TEST_F(GameContent, TheSaveDatabaseHoldsEveryTableAndNoProgress)
{
    // Opened read-only, so the check cannot alter the file the builder left.
    const SqlDatabase saved(OutDir() / "saved23.db", config::DATABASE_KEY, SqlDatabase::Mode::ReadOnly);
    for (const char* table : { "savedPlayers", "savedStorePacks", "savedPacks", "playerWishlist", "savedSquads", "savedDraft",
                               "savedSbc", "dailyMatches", "savedAchievements" }) {
        // SQL cannot bind a table name as a parameter, so the name goes into the statement's text
        // as a quoted identifier.
        auto rows = saved.Prepare("SELECT count(*) FROM " + QuoteIdentifier(table));
        // count(*) returns a row even for an empty table, so a missing row here is an error and
        // not a sign of no progress.
        ASSERT_TRUE(rows.Step()) << table;
        EXPECT_EQ(rows.ColumnInt(0), 0) << table;
    }
}

TEST_F(GameContent, QualitiesCoverEveryTierWithHeroAndUniversalOnes)
{
    const auto& qualities = Database().AllQualities();
    EXPECT_GE(qualities.size(), 12u);
    EXPECT_LE(qualities.size(), 16u);
    std::map<int, int> perTier;
    for (const auto& quality : qualities)
        ++perTier[quality.SortQuality];
    // perTier[tier] creates a zero for a tier no quality has, so a missing tier shows up as a
    // failed 0 >= 1.
    for (int tier = 1; tier <= 5; ++tier)
        EXPECT_GE(perTier[tier], 1) << "tier " << tier;
    EXPECT_TRUE(std::any_of(qualities.begin(), qualities.end(), [](const auto& q) { return q.BrixHero == 1; }));
    EXPECT_TRUE(std::any_of(qualities.begin(), qualities.end(), [](const auto& q) { return q.UniversalLink == 1; }));
    // Every quality draws from its own card table and its own backgrounds.
    for (const auto& quality : qualities) {
        // A quality without a single card would leave nothing to draw for it, so one card with its
        // ClassId is required. The quality's Id is also the stem of its two image names below.
        EXPECT_TRUE(std::any_of(Database().AllPlayers().begin(), Database().AllPlayers().end(), [&](const Player& card) {
            return card.ClassId == quality.Id;
        })) << quality.Id;
        EXPECT_TRUE(fs::exists(OutDir() / "Cards" / (quality.Id + "Full.png"))) << quality.Id;
        EXPECT_TRUE(fs::exists(OutDir() / "Cards" / (quality.Id + "Small.png"))) << quality.Id;
    }
    // The default pair is checked apart from the loop, which only looks for names made from
    // quality ids.
    EXPECT_TRUE(fs::exists(OutDir() / "Cards" / "defaultFull.png"));
    EXPECT_TRUE(fs::exists(OutDir() / "Cards" / "defaultSmall.png"));
}

TEST_F(GameContent, TheWorldHasItsNationsLeaguesAndClubs)
{
    auto& database = Database();
    EXPECT_GE(database.Nations().size(), 38u);
    EXPECT_LE(database.Nations().size(), 42u);
    // Ids are text, so this compares with "1" and not the number. It also pins the order: the
    // entry with this id has to come first.
    EXPECT_EQ(database.Nations().front().Id, "1");
    EXPECT_EQ(database.Clubs().front().Id, "1");
    EXPECT_GE(database.Leagues().size(), 8u);
    std::map<std::string, int> clubsOfLeague;
    for (const auto& club : database.Clubs())
        ++clubsOfLeague[club.LeagueId];
    // A league without clubs reads as 0 from the map and fails the lower bound, so an empty league
    // cannot slip through.
    for (const auto& league : database.Leagues()) {
        EXPECT_GE(clubsOfLeague[league.Id], 16) << league.Name;
        EXPECT_LE(clubsOfLeague[league.Id], 20) << league.Name;
    }
    // These leagues are required by id; their names and positions in the list do not matter.
    for (const char* id : { "13", "53", "31", "19", "16" })
        EXPECT_TRUE(std::any_of(database.Leagues().begin(), database.Leagues().end(), [&](const auto& l) { return l.Id == id; }))
            << id;

    // Every club has a squad of 25 to 30 footballers of its league.
    std::map<std::string, std::set<std::string>> footballersOfClub;
    // The set holds footballer ids, not cards: a footballer with a base card and two promo cards
    // in one club adds one to the squad, not three.
    for (const auto& card : database.AllPlayers()) {
        footballersOfClub[card.Club].insert(card.Id);
        const auto club = std::find_if(database.Clubs().begin(), database.Clubs().end(),
                                       [&](const auto& c) { return c.Id == card.Club; });
        // Two club ids have rules of their own and are tested before the club list. Cards of
        // 112658 must be in league 2118, while cards of 114605 may be in any league except the one
        // named ICON. Any other card must carry the league of its club, and a club id that is not
        // in the list is a failure.
        if (card.Club == "112658")
            EXPECT_EQ(card.League, "2118") << card.ToString();
        else if (card.Club == "114605")
            EXPECT_NE(database.GetLeague(card.League).Name, "ICON") << card.ToString();
        else if (club != database.Clubs().end())
            EXPECT_EQ(card.League, club->LeagueId) << card.ToString();
        else
            ADD_FAILURE() << card.ToString() << " plays for no club of the content";
    }
    for (const auto& club : database.Clubs()) {
        // Distinct footballers are counted, so extra cards of the same people cannot lift a club
        // to 25. A club nobody plays for reads as an empty set and fails.
        EXPECT_GE(footballersOfClub[club.Id].size(), 25u) << club.Name;
        EXPECT_LE(footballersOfClub[club.Id].size(), 30u) << club.Name;
    }
    // The two special clubs need at least 20 footballers each; no upper limit is set here.
    EXPECT_GE(footballersOfClub["112658"].size(), 20u) << "icons";
    EXPECT_GE(footballersOfClub["114605"].size(), 20u) << "heroes";
}

TEST_F(GameContent, EveryFootballerHasOneNameAndNoTwoShareIt)
{
    // Two maps, one for each direction: the first catches a footballer with two names, the second
    // a name with two footballers.
    std::map<std::string, std::string> nameOfFootballer;
    std::map<std::string, std::string> footballerOfName;
    for (const auto& card : Database().AllPlayers()) {
        // No "Corrra" (byte by byte: the surname parts meet on plain letters).
        for (std::size_t at = 2; at < card.Name.size(); ++at)
            EXPECT_FALSE(std::tolower(static_cast<unsigned char>(card.Name[at]))
                             == std::tolower(static_cast<unsigned char>(card.Name[at - 1]))
                         && std::tolower(static_cast<unsigned char>(card.Name[at]))
                             == std::tolower(static_cast<unsigned char>(card.Name[at - 2])))
                << card.Name;
        // emplace leaves an existing entry alone and returns it, so each later card is compared
        // with the first one seen. If id 7 came first as "A" and then as "B", the entry still says
        // "A" and the check fails on the second card.
        const auto [name, addedName] = nameOfFootballer.emplace(card.Id, card.Name);
        EXPECT_EQ(name->second, card.Name) << card.ToString();
        // Several cards of one footballer pass here, because they bring the same id for the same
        // name.
        const auto [id, addedId] = footballerOfName.emplace(card.Name, card.Id);
        EXPECT_EQ(id->second, card.Id) << card.Name << " is the name of two footballers";
    }
}

TEST_F(GameContent, CardsFitTheirPositionRatingAndQuality)
{
    // Both counters cover the whole catalogue and are judged after the loop, because they limit
    // shares of it and not single cards.
    int notInPacks = 0;
    int isNew = 0;
    for (const auto& card : Database().AllPlayers()) {
        for (int i = 0; i < 6; ++i) {
            EXPECT_GE(Attribute(card, i), 10) << card.ToString();
            EXPECT_LE(Attribute(card, i), 99) << card.ToString();
        }
        if (card.Position == "GK") {
            // Diving, handling and reflexes carry a keeper's rating; his speed does not.
            EXPECT_NEAR((Attribute(card, 0) + Attribute(card, 1) + Attribute(card, 3)) / 3.0, card.Rating, 6.0)
                << card.ToString();
            // Index 4, defending on other cards, is the keeper's speed here. A keeper rated 80
            // must have less than 65, while the mean of the three values above must lie between 74
            // and 86.
            EXPECT_LT(Attribute(card, 4), card.Rating - 15) << card.ToString();
        } else if (card.Position == "CB") {
            // More than 20 points apart: a centre back with 40 for shooting needs at least 61 for
            // defending. Strikers are held to the same gap the other way round.
            EXPECT_GT(Attribute(card, 4), Attribute(card, 1) + 20) << card.ToString();
        } else if (card.Position == "ST") {
            EXPECT_GT(Attribute(card, 1), Attribute(card, 4) + 20) << card.ToString();
        }
        // The comparison adds 0 or 1. Any text other than "1" counts as not in packs.
        notInPacks += card.InPacks != "1";
        isNew += card.IsNew == "1";
    }
    EXPECT_GE(notInPacks, 1);
    // Integer division rounds down: with 3999 cards at most 39 may be kept out of packs.
    EXPECT_LE(notInPacks, static_cast<int>(Database().AllPlayers().size()) / 100) << "in packs on all but a few";
    EXPECT_GE(isNew, 40);
    EXPECT_LE(isNew, 80);
}

TEST_F(GameContent, ValueRisesSteeplyWithRatingAndTier)
{
    // The cheapest card of every quality and rating.
    std::map<std::pair<std::string, int>, int> cheapest;
    for (const auto& card : Database().AllPlayers()) {
        // The first card of a quality and rating sets the entry, and the min below lowers it for
        // each cheaper one, so the order of the cards does not matter.
        auto [entry, added] = cheapest.emplace(std::pair { card.ClassId, card.Rating }, card.Value);
        entry->second = std::min(entry->second, card.Value);
    }
    for (const auto& [key, value] : cheapest) {
        // Only ratings that occur are compared. If a quality has cards at 80 and 82 but none at
        // 81, this check skips the pair.
        const auto higher = cheapest.find({ key.first, key.second + 1 });
        if (higher != cheapest.end()) {
            EXPECT_GE(higher->second, value) << key.first << " " << key.second;
        }
        // Small steps could each pass while the whole curve stayed flat, so ten ratings must at
        // least quadruple the price: 500 at 75 asks for 2000 or more at 85.
        const auto tenHigher = cheapest.find({ key.first, key.second + 10 });
        if (tenHigher != cheapest.end()) {
            EXPECT_GE(tenHigher->second, 4 * value) << key.first << " " << key.second;
        }
    }
    // At one rating a rarer tier is worth more.
    std::map<std::pair<int, int>, int> byTier;
    for (const auto& card : Database().AllPlayers()) {
        // Grouped by tier this time, so qualities that share a SortQuality are pooled and the
        // cheapest of them stands for the tier.
        auto [entry, added] = byTier.emplace(std::pair { card.Rating, QualityOf(card).SortQuality }, card.Value);
        entry->second = std::min(entry->second, card.Value);
    }
    // Each tier is compared with every higher one at the same rating, not just the next. With
    // cards in tiers 1 and 3 and none in 2, the pair 1 and 3 is still checked. Equal prices fail.
    for (const auto& [key, value] : byTier)
        for (int tier = key.second + 1; tier <= 5; ++tier)
            if (const auto rarer = byTier.find({ key.first, tier }); rarer != byTier.end()) {
                EXPECT_GT(rarer->second, value) << "rating " << key.first << " tier " << tier;
            }
}

TEST_F(GameContent, DraftOffersFindFiveCardsInEveryBandForEveryFormationSlot)
{
    // Low and High are limits on Classworth that a card must lie strictly between. Floors lists
    // the minimum ratings a card may be held to, each counted as equally likely.
    struct Band {
        const char* Name;
        float Low, High;
        std::vector<int> Floors;
    };
    // The Classworth ranges overlap, so one card can count for more than one band. Repeating a
    // number in Floors would give it more weight.
    const std::vector<Band> bands { { "low", -1, 4, { 75, 76, 77 } },
                                    { "middle", -10, 5, { 77, 78, 79, 80, 81, 82, 83 } },
                                    { "high", 2, 20, { 82, 83, 84 } } };
    // Kept out of the list because it is checked for the first three slots only.
    const Band captain { "captain", 2, 20, { 84, 85 } };
    // A second position whose cards may also fill the slot. It is read from slot to card only: an
    // LWB slot takes LB cards, but an LB slot does not take LWB cards. A position that is not a
    // key accepts only its own cards.
    const std::map<std::string, std::string> related { { "LWB", "LB" }, { "RWB", "RB" }, { "LW", "LM" },
                                                       { "LM", "LW" },  { "RW", "RM" },  { "RM", "RW" },
                                                       { "LF", "LW" },  { "RF", "RW" },  { "CF", "ST" } };
    // The expected number of candidates, each card counted with the chance that its own floor
    // lets it in; well above five, so an offer rarely falls back on cards of any worth.
    const auto expected = [&](const std::string& slot, const Band& band) {
        double count = 0;
        for (const auto& card : Database().AllPlayers()) {
            const auto link = related.find(slot);
            // Both limits are exclusive: in the low band a Classworth of exactly -1 or 4 is left
            // out.
            if ((card.Position != slot && (link == related.end() || card.Position != link->second)) || card.Classworth <= band.Low
                || card.Classworth >= band.High)
                continue;
            // Adds the share of floors the card meets. In the low band a card rated 76 meets 75
            // and 76 but not 77 and adds 2/3; one rated 77 or more adds 1, one rated 74 adds
            // nothing.
            count += static_cast<double>(
                         std::count_if(band.Floors.begin(), band.Floors.end(), [&](int f) { return card.Rating >= f; }))
                / static_cast<double>(band.Floors.size());
        }
        return count;
    };
    for (const auto& formation : Database().SquadFormations())
        for (int slot = 0; slot < Formation::SLOT_COUNT; ++slot) {
            // A formation stores each slot as text holding more than the position, so the position
            // is parsed out before it is compared with cards.
            const auto position = ParseSlotText(formation.Player[static_cast<std::size_t>(slot)]).Position;
            for (const auto& band : bands)
                EXPECT_GE(expected(position, band), 8.0) << formation.Name << " " << position << " " << band.Name;
            // Slots 0 to 2 are the ones a captain is found in, which the formation test also
            // relies on.
            if (slot <= 2) {
                EXPECT_GE(expected(position, captain), 8.0) << formation.Name << " " << position << " captain";
            }
        }
}

TEST_F(GameContent, FormationsHaveTheSlotsAndLinksTheGameExpects)
{
    const std::set<std::string> attacking { "CF", "ST", "RW", "LW", "RF", "LF", "CAM", "LM", "RM" };
    const std::set<std::string> defending { "LWB", "CB", "RWB", "LB", "RB" };
    ASSERT_GE(Database().SquadFormations().size(), 8u);
    for (const auto& formation : Database().SquadFormations()) {
        // The identifier is the same fixed text for every formation.
        EXPECT_EQ(formation.Identifier, "Formations");
        std::vector<std::string> positions;
        // Positions are gathered in slot order, so an index into this list is a slot number in the
        // checks and links below.
        for (const auto& spec : formation.getPlayers())
            positions.push_back(ParseSlotText(spec).Position);
        // The keeper has the last slot, 10. The search through the links starts from that index as
        // well.
        EXPECT_EQ(positions[10], "GK") << formation.Name;
        for (int slot = 0; slot <= 2; ++slot)
            EXPECT_TRUE(attacking.contains(positions[static_cast<std::size_t>(slot)])
                        || positions[static_cast<std::size_t>(slot)] == "CM")
                << formation.Name << " slot " << slot << " is where the captain and the attackers are found";
        // Slots 7 to 9 must be defenders and 0 to 2 attackers or CM. Slots 3 to 6 are free, except
        // that the next loop bars a second keeper.
        for (int slot = 7; slot <= 9; ++slot)
            EXPECT_TRUE(defending.contains(positions[static_cast<std::size_t>(slot)])) << formation.Name << " slot " << slot;
        for (int slot = 0; slot < 10; ++slot)
            EXPECT_NE(positions[static_cast<std::size_t>(slot)], "GK") << formation.Name << " slot " << slot;

        // Every slot linked, all eleven joined, no link twice, the keeper only behind defenders.
        const auto links = ParseLinks(formation.Lines);
        // Links are stored with the smaller slot first, so 3:7 and 7:3 count as the same link and
        // the second insert fails.
        std::set<std::pair<int, int>> seen;
        // One entry per slot. The ends of a link are used as indices here, so they must lie
        // between 0 and 10.
        std::vector<std::set<int>> neighbours(11);
        for (const auto& link : links) {
            EXPECT_NE(link.A, link.B) << formation.Name;
            EXPECT_TRUE(seen.insert({ std::min(link.A, link.B), std::max(link.A, link.B) }).second)
                << formation.Name << " " << link.A << ":" << link.B;
            // Entered for both ends, because the search below must be able to walk a link either
            // way.
            neighbours[static_cast<std::size_t>(link.A)].insert(link.B);
            neighbours[static_cast<std::size_t>(link.B)].insert(link.A);
        }
        for (const int keeperLink : neighbours[10])
            EXPECT_TRUE(defending.contains(positions[static_cast<std::size_t>(keeperLink)])) << formation.Name;
        // Walks the links from the keeper. A slot is pushed only when it is first reached, so
        // loops in the formation cannot keep the search going.
        std::set<int> reached { 10 };
        for (std::vector<int> open { 10 }; !open.empty();) {
            const int slot = open.back();
            open.pop_back();
            for (const int next : neighbours[static_cast<std::size_t>(slot)])
                if (reached.insert(next).second)
                    open.push_back(next);
        }
        // Eleven reached slots mean that the formation is in one piece, which also rules out a
        // slot without a link.
        EXPECT_EQ(reached.size(), 11u) << formation.Name;
    }
}

TEST_F(GameContent, PreparedSquadsFillEveryDraftAndDailyBand)
{
    // Both limits are inclusive. The first four bands split the range at 181, 184 and 186. The
    // last two, together with 186 to 200, form the split at 182 and 186 that the first test checks
    // on the match squads. One squad may serve several bands, for example an Overall of 182 for
    // two of them.
    const std::vector<std::pair<int, int>> bands {
        { 0, 180 }, { 181, 183 }, { 184, 185 }, { 186, 200 }, { 0, 181 }, { 182, 185 }
    };
    for (const auto& [low, high] : bands)
        EXPECT_TRUE(std::any_of(Database().PreSavedSquads().begin(), Database().PreSavedSquads().end(),
                                [&](const Squad& squad) { return squad.Overall >= low && squad.Overall <= high; }))
            << low << " to " << high;
    for (const auto& squad : Database().PreSavedSquads())
        for (const auto* card : squad.Players)
            EXPECT_NE(card, nullptr) << squad.Name;
}

TEST_F(GameContent, EveryPackDrawsItsCardsAndKeepsItsGuarantee)
{
    auto& database = Database();
    // Tiers are looked up by quality id once here, as the loops below need them for each drawn
    // card.
    std::map<std::string, int> tierOf;
    for (const auto& quality : database.AllQualities())
        tierOf[quality.Id] = quality.SortQuality;
    for (const auto& pack : database.StorePacks()) {
        // A guarantee has two parts, the quality and its chance: "sp:100" gives "sp" and "100" and
        // is certain. Text that does not split into two parts means no guarantee.
        const auto guarantee = SplitText(pack.OverrideQuality, ':');
        const bool certain = guarantee.size() == 2 && guarantee[1] == "100";
        // Parsed for each pack, with or without a guarantee, so OverrideRating must hold a number
        // in all of them.
        const int rating = std::stoi(pack.OverrideRating);
        // Drawing depends on chance, and a single draw could keep the rules by luck, so each pack
        // is opened 40 times.
        for (int draw = 0; draw < 40; ++draw) {
            const auto cards = database.GetPlayersFromPack(pack);
            ASSERT_EQ(cards.size(), static_cast<std::size_t>(pack.PlayerCount)) << pack.Name;
            int outsideFilters = 0;
            bool guaranteed = false;
            for (const auto* card : cards) {
                ASSERT_NE(card, nullptr) << pack.Name;
                EXPECT_EQ(card->InPacks, "1") << pack.Name << " " << card->ToString();
                // A card counts once however many filters it misses. An empty filter accepts
                // everything. Nation and league must match exactly, while AllPosition is text in
                // which the card's position is searched for.
                outsideFilters += (!pack.AllNation.empty() && card->Nation != pack.AllNation)
                    || (!pack.AllLeague.empty() && card->League != pack.AllLeague)
                    || (!pack.AllPosition.empty() && pack.AllPosition.find(card->Position) == std::string::npos);
                // "sp" accepts the qualities of tiers 3 and 4; any other value is the id of one
                // quality.
                const bool ofQuality = guarantee.size() == 2
                    && (guarantee[0] == "sp" ? (tierOf[card->ClassId] == 3 || tierOf[card->ClassId] == 4)
                                             : card->ClassId == guarantee[0]);
                // Quality and rating must meet on the same card: one of the right quality but too
                // low and another that is rated high enough do not add up to the guarantee.
                guaranteed = guaranteed || (ofQuality && card->Rating >= rating);
            }
            // Only the guaranteed card comes from outside the pack's filters.
            EXPECT_LE(outsideFilters, 1) << pack.Name;
            // The walkout's card (highest Classworth, ties to the higher rating) is of the pack's
            // rarest tier and the best rated of it.
            const auto* best = *std::max_element(cards.begin(), cards.end(), [](const Player* a, const Player* b) {
                // Worth decides before rating: a card of Classworth 5 rated 80 beats one of 3
                // rated 90, and loses to one of 5 rated 84.
                return a->Classworth < b->Classworth || (a->Classworth == b->Classworth && a->Rating < b->Rating);
            });
            for (const auto* card : cards) {
                EXPECT_LE(tierOf[card->ClassId], tierOf[best->ClassId]) << pack.Name << " " << card->ToString();
                // Ratings are compared only within the best card's tier, since a card of a
                // commoner tier may well be rated higher.
                if (tierOf[card->ClassId] == tierOf[best->ClassId]) {
                    EXPECT_LE(card->Rating, best->Rating) << pack.Name << " " << card->ToString();
                }
            }
            // A guarantee with a chance below 100 may fail in a fair draw, so only the certain
            // ones are required.
            if (certain) {
                EXPECT_TRUE(guaranteed) << pack.Name;
            }
        }
    }
}

TEST_F(GameContent, TheEconomyLetsANewPlayerBuyAndKeepsTheBestCardsRare)
{
    std::vector<int> forSale;
    // QualityOdds is a list separated by ':'. Its first part is limited for each pack here and its
    // fourth part for the free pack below, so the order of the parts matters to both checks.
    for (const auto& pack : Database().StorePacks()) {
        // Free packs would make the three cheapest trivial, and promo packs are left out, so
        // neither counts towards what a new player can buy.
        if (pack.Cost > 0 && pack.IsPromo != "1")
            forSale.push_back(pack.Cost);
        // Tier 5 (icons, team of the year) comes with at most one card in fifty.
        EXPECT_LE(std::stoi(SplitText(pack.QualityOdds, ':')[0]), 10) << pack.Name;
    }
    std::sort(forSale.begin(), forSale.end());
    // Asserted because the first three prices are read next; after the sort these are the lowest.
    ASSERT_GE(forSale.size(), 3u);
    EXPECT_LE(forSale[0] + forSale[1] + forSale[2], GameManager::STARTING_COINS) << "the three cheapest packs";
    EXPECT_LE(Database().SelectStorePack("4")->Cost, GameManager::STARTING_COINS / 2) << "two gold packs from the start";
    // The free pack is opened endlessly for its coins: its cards stay plain.
    EXPECT_LE(std::stoi(SplitText(Database().SelectStorePack("1")->QualityOdds, ':')[3]), 50);
    // The seven daily gifts rise in worth, the packs priced at their cost.
    const std::vector<int> gifts { Database().SelectStorePack("2")->Cost,  50000,  Database().SelectStorePack("20")->Cost, 100000,
                                   Database().SelectStorePack("21")->Cost, 150000, Database().SelectStorePack("30")->Cost };
    // With less_equal two equal neighbours count as out of order, so each gift must be worth more
    // than the one before: 50000 followed by 50000 would fail.
    EXPECT_TRUE(std::is_sorted(gifts.begin(), gifts.end(), std::less_equal<>())) << "daily gifts";
}

TEST_F(GameContent, ChallengesUseEveryObjectiveInFourCategoriesOfGroups)
{
    auto& database = Database();
    std::map<int, int> groupsOfCategory;
    std::set<std::string> groups;
    // A row with SubCategory 0 stands for a group; the other rows are passed over here.
    for (const auto& sbc : database.AllSbc())
        if (sbc.SubCategory == 0) {
            ++groupsOfCategory[sbc.Category];
            groups.insert(sbc.Id);
        }
    for (int category = 1; category <= 4; ++category)
        EXPECT_GE(groupsOfCategory[category], 1) << "category " << category;

    std::set<std::string> kinds;
    std::set<std::string> qualifiers;
    bool listOfSeveral = false;
    bool locked = false;
    for (const auto& info : database.AllSbcInfo()) {
        // Pairs each objective's name with a pointer to its text in this row. The name is what the
        // kinds set collects and what later decides which card field an id is compared with.
        const std::vector<std::pair<const char*, const std::string*>> columns { { "PlayerNum", &info.PlayerNum },
                                                                                { "PlayerQuality", &info.PlayerQuality },
                                                                                { "Rating", &info.Rating },
                                                                                { "Chemistry", &info.Chemistry },
                                                                                { "DifferentLeague", &info.DifferentLeague },
                                                                                { "SameLeague", &info.SameLeague },
                                                                                { "League", &info.League },
                                                                                { "DifferentNation", &info.DifferentNation },
                                                                                { "SameNation", &info.SameNation },
                                                                                { "Nation", &info.Nation },
                                                                                { "DifferentClub", &info.DifferentClub },
                                                                                { "SameClub", &info.SameClub },
                                                                                { "Club", &info.Club } };
        for (const auto& [kind, text] : columns) {
            if (text->empty())
                continue;
            // Only columns with text get this far, so a kind is counted once some challenge really
            // uses it.
            kinds.insert(kind);
            const auto entries = SplitText(*text, '/');
            listOfSeveral = listOfSeveral || entries.size() > 1;
            for (const auto& entry : entries) {
                // Takes what stands before the ':'. An entry without one is taken whole, and the
                // exact comparison of the set after the loop then reports it.
                qualifiers.insert(entry.substr(0, entry.find(':')));
                // A list objective asks for cards that exist: at least as many as its target.
                const auto dot = entry.find('.');
                // Without a dot the entry names no id, so there are no particular cards to count.
                if (dot == std::string::npos)
                    continue;
                // Position 3 skips a two-letter qualifier and its colon. For "mi:4.13" the dot is
                // at 5, so two characters would be read from "mi:12.13" and one, "4", from this;
                // the id is "13".
                const int target = std::stoi(entry.substr(3, dot - 3));
                const auto id = entry.substr(dot + 1);
                const auto matching = std::count_if(
                    database.AllPlayers().begin(), database.AllPlayers().end(), [&](const Player& card) {
                        // Club is the fallback for every kind not named here, so a new kind of
                        // list objective needs its own branch or its ids would be looked up among
                        // the clubs.
                        const std::string& field = std::string(kind) == "PlayerQuality" ? card.ClassId
                            : std::string(kind) == "League"                             ? card.League
                            : std::string(kind) == "Nation"                             ? card.Nation
                                                                                        : card.Club;
                        return field == id;
                    });
                EXPECT_GE(matching, target) << info.Id << " " << entry;
            }
        }
        locked = locked || !info.PresetPlayers.empty();
    }
    // One for each column in the list above, so a kind that no challenge uses fails the test.
    EXPECT_EQ(kinds.size(), 13u) << "every kind of objective";
    // An exact comparison: an unknown qualifier fails it just as a missing one does.
    EXPECT_EQ(qualifiers, (std::set<std::string> { "ex", "ma", "mi" }));
    EXPECT_TRUE(listOfSeveral) << "a list objective of several entries";
    EXPECT_TRUE(locked) << "a challenge with locked slots";
    EXPECT_TRUE(std::any_of(database.AllSbc().begin(), database.AllSbc().end(), [](const Sbc& sbc) {
        return sbc.SubCategory != 0 && sbc.NoSaving == 1;
    })) << "a repeatable challenge";
}

TEST_F(GameContent, AchievementsCoverEveryDeclaredThreshold)
{
    // Only this direction is checked. Further achievements in the content are allowed, but each
    // pair listed here must exist.
    const std::map<std::string, std::vector<int>> declared { { "SquadSavedNum", { 1 } },
                                                             { "FreePackOpenNum", { 1, 10, 100, 1000, 10000 } },
                                                             { "SpecialPackOpenNum", { 1, 10, 100, 1000 } },
                                                             { "SellPlayerNum", { 1, 100, 1000 } },
                                                             { "BuyPlayerNum", { 1, 10, 50 } },
                                                             { "SolvedSbcNum", { 1, 10, 20, 50 } },
                                                             { "WinMatchNum", { 1, 10, 100, 250 } },
                                                             { "WinDraftNum", { 1, 10, 100 } } };
    std::set<std::pair<std::string, int>> present;
    for (const auto& achievement : Database().AllAchievements()) {
        present.emplace(achievement.Category, achievement.Value);
        // Applies to all achievements, including those outside the declared list.
        EXPECT_FALSE(achievement.Reward.empty()) << achievement.Name;
    }
    for (const auto& [category, values] : declared)
        for (const int value : values)
            EXPECT_TRUE(present.contains({ category, value })) << category << " " << value;
}

TEST_F(GameContent, ALargerSizeAddsFootballersAndKeepsTheContentOfSizeOne)
{
    // A copy of its own, so the suite's shared build of size 1 stays as it is for the comparison.
    const GameContentCopy larger;
    const auto out = larger.Build({ "--scale", "2" });
    DataWorld world(out);
    world.Start();
    ASSERT_TRUE(world.Database->Loaded()) << world.Database->LoadError();

    // Joins the compared fields into one text, so a single check covers them and a failure prints
    // both cards whole. A field left out here is not compared, so a new one on Player has to be
    // added by hand.
    const auto text = [](const Player& card) {
        return card.Name + "|" + std::to_string(card.Rating) + "|" + card.Position + "|" + card.Pace + "|" + card.Shoot + "|"
            + card.Passing + "|" + card.Dribbling + "|" + card.Defending + "|" + card.Physical + "|" + card.Nation + "|"
            + card.Club + "|" + card.League + "|" + card.Face + "|" + std::to_string(card.Classworth) + "|" + card.InPacks + "|"
            + card.IsNew + "|" + std::to_string(card.Value);
    };
    std::map<std::string, std::string> cards;
    // emplace ignores a save id it already holds, so the size of the map counts distinct ids.
    // Cards sharing an id would pull the total down and could fail the lower limit.
    for (const auto& card : world.Database->AllPlayers())
        cards.emplace(card.GetSaveId(), text(card));
    const auto& small = Database().AllPlayers();
    // Roughly double, with a tenth of the small size to spare on either side: for 4000 cards the
    // total must lie between 7600 and 8400, both excluded.
    EXPECT_GT(cards.size(), 19 * small.size() / 10);
    EXPECT_LT(cards.size(), 21 * small.size() / 10);
    for (const auto& card : small) {
        const auto found = cards.find(card.GetSaveId());
        // Asserted, because the next line dereferences the result. The walk goes over the small
        // catalogue, so added cards are not looked at while a lost or altered one fails.
        ASSERT_NE(found, cards.end()) << card.ToString();
        EXPECT_EQ(found->second, text(card));
    }
    const auto& squads = world.Database->PreSavedSquads();
    // The squads are compared by index, so their number must agree first. Their order therefore
    // has to be the same at both sizes as well.
    ASSERT_EQ(squads.size(), Database().PreSavedSquads().size());
    for (std::size_t i = 0; i < squads.size(); ++i) {
        EXPECT_EQ(squads[i].Player, Database().PreSavedSquads()[i].Player) << squads[i].Name;
        EXPECT_EQ(squads[i].Overall, Database().PreSavedSquads()[i].Overall) << squads[i].Name;
    }
}

}
}
