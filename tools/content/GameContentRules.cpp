/*
 * Checks that the content tables hold what the game's draws, drafts, matches, minigames and
 * rewards need, beyond the shape of single values. Check runs ten independent checks, which read
 * rows through the sources, resolve ids through the index and add a line to the shared problem
 * list for each finding. The numbers and lists at the top state the game's demands, and the checks
 * compare the tables with them. Slot texts that do not parse and squads that name unknown records
 * are passed over here. Pack odds and override ratings must already be numeric text, because they
 * are converted without a guard.
 */
#include "GameContentRules.h"
#include "SquadOverall.h"

#include "core/SplitText.h"
#include "core/SlotText.h"
#include "data/SpecialIds.h"

#include <algorithm>
#include <cctype>
#include <iomanip>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string_view>
#include <tuple>
#include <unordered_set>

namespace korvel {

namespace {
// Slots are numbered 0 to 10 and read from the columns Player0 to Player10.
constexpr int SLOT_COUNT = 11;
constexpr int ODDS_ROLLS = 500;
// Added to a guaranteed rating to get the highest one that still fits: a guarantee of 82 accepts
// 82 to 86.
constexpr int RATING_WINDOW = 4;

// The minigames and the pack filters name these leagues.
const std::vector<std::string> REQUIRED_LEAGUES { "13", "53", "31", "19", "16" };

// Packs that the game's rewards and store name by id.
const std::vector<std::string> REWARD_PACKS { "2", "3", "4", "5", "6", "7", "8", "9", "10", "20", "21", "30" };
// The day's four promo packs are drawn from these, so a few more make the days differ.
constexpr int MIN_PROMO_PACKS = 8;
constexpr int MIN_FORMATIONS = 5;
constexpr int MIN_NEW_CARDS = 2;
constexpr int MIN_GUESS_CARDS = 3;

// The match pickers look for attackers in slots 0 to 6 and defenders in slots 7 to 9.
const std::set<std::string> ATTACKING { "CF", "ST", "RW", "LW", "RF", "LF", "CAM", "LM", "RM" };
// CDM is in neither this set nor the attacking one, although the guess-the-card pools below count
// it as a defender.
const std::set<std::string> DEFENDING { "LWB", "CB", "RWB", "LB", "RB" };
constexpr int LAST_ATTACKING_SLOT = 6;
// Slot 10 lies outside the defenders' range but above the last attacking slot, so it takes any
// position except an attacking one.
constexpr int FIRST_DEFENDING_SLOT = 7;
constexpr int LAST_DEFENDING_SLOT = 9;

// Opponent bands by Overall, both ends included.
struct Band {
    const char* Name;
    int Low;
    int High;
};
// The first four bands split 0 to 200 without gaps for the draft, and the last three split the
// same range for the daily matches. A squad therefore fills one band of each group: Overall 182
// serves draft match 2 and the middle daily match. A value above 200 would fill none.
const std::vector<Band> BANDS {
    { "draft match 1 (Overall 180 or less)", 0, 180 },        { "draft match 2 (Overall 181 to 183)", 181, 183 },
    { "draft match 3 (Overall 184 to 185)", 184, 185 },       { "draft match 4 (Overall above 185)", 186, 200 },
    { "the easy daily match (Overall below 182)", 0, 181 },   { "the middle daily match (Overall 182 to 185)", 182, 185 },
    { "the hard daily match (Overall above 185)", 186, 200 },
};

// The pools of the guess-the-card rounds.
struct GuessFilter {
    const char* Name;
    // The lowest rating let in, itself included. The league and the position must also each be in
    // their list.
    int MinRating;
    std::vector<std::string> Leagues;
    std::vector<std::string> Positions;
};
// These lists must stay above GUESS_FILTERS: objects at namespace scope are initialized in the
// order of their definition, and the filters copy the lists while they are built.
const std::vector<std::string> DEFENDERS { "RB", "RWB", "LB", "LWB", "CB", "CDM" };
const std::vector<std::string> MIDFIELD_AND_ATTACK { "CM", "CAM", "LM", "LW", "LF", "RM", "RW", "RF", "CF", "ST" };
const std::vector<std::string> MIDFIELDERS { "CM", "CAM", "LM", "RM" };
const std::vector<std::string> ATTACKERS { "LW", "LF", "RW", "RF", "CF", "ST" };
// The pools overlap, and a card counts in each one it fits. A CB rated 84 from league 13 counts in
// three: streak 0 to 2, the defenders of streak 3 to 7 and the defenders of streak 8 on.
const std::vector<GuessFilter> GUESS_FILTERS {
    { "streak 0 to 2, outfield",
      83,
      { "13", "53" },
      { "RB", "RWB", "LB", "LWB", "CB", "CDM", "CM", "CAM", "LM", "LW", "LF", "RM", "RW", "RF", "CF", "ST" } },
    { "streak 3 to 7, defenders", 80, { "13", "53", "31" }, DEFENDERS },
    { "streak 3 to 7, midfielders and attackers", 80, { "13", "53", "31" }, MIDFIELD_AND_ATTACK },
    { "streak 8 on, defenders", 77, { "13", "53", "31", "19", "16" }, DEFENDERS },
    { "streak 8 on, midfielders", 77, { "13", "53", "31", "19", "16" }, MIDFIELDERS },
    { "streak 8 on, attackers", 77, { "13", "53", "31", "19", "16" }, ATTACKERS },
};

// The counters the game raises and the thresholds the platform declares achievements for.
const std::map<std::string, std::vector<int>> ACHIEVEMENT_THRESHOLDS {
    { "SquadSavedNum", { 1 } },
    { "FreePackOpenNum", { 1, 10, 100, 1000, 10000 } },
    { "SpecialPackOpenNum", { 1, 10, 100, 1000 } },
    { "SellPlayerNum", { 1, 100, 1000 } },
    { "BuyPlayerNum", { 1, 10, 50 } },
    { "SolvedSbcNum", { 1, 10, 20, 50 } },
    { "WinMatchNum", { 1, 10, 100, 250 } },
    { "WinDraftNum", { 1, 10, 100 } },
};

// The draft's offer bands: cards of the slot's positions whose Classworth lies strictly
// between Low and High and whose rating reaches a floor drawn for each card from Floors.
struct DraftBand {
    const char* Name;
    float Low;
    float High;
    // Each entry is equally likely to be the floor, so a rating's chance of being let in is the
    // share of entries it reaches.
    std::vector<int> Floors;
};
// CheckDraftBands tells bands apart by their address, so they must stay in place while it runs.
const std::vector<DraftBand> DRAFT_BANDS {
    { "low band (Classworth above -1 and below 4, rated 75 to 77 and up)", -1.0F, 4.0F, { 75, 76, 77 } },
    { "middle band (Classworth above -10 and below 5, rated 77 to 83 and up)", -10.0F, 5.0F, { 77, 78, 79, 80, 81, 82, 83 } },
    { "high band (Classworth above 2 and below 20, rated 82 to 84 and up)", 2.0F, 20.0F, { 82, 83, 84 } },
};
// Kept out of DRAFT_BANDS because it applies to the captain's slots only, in addition to the three
// bands there.
const DraftBand CAPTAIN_BAND { "captain band (Classworth above 2 and below 20, rated 84 or 85 and up)", 2.0F, 20.0F, { 84, 85 } };
// The captain is offered for slot 0, 1 or 2.
constexpr int CAPTAIN_SLOTS = 3;
// An offer shows five of a band's candidates and falls back on cards of any worth when there
// are fewer; this many expected keeps that rare.
constexpr double MIN_DRAFT_CANDIDATES = 8.0;
// The position a draft slot offers besides its own.
const std::map<std::string, std::string> RELATED_POSITION {
    { "LWB", "LB" }, { "RWB", "RB" }, { "LW", "LM" }, { "LM", "LW" }, { "RW", "RM" },
    { "RM", "RW" },  { "LF", "LW" },  { "RF", "RW" }, { "CF", "ST" },
};

std::string Quoted(const std::string& text)
{
    return "\"" + text + "\"";
}

bool Contains(const std::vector<std::string>& list, const std::string& text)
{
    return std::find(list.begin(), list.end(), text) != list.end();
}

// Gives one decimal for messages, so 4 reads "4.0", where std::to_string would print six decimals.
std::string Tenths(double value)
{
    std::ostringstream text;
    text << std::fixed << std::setprecision(1) << value;
    return text.str();
}

// Takes the name by value because it trims trailing white space before comparing. Letter case does
// not matter, so "Gold PACK " matches.
bool EndsWithPack(std::string name)
{
    constexpr std::string_view PACK = "pack";
    // std::isspace and std::tolower are undefined for negative values other than EOF, which a
    // plain char can hold for non-ASCII bytes, hence the casts.
    while (!name.empty() && std::isspace(static_cast<unsigned char>(name.back())))
        name.pop_back();
    // Without this test a name shorter than the word would put the start iterator below before the
    // beginning of the string.
    if (name.size() < PACK.size())
        return false;
    return std::equal(PACK.begin(), PACK.end(), name.end() - static_cast<std::ptrdiff_t>(PACK.size()),
                      [](char a, char b) { return a == std::tolower(static_cast<unsigned char>(b)); });
}

// The tiers a pack's odds can roll: thresholds t1..t4 of a roll from 1 to 500 give tier 5 up
// to t1, tier 4 up to t2, tier 3 up to t3, tier 2 up to t4 and tier 1 above.
std::set<int> RolledTiers(const std::string& odds)
{
    // The text must hold at least four numbers joined by colons: std::stoi throws on a piece that
    // does not start with one, and the loop below reads four without checking the size.
    const auto pieces = SplitText(odds, ':');
    std::vector<int> thresholds;
    for (const auto& piece : pieces)
        thresholds.push_back(std::stoi(piece));
    std::set<int> tiers;
    int previous = 0;
    for (int i = 0; i < 4; ++i) {
        // A tier can be rolled only if its threshold lies above the one before it. With
        // "10:10:500:500", 10 is above 0 and gives tier 5, the second 10 adds nothing, 500 gives
        // tier 3, and the last 500 adds nothing. Tier 1 is out as well, since no roll is left
        // above 500, so the result is tiers 3 and 5.
        if (thresholds[static_cast<std::size_t>(i)] > previous)
            tiers.insert(5 - i);
        previous = thresholds[static_cast<std::size_t>(i)];
    }
    if (previous < ODDS_ROLLS)
        tiers.insert(1);
    return tiers;
}
}

GameContentRules::GameContentRules(const ContentSources& sources, const ContentIndex& index)
    : _sources(sources), _index(index) { }

// No check uses another's result, so the order here only decides the order in which problems are
// added.
void GameContentRules::Check(ContentProblems& problems) const
{
    CheckQualities(problems);
    CheckRecords(problems);
    CheckCards(problems);
    CheckWorth(problems);
    CheckDraftBands(problems);
    CheckPacks(problems);
    CheckFormations(problems);
    CheckSquadBands(problems);
    CheckChallenges(problems);
    CheckAchievements(problems);
}

// Compares ids as text, so "13" and "013" are different records. Each call scans the table from
// the top, and a table name without a schema throws std::out_of_range instead of giving false.
bool GameContentRules::HasRow(const char* table, const std::string& id) const
{
    const auto& rows = _sources.InfoTable(table);
    for (std::size_t row = 0; row < rows.RowCount(); ++row)
        if (rows.Text(row, "Id") == id)
            return true;
    return false;
}

// An unknown quality gives 0, which is outside the tiers 1 to 5 that RolledTiers returns. Cards of
// such a quality thus never count as reachable by a pack's odds.
int GameContentRules::TierOf(const std::string& quality) const
{
    const auto row = _index.Quality(quality);
    return row ? _sources.InfoTable("PlayerQuality").Integer(*row, "SortQuality") : 0;
}

// Gathers the tiers and both flags in one pass over the qualities, then reports what is missing
// for the table as a whole. A SortQuality outside 1 to 5 is not reported here; it just fills none
// of the needed tiers.
void GameContentRules::CheckQualities(ContentProblems& problems) const
{
    const auto& qualities = _sources.InfoTable("PlayerQuality");
    std::set<int> tiers;
    bool hero = false;
    bool universal = false;
    for (std::size_t row = 0; row < qualities.RowCount(); ++row) {
        tiers.insert(qualities.Integer(row, "SortQuality"));
        hero = hero || qualities.Integer(row, "BrixHero") == 1;
        universal = universal || qualities.Integer(row, "UniversalLink") == 1;
    }
    // The draw rolls a tier first and then one of its qualities; the special guarantee picks
    // among tiers 3 and 4.
    for (int tier = 1; tier <= 5; ++tier)
        if (!tiers.contains(tier))
            problems.Add(qualities.SourceLabel(),
                         "no quality of tier " + std::to_string(tier) + " (SortQuality): every tier is rolled by the packs");
    if (!hero)
        problems.Add(qualities.SourceLabel(), "no hero quality (BrixHero 1): the hero link rules need one");
    if (!universal)
        problems.Add(qualities.SourceLabel(), "no universal quality (UniversalLink 1): the universal link rules need one");
}

// Looks for the records that are needed by a fixed id, then checks that each club's league exists.
// CheckCards compares a card's league with its club's, so a club with a wrong league would
// otherwise pass that error on to its cards.
void GameContentRules::CheckRecords(ContentProblems& problems) const
{
    for (const auto& league : REQUIRED_LEAGUES)
        if (!HasRow("Leagues", league))
            problems.Add("Leagues.json", "no league " + Quoted(league) + ": the minigames and the league filters name it");
    if (!HasRow("Nations", SpecialIds::DEFAULT_NATION))
        problems.Add("Nations.json", "no nation " + Quoted(SpecialIds::DEFAULT_NATION) + ": a missing flag falls back on it");
    if (!HasRow("Clubs", SpecialIds::DEFAULT_CLUB))
        problems.Add("Clubs.json", "no club " + Quoted(SpecialIds::DEFAULT_CLUB) + ": a missing badge falls back on it");
    const auto& clubs = _sources.InfoTable("Clubs");
    for (std::size_t row = 0; row < clubs.RowCount(); ++row)
        if (!HasRow("Leagues", clubs.Text(row, "LeagueId")))
            problems.Add(clubs.RowLabel(row),
                         "LeagueId " + Quoted(clubs.Text(row, "LeagueId")) + " names no league of Leagues.json");
}

void GameContentRules::CheckCards(ContentProblems& problems) const
{
    const auto& players = _sources.Players();
    const auto& clubs = _sources.InfoTable("Clubs");
    // Built once, so that the loop over the cards needs no table scan for each club. emplace keeps
    // the first entry, so if a club Id is repeated its first row decides the league.
    std::map<std::string, std::string> leagueOfClub;
    for (std::size_t row = 0; row < clubs.RowCount(); ++row)
        leagueOfClub.emplace(clubs.Text(row, "Id"), clubs.Text(row, "LeagueId"));
    std::unordered_set<std::string> nations;
    const auto& nationRows = _sources.InfoTable("Nations");
    for (std::size_t row = 0; row < nationRows.RowCount(); ++row)
        nations.insert(nationRows.Text(row, "Id"));

    int newCards = 0;
    // One counter per entry of GUESS_FILTERS, at the same index.
    std::vector<int> guessCards(GUESS_FILTERS.size(), 0);
    for (std::size_t row = 0; row < players.RowCount(); ++row) {
        const auto& nation = players.Text(row, "Nation");
        const auto& club = players.Text(row, "Club");
        const auto& league = players.Text(row, "League");
        // A card's flag, badge and league logo come from these records; an unknown one shows
        // the first record's picture and name instead.
        if (!nations.contains(nation))
            problems.Add(players.RowLabel(row), "Nation " + Quoted(nation) + " names no nation of Nations.json");
        // The icon and hero clubs are tested before the lookup in Clubs, because the usual rule
        // that a card plays in its club's league does not fit them. An icon must have the one icon
        // league, and a hero may have any league that exists.
        if (club == SpecialIds::ICON_CLUB) {
            if (league != SpecialIds::ICON_LEAGUE)
                problems.Add(players.RowLabel(row),
                             std::string("an icon (club ") + SpecialIds::ICON_CLUB + ") plays in league "
                                 + SpecialIds::ICON_LEAGUE + ", not " + Quoted(league));
        } else if (club == SpecialIds::HERO_CLUB) {
            if (!HasRow("Leagues", league))
                problems.Add(players.RowLabel(row),
                             std::string("a hero (club ") + SpecialIds::HERO_CLUB + ") needs a league of Leagues.json, not "
                                 + Quoted(league));
        } else if (const auto found = leagueOfClub.find(club); found == leagueOfClub.end()) {
            problems.Add(players.RowLabel(row), "Club " + Quoted(club) + " names no club of Clubs.json");
        } else if (found->second != league) {
            // For example, a card with League "53" whose club is listed under league "13" is
            // reported here.
            problems.Add(players.RowLabel(row),
                         "League " + Quoted(league) + " is not the league " + Quoted(found->second) + " of its club");
        }
        if (players.Text(row, "IsNew") == "1")
            ++newCards;
        for (std::size_t filter = 0; filter < GUESS_FILTERS.size(); ++filter) {
            const auto& guess = GUESS_FILTERS[filter];
            // The rating limit is inclusive, and all three conditions must hold for the card to
            // count.
            if (players.Integer(row, "Rating") >= guess.MinRating && Contains(guess.Leagues, league)
                && Contains(guess.Positions, players.Text(row, "Position")))
                ++guessCards[filter];
        }
    }
    if (newCards < MIN_NEW_CARDS)
        problems.Add(players.SourceLabel(),
                     "only " + std::to_string(newCards) + " new cards (IsNew \"1\"): the main menu shows two");
    for (std::size_t filter = 0; filter < GUESS_FILTERS.size(); ++filter)
        if (guessCards[filter] < MIN_GUESS_CARDS)
            problems.Add(players.SourceLabel(),
                         "only " + std::to_string(guessCards[filter]) + " cards for the guess-the-card round "
                             + GUESS_FILTERS[filter].Name + ": a round shows three");
}

// Reduces the cards to the rows of lowest and highest worth per group, then walks the groups in
// rising order twice: first tier against tier, then rating against rating within a tier. Comparing
// only these extremes is enough to find whether a group breaks the order, and it gives one example
// row for the message.
void GameContentRules::CheckWorth(ContentProblems& problems) const
{
    // The walkout shows the pack's card of the highest Classworth, ties going to the higher
    // rating: ranked by tier first and rating within the tier, that is the pack's rarest card.
    // One line per tier and rule; the game reads Classworth as a float.
    const auto& players = _sources.Players();
    // The cast comes before the comparison, so two worths that differ only beyond float precision
    // count as equal here, as they do for the game.
    const auto worth = [&](std::size_t row) { return static_cast<float>(players.Real(row, "Classworth")); };
    // Per tier, and per tier and rating: the rows of the lowest and the highest worth.
    std::map<int, std::pair<std::size_t, std::size_t>> tiers;
    // Pairs sort by tier and then by rating, so the second walk meets each tier's ratings together
    // and from low to high.
    std::map<std::pair<int, int>, std::pair<std::size_t, std::size_t>> ratings;
    // The first row of a group starts as both its lowest and its highest. Later rows replace one
    // only when strictly lower or higher, so among equal worths the earliest row is named.
    const auto widen = [&](auto& extremes, const auto& key, std::size_t row) {
        const auto [entry, added] = extremes.emplace(key, std::pair { row, row });
        if (worth(row) < worth(entry->second.first))
            entry->second.first = row;
        if (worth(row) > worth(entry->second.second))
            entry->second.second = row;
    };
    for (std::size_t row = 0; row < players.RowCount(); ++row) {
        const int tier = TierOf(players.Text(row, "ClassId"));
        widen(tiers, tier, row);
        widen(ratings, std::pair { tier, players.Integer(row, "Rating") }, row);
    }

    std::optional<std::size_t> highestBelow;
    for (const auto& [tier, extremes] : tiers) {
        const auto lowest = extremes.first;
        // Equal worth is an error between tiers, because the tie would go to the higher rating and
        // not to the rarer tier. If the lower tiers reach 2.0, a card of the next tier at 2.0 is
        // reported and one at 2.1 passes.
        if (highestBelow && worth(lowest) <= worth(*highestBelow))
            problems.Add(players.RowLabel(lowest),
                         "Classworth " + Tenths(worth(lowest)) + " of a tier " + std::to_string(tier)
                             + " card is not above every card of a lower tier (" + Tenths(worth(*highestBelow)) + " of "
                             + players.RowLabel(*highestBelow) + ", tier "
                             + std::to_string(TierOf(players.Text(*highestBelow, "ClassId")))
                             + "): the walkout would show a commoner card than the pack's rarest");
        // Keeps the highest worth of all tiers so far, not just the last one. With tops of 5.0 in
        // tier 1 and 3.0 in tier 2, a tier 3 card at 4.0 is still reported, against the tier 1
        // card.
        if (!highestBelow || worth(extremes.second) > worth(*highestBelow))
            highestBelow = extremes.second;
    }

    int tier = 0;
    std::optional<std::size_t> highestRatedBelow;
    bool reported = false;
    for (const auto& [key, extremes] : ratings) {
        // A new tier starts without a card to compare with, since worths across tiers were settled
        // by the first walk.
        if (key.first != tier) {
            tier = key.first;
            highestRatedBelow.reset();
            reported = false;
        }
        const auto lowest = extremes.first;
        // Equal worth is allowed here because the tie goes to the higher rating anyway. If the
        // ratings up to 80 reach 3.0, a card rated 81 may be worth 3.0 but not 2.9. Only the first
        // break in each tier is reported.
        if (!reported && highestRatedBelow && worth(lowest) < worth(*highestRatedBelow)) {
            problems.Add(players.RowLabel(lowest),
                         "Classworth " + Tenths(worth(lowest)) + " at rating " + std::to_string(key.second) + " is below the "
                             + Tenths(worth(*highestRatedBelow)) + " of " + players.RowLabel(*highestRatedBelow) + ", rated "
                             + std::to_string(players.Integer(*highestRatedBelow, "Rating"))
                             + ", in the same tier: within a tier a higher rating must not be worth less");
            reported = true;
        }
        // Updated after the comparison, so a rating is measured against lower ratings and never
        // against its own cards.
        if (!highestRatedBelow || worth(extremes.second) > worth(*highestRatedBelow))
            highestRatedBelow = extremes.second;
    }
}

// Estimates for each position in the formations how many cards each draft band can offer, and
// reports the estimates that fall below the minimum. The count is an expected value, because the
// rating floor is drawn anew for each card.
void GameContentRules::CheckDraftBands(ContentProblems& problems) const
{
    const auto& players = _sources.Players();
    const auto& formations = _sources.InfoTable("formations");
    // Each card counts with the chance that the floor drawn for it lets it in.
    const auto expected = [&](const std::string& position, const DraftBand& band) {
        // The relation can be one way: an LWB slot also takes LB cards, but an LB slot takes only
        // LB. LW and LM name each other.
        const auto related = RELATED_POSITION.find(position);
        double count = 0.0;
        for (std::size_t row = 0; row < players.RowCount(); ++row) {
            const auto& cardPosition = players.Text(row, "Position");
            const auto worth = static_cast<float>(players.Real(row, "Classworth"));
            // Both worth limits are exclusive: a card worth exactly 4.0 is outside the low band,
            // which ends there.
            if ((cardPosition != position && (related == RELATED_POSITION.end() || cardPosition != related->second))
                || worth <= band.Low || worth >= band.High)
                continue;
            const int rating = players.Integer(row, "Rating");
            // Adds the share of floors that the rating reaches. In the low band with floors 75, 76
            // and 77, a card rated 74 adds 0, one rated 76 adds 2/3 and one rated 77 adds 1. Ten
            // cards rated 76 thus make about 6.7, short of the 8 needed.
            count += static_cast<double>(
                         std::count_if(band.Floors.begin(), band.Floors.end(), [&](int floor) { return rating >= floor; }))
                / static_cast<double>(band.Floors.size());
        }
        return count;
    };
    // One line per position and band, naming the first slot that offers it.
    std::set<std::pair<std::string, const DraftBand*>> checked;
    for (std::size_t row = 0; row < formations.RowCount(); ++row)
        for (int slot = 0; slot < SLOT_COUNT; ++slot) {
            const auto column = "Player" + std::to_string(slot);
            std::string position;
            try {
                position = ParseSlotText(formations.Text(row, column)).Position;
            } catch (const std::invalid_argument&) {
                continue; // ContentRules names it
            }
            // Pointers, so that the captain's band can join the list and each band's address can
            // serve as part of the key below.
            std::vector<const DraftBand*> bands;
            for (const auto& band : DRAFT_BANDS)
                bands.push_back(&band);
            if (slot < CAPTAIN_SLOTS)
                bands.push_back(&CAPTAIN_BAND);
            for (const auto* band : bands) {
                // emplace reports whether the pair is new. A repeated one is skipped, which avoids
                // another scan of all cards and a duplicate message. The band is part of the key,
                // so a position first met in slot 5 still gets its captain check when it later
                // appears in slot 0, 1 or 2.
                if (!checked.emplace(position, band).second)
                    continue;
                const double count = expected(position, *band);
                if (count < MIN_DRAFT_CANDIDATES) {
                    const auto related = RELATED_POSITION.find(position);
                    problems.Add(formations.RowLabel(row),
                                 column + " " + Quoted(position) + ": the draft's " + band->Name + " finds about " + Tenths(count)
                                     + " cards of " + position
                                     + (related == RELATED_POSITION.end() ? std::string() : " or " + related->second)
                                     + ", fewer than the " + std::to_string(static_cast<int>(MIN_DRAFT_CANDIDATES))
                                     + " its offers of five are drawn from");
                }
            }
        }
}

// Checks the packs that must exist by id, then collects card data once, and then tests each pack
// against it: its name, the cards its odds and filters reach, and its guarantee.
void GameContentRules::CheckPacks(ContentProblems& problems) const
{
    const auto& packs = _sources.InfoTable("storePacks");
    const auto& players = _sources.Players();
    for (const auto& id : REWARD_PACKS)
        if (!_index.Pack(id))
            problems.Add(packs.SourceLabel(), "no pack " + Quoted(id) + ": the game's rewards name it");
    for (const auto& [id, role] :
         { std::pair { SpecialIds::FREE_PACK, "the free pack" }, std::pair { SpecialIds::AD_PACK, "the advertisement pack" } }) {
        const auto row = _index.Pack(id);
        // The existence test must come first, since the Cost test reads the row found. A Cost of 0
        // is refused too.
        if (!row)
            problems.Add(packs.SourceLabel(), std::string("no pack \"") + id + "\" (" + role + ")");
        else if (packs.Integer(*row, "Cost") >= 0)
            problems.Add(packs.RowLabel(*row),
                         std::string("Cost must be negative: ") + role + " is always among the player's packs");
    }

    // The qualities that the guarantee "sp" can stand for, which are those of tiers 3 and 4.
    std::vector<std::string> specialQualities;
    const auto& qualities = _sources.InfoTable("PlayerQuality");
    for (std::size_t row = 0; row < qualities.RowCount(); ++row) {
        const int tier = qualities.Integer(row, "SortQuality");
        if (tier == 3 || tier == 4)
            specialQualities.push_back(qualities.Text(row, "Id"));
    }
    // Tiers are worked out once per card, because the loop below goes through all cards again for
    // each pack.
    std::vector<int> cardTiers(players.RowCount());
    // Holds ratings by quality, only for cards that packs can contain, so a guarantee cannot be
    // met by a card with another InPacks value.
    std::map<std::string, std::vector<int>> inPacksRatings;
    for (std::size_t row = 0; row < players.RowCount(); ++row) {
        cardTiers[row] = TierOf(players.Text(row, "ClassId"));
        if (players.Text(row, "InPacks") == "1")
            inPacksRatings[players.Text(row, "ClassId")].push_back(players.Integer(row, "Rating"));
    }

    int promos = 0;
    for (std::size_t row = 0; row < packs.RowCount(); ++row) {
        const auto where = packs.RowLabel(row);
        // Both conditions count: a promo pack with a Cost of 0 or less does not help to reach the
        // minimum.
        if (packs.Text(row, "IsPromo") == "1" && packs.Integer(row, "Cost") > 0)
            ++promos;
        // Rewards add " pack" to the name.
        if (EndsWithPack(packs.Text(row, "Name")))
            problems.Add(where,
                         "Name " + Quoted(packs.Text(row, "Name")) + " ends with \"Pack\": a reward would read \"1x "
                             + packs.Text(row, "Name") + " pack\"");

        // Natural draws throw away a card whose name the pack already holds, so the pack needs
        // as many names as cards among what its odds and filters reach.
        const auto tiers = RolledTiers(packs.Text(row, "QualityOdds"));
        const auto& nation = packs.Text(row, "AllNation");
        const auto& league = packs.Text(row, "AllLeague");
        const auto& positions = packs.Text(row, "AllPosition");
        // A set, because cards sharing a name count once. A pack of 5 that reaches 7 cards under 4
        // different names is reported. An empty nation, league or position filter lets every card
        // through.
        std::unordered_set<std::string> names;
        for (std::size_t card = 0; card < players.RowCount(); ++card)
            if (players.Text(card, "InPacks") == "1" && tiers.contains(cardTiers[card])
                && (nation.empty() || players.Text(card, "Nation") == nation)
                && (league.empty() || players.Text(card, "League") == league)
                && (positions.empty() || positions.find(players.Text(card, "Position")) != std::string::npos))
                names.insert(players.Text(card, "Name"));
        const int count = packs.Integer(row, "PlayerCount");
        if (static_cast<int>(names.size()) < count)
            problems.Add(where,
                         "its odds and filters reach only " + std::to_string(names.size())
                             + " names of cards in packs, fewer than its " + std::to_string(count) + " cards");

        // A guarantee replaces a card with one of its quality (rated R to R + 4 with a rating
        // guarantee), so those cards must exist.
        const auto& guarantee = packs.Text(row, "OverrideQuality");
        // Must be numeric text, or std::stoi throws. 0 stands for no rating guarantee.
        const int rating = std::stoi(packs.Text(row, "OverrideRating"));
        const auto colon = guarantee.find(':');
        // Without a colon there is no quality guarantee, so the only possible error is a rating
        // with nothing to apply to, and the tests that follow are skipped.
        if (colon == std::string::npos) {
            if (rating != 0)
                problems.Add(where,
                             "OverrideRating " + std::to_string(rating)
                                 + " needs a quality guarantee of chance 100 in OverrideQuality");
            continue;
        }
        const auto quality = guarantee.substr(0, colon);
        // The chance is compared as text, so it has to read exactly "100". The check goes on after
        // this problem, so a missing card is reported as well.
        if (rating != 0 && guarantee.substr(colon + 1) != "100")
            problems.Add(where,
                         "OverrideRating " + std::to_string(rating) + " needs the quality guarantee at chance 100, not "
                             + Quoted(guarantee));
        // Any of the special qualities may be picked, so each one needs a fitting card. With
        // "sp:100" and OverrideRating 85, every quality of tier 3 or 4 must have a card in packs
        // rated 85 to 89.
        for (const auto& guaranteed : quality == "sp" ? specialQualities : std::vector<std::string> { quality }) {
            // Indexing adds an empty list for a quality without cards in packs. any_of is false on
            // an empty list, so that quality is reported even when no rating is asked for.
            const auto& ratings = inPacksRatings[guaranteed];
            const bool covered = std::any_of(ratings.begin(), ratings.end(), [&](int card) {
                return rating == 0 || (card >= rating && card <= rating + RATING_WINDOW);
            });
            if (!covered)
                problems.Add(where,
                             "OverrideQuality " + Quoted(guarantee) + ": quality " + Quoted(guaranteed) + " has no card in packs"
                                 + (rating == 0
                                        ? std::string()
                                        : " rated " + std::to_string(rating) + " to " + std::to_string(rating + RATING_WINDOW)));
        }
    }
    if (promos < MIN_PROMO_PACKS)
        problems.Add(packs.SourceLabel(),
                     "only " + std::to_string(promos)
                         + " promo packs (IsPromo \"1\", Cost above 0): the day's four are drawn from at least "
                         + std::to_string(MIN_PROMO_PACKS));
}

// Tests the position in each slot of every row, but counts only rows whose Identifier is
// "Formations" towards the draft's minimum.
void GameContentRules::CheckFormations(ContentProblems& problems) const
{
    const auto& formations = _sources.InfoTable("formations");
    int count = 0;
    for (std::size_t row = 0; row < formations.RowCount(); ++row) {
        if (formations.Text(row, "Identifier") == "Formations")
            ++count;
        for (int slot = 0; slot < SLOT_COUNT; ++slot) {
            const auto column = "Player" + std::to_string(slot);
            std::string position;
            try {
                position = ParseSlotText(formations.Text(row, column)).Position;
            } catch (const std::invalid_argument&) {
                continue; // ContentRules names it
            }
            // The two tests are independent. ST in slot 8 breaks both and gives two problems, CM
            // in slot 8 breaks only this one, CAM in slot 10 breaks only the next, and CM in slot
            // 10 breaks neither.
            if (slot >= FIRST_DEFENDING_SLOT && slot <= LAST_DEFENDING_SLOT && !DEFENDING.contains(position))
                problems.Add(formations.RowLabel(row),
                             column + " " + Quoted(position) + ": slots 7 to 9 are the defenders' (LWB, CB, RWB, LB, RB)");
            if (slot > LAST_ATTACKING_SLOT && ATTACKING.contains(position))
                problems.Add(formations.RowLabel(row), column + " " + Quoted(position) + ": attackers belong in slots 0 to 6");
        }
    }
    if (count < MIN_FORMATIONS)
        problems.Add(formations.SourceLabel(),
                     "only " + std::to_string(count) + " formations with Identifier \"Formations\": the draft offers five");
}

// Computes the Overall of each prepared squad and looks for at least one in every opponent band.
// All values go into the message, so that a maintainer can see which squad is nearest to an empty
// band.
void GameContentRules::CheckSquadBands(ContentProblems& problems) const
{
    const auto& squads = _sources.InfoTable("presavedsquads");
    // Squads naming what does not exist are ContentRules' to report; the bands count the others.
    const SquadOverall overall(_sources, _index);
    std::vector<std::pair<std::string, int>> overalls;
    for (std::size_t row = 0; row < squads.RowCount(); ++row) {
        bool resolved = _index.Formation(squads.Text(row, "Formation")).has_value();
        // The loop stops at the first card that does not resolve. Only squads whose formation and
        // all eleven cards exist are passed on to the Overall calculation.
        for (int slot = 0; slot < SLOT_COUNT && resolved; ++slot)
            resolved = _index.Card(squads.Text(row, "Player" + std::to_string(slot))).has_value();
        if (resolved)
            overalls.emplace_back(squads.Text(row, "Name"), overall.Of(squads, row));
    }
    std::string shown;
    for (const auto& [name, value] : overalls)
        shown += (shown.empty() ? "" : ", ") + name + " " + std::to_string(value);
    // The ends are included and a squad may fill several bands. With no resolved squad, none_of is
    // true for every band, so each one is reported and the list reads "none".
    for (const auto& band : BANDS)
        if (std::none_of(overalls.begin(), overalls.end(),
                         [&](const auto& squad) { return squad.second >= band.Low && squad.second <= band.High; }))
            problems.Add(squads.SourceLabel(),
                         std::string("no prepared squad for ") + band.Name
                             + "; the squads' Overall: " + (shown.empty() ? "none" : shown));
}

// Reads Sbc rows as groups or challenges by their Category and SubCategory, and ties them to each
// other and to SbcInfo. The groups are collected in a first pass, because a challenge may stand
// above its group in the table.
void GameContentRules::CheckChallenges(ContentProblems& problems) const
{
    const auto& challenges = _sources.InfoTable("Sbc");
    const auto& infos = _sources.InfoTable("SbcInfo");
    std::set<std::string> infoIds;
    for (std::size_t row = 0; row < infos.RowCount(); ++row)
        infoIds.insert(infos.Text(row, "Id"));
    // Counts challenges per group Id. Each group starts at 0, so one that no challenge names is
    // still at 0 after the main loop and is reported there.
    std::map<std::string, int> challengesOfGroup;
    for (std::size_t row = 0; row < challenges.RowCount(); ++row)
        if (challenges.Integer(row, "SubCategory") == 0 && challenges.Integer(row, "Category") != 0)
            challengesOfGroup.emplace(challenges.Text(row, "Id"), 0);

    for (std::size_t row = 0; row < challenges.RowCount(); ++row) {
        const auto where = challenges.RowLabel(row);
        const int category = challenges.Integer(row, "Category");
        const int group = challenges.Integer(row, "SubCategory");
        // A SubCategory other than 0 makes the row a challenge. With 0 it is a group if Category
        // is not 0, and a row with 0 in both is neither, since nothing would list it.
        if (group != 0) {
            // A challenge: listed in the group its SubCategory names, solved on its SbcInfo.
            if (category != 0)
                problems.Add(where,
                             "a challenge (SubCategory " + std::to_string(group)
                                 + ") must have Category 0, or it is listed as a group too");
            // SubCategory is a number while Id is text, so the number is written out first: 7
            // finds the group "7" but not "07".
            const auto found = challengesOfGroup.find(std::to_string(group));
            if (found == challengesOfGroup.end())
                problems.Add(where,
                             "SubCategory " + std::to_string(group)
                                 + " names no group (a row with that Id, a Category and SubCategory 0)");
            else
                ++found->second;
            if (!infoIds.contains(challenges.Text(row, "Id")))
                problems.Add(where, "a challenge without its SbcInfo row cannot be opened");
        } else if (category == 0) {
            problems.Add(where, "neither a group (Category above 0) nor a challenge (SubCategory naming a group)");
        }
        // The picture codes that name records: p# a card, n# a nation, c# a club, l# a league.
        const auto& image = challenges.Text(row, "Image");
        const auto hash = image.find('#');
        // Splits the code at the first '#': "n#14" gives kind "n" and value "14". Without a '#'
        // the whole text is the kind and the value stays empty.
        const auto kind = image.substr(0, hash);
        const auto value = hash == std::string::npos ? std::string() : image.substr(hash + 1);
        // Each of the four kinds is looked up in its own table. The last line accepts every other
        // kind, since such a picture names no record.
        const bool named = (kind == "p" && _index.Card(value)) || (kind == "n" && HasRow("Nations", value))
            || (kind == "c" && HasRow("Clubs", value)) || (kind == "l" && HasRow("Leagues", value))
            || (kind != "p" && kind != "n" && kind != "c" && kind != "l");
        if (!named)
            problems.Add(where,
                         "Image " + Quoted(image) + " names no "
                             + (kind == "p"       ? "card Id:ClassId"
                                    : kind == "n" ? "nation"
                                    : kind == "c" ? "club"
                                                  : "league"));
    }
    for (const auto& [group, count] : challengesOfGroup)
        if (count == 0)
            problems.Add(challenges.RowLabel(*_index.Sbc(group)),
                         "a group without challenges would hand out its reward at the first tap");

    // Works from the other side, from SbcInfo back to Sbc. A row whose Id is not in Sbc at all is
    // not reported by this test; only one that leads to a group is.
    for (std::size_t row = 0; row < infos.RowCount(); ++row) {
        const auto sbc = _index.Sbc(infos.Text(row, "Id"));
        if (sbc && challenges.Integer(*sbc, "SubCategory") == 0)
            problems.Add(infos.RowLabel(row), "Id names a group, not a challenge");
        // An objective's id is looked up for its title; an unknown one shows the first record's name.
        for (const auto& [column, table, extra] :
             { std::tuple { "League", "Leagues", SpecialIds::ICON_LEAGUE }, std::tuple { "Nation", "Nations", "" },
               std::tuple { "Club", "Clubs", SpecialIds::ICON_CLUB } }) {
            const auto& text = infos.Text(row, column);
            if (text.empty())
                continue;
            for (const auto& entry : SplitText(text, '/')) {
                // Objectives are joined by '/', and the id is what follows the first dot, so
                // "2.13" asks for league 13 in the League column. An entry without a dot is passed
                // over here.
                const auto dot = entry.find('.');
                const auto id = dot == std::string::npos ? std::string() : entry.substr(dot + 1);
                // The hero club needs its own test because the tuple has room for only one extra
                // id, which the icon club takes.
                if (dot != std::string::npos && !HasRow(table, id) && id != extra
                    && !(std::string(column) == "Club" && id == SpecialIds::HERO_CLUB))
                    problems.Add(infos.RowLabel(row),
                                 std::string(column) + " " + Quoted(entry) + " names no row of " + table + ".json");
            }
        }
    }
}

// Compares the table with the counters in both directions: a row whose Category is no counter can
// never be reached, and a declared threshold without a row is missing. A row with a known Category
// but an undeclared Value is not reported.
void GameContentRules::CheckAchievements(ContentProblems& problems) const
{
    const auto& achievements = _sources.InfoTable("Achievements");
    // Category and Value form the key together: with WinDraftNum rows for 1 and 10 only, the pair
    // for 100 is not found and is reported below.
    std::set<std::pair<std::string, int>> present;
    for (std::size_t row = 0; row < achievements.RowCount(); ++row) {
        const auto& category = achievements.Text(row, "Category");
        present.emplace(category, achievements.Integer(row, "Value"));
        if (!ACHIEVEMENT_THRESHOLDS.contains(category))
            problems.Add(achievements.RowLabel(row),
                         "Category " + Quoted(category) + " is no counter the game raises, so it is never reached");
    }
    for (const auto& [category, thresholds] : ACHIEVEMENT_THRESHOLDS)
        for (const int threshold : thresholds)
            if (!present.contains({ category, threshold }))
                problems.Add(achievements.SourceLabel(),
                             "no achievement for " + category + " " + std::to_string(threshold)
                                 + ": the game services declare one");
}

}
