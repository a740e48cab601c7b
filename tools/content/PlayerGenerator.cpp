/*
 * Generates footballers and their cards from the rules, then writes them to the player table and
 * the prepared squads. Each size step appends to _footballers, and _cards refers to those entries
 * by index and to the rule that made the card; star cards follow after the last step, and writing
 * comes at the end. Random draws are seeded from texts such as a footballer's id, so a change to
 * one club or rule does not shift the draws of another. The set of taken names is the exception:
 * it is shared, so the order in which footballers are made matters for their names.
 */
#include "PlayerGenerator.h"
#include "ContentSchema.h"
#include "SquadPicker.h"

#include "core/Random.h"
#include "core/SlotText.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>

namespace korvel {

namespace {
using Kind = GeneratorRules::CardKind;

constexpr int MIN_RATING = 30;
// Holds the rolled ratings of club footballers. Stars and legends bring theirs from the rules, and
// cards may go up to MAX_RATING.
constexpr int MAX_BASE_RATING = 94;
constexpr int MAX_RATING = 99;
constexpr int MIN_ATTRIBUTE = 10;
constexpr int MAX_ATTRIBUTE = 99;
constexpr int SLOT_COUNT = 11;
// Ids: a club's footballers are club id * 1000 + their place in the squad (from 1001); legends
// are LEGEND_IDS + rule * LEGEND_BLOCK + number; every further size step adds STEP_IDS.
constexpr int CLUB_BLOCK = 1000;
constexpr int LEGEND_IDS = 500000;
// The second legend rule's first footballer in step 0 is 500000 + 10000 + 1 = 510001. The ranges
// stay apart as long as club ids are below 500, squads have fewer than 1000 places and there are
// at most 50 legend rules: the last legend id is then 999999, just below the next step.
constexpr int LEGEND_BLOCK = GeneratorRules::MAX_LEGENDS + 1;
constexpr int STEP_IDS = 1000000;

// FNV-1a: a text's own seed, the same on every platform.
std::uint64_t Seed(const std::string& text)
{
    // Multiplication wraps modulo 2^64, which unsigned arithmetic guarantees. Any change to this
    // function redraws the whole generated content, since the generators here are seeded through
    // it.
    std::uint64_t hash = 14695981039346656037ULL;
    for (const unsigned char c : text) {
        hash ^= c;
        hash *= 1099511628211ULL;
    }
    return hash;
}

// Halves round away from zero: 72.5 becomes 73.
int RoundedRating(double rating)
{
    return std::clamp(static_cast<int>(std::lround(rating)), MIN_RATING, MAX_BASE_RATING);
}

// The list must not be empty, as the upper bound of the draw would be -1. The result refers into
// the list and lives no longer than it.
template <typename List>
const auto& Pick(const List& list, Random& random)
{
    return list[static_cast<std::size_t>(random.Range(0, static_cast<int>(list.size()) - 1))];
}

// A price: the worth rounded to a step that suits its size.
int Price(double worth)
{
    // A worth of 12345 has step 250 and becomes 12250. The lower limit of one step keeps a tiny
    // worth from becoming free: 3 rounds to 0 and is priced 10.
    const double step = worth < 1000 ? 10 : worth < 10000 ? 50 : worth < 100000 ? 250 : 1000;
    return static_cast<int>(std::max(step, std::round(worth / step) * step));
}

// Base * growth^(rating - pivot) by repeated multiplication: the basic operations round the
// same everywhere, so every build prices alike.
double Worth(const GeneratorRules::WorthRules& worth, int rating)
{
    // At most one of the two loops runs, and at the pivot neither does. With base 100, growth 1.1
    // and pivot 50, rating 52 gives 121 and rating 48 about 82.6.
    double value = worth.ValueBase;
    for (int r = worth.ValuePivot; r < rating; ++r)
        value *= worth.ValueGrowth;
    for (int r = rating; r < worth.ValuePivot; ++r)
        value /= worth.ValueGrowth;
    return value;
}

// The rating's place in the band's ratings, from its lowest to its highest worth, to a tenth.
double Classworth(const GeneratorRules::WorthBand& band, int rating)
{
    // The band's two ratings must differ, because their difference is the divisor. For ratings 60
    // to 80 worth 10 to 20, a 75 lies at 0.75 and gives 17.5; an 85 is clamped to 80 and gives 20.
    const auto [low, high] = band.Ratings;
    const double place = static_cast<double>(std::clamp(rating, low, high) - low) / static_cast<double>(high - low);
    return std::round((band.Lowest + place * (band.Highest - band.Lowest)) * 10.0) / 10.0;
}

std::string Flag(bool on)
{
    return on ? "1" : "0";
}
}

PlayerGenerator::PlayerGenerator(const GeneratorRules& rules, ContentSources& sources, int scale)
    : _rules(rules), _sources(sources), _scale(scale), _names(rules.Names)
{
    // Done before the first call of Make, so no generated footballer can take a star's name first.
    for (const auto& star : _rules.Stars)
        _names.Reserve(star.Name);
}

void PlayerGenerator::Generate(ContentProblems& problems)
{
    // Later steps only append, so raising the scale leaves the footballers and names of the
    // earlier steps as they were.
    for (int step = 0; step < _scale; ++step) {
        // Marks where this step's footballers begin, so that base and promo cards are made for
        // them alone and not again for earlier steps.
        const auto first = _footballers.size();
        MakeClubSquads(step);
        MakeLegends(step);
        MakeBaseCards(first);
        MakePromoCards(step, first);
    }
    MakeStarCards();
    WriteCards();
    WriteSquads(problems);
}

// Callers fill in the remaining fields through the returned reference. They should finish with it
// before adding another footballer, since growing the list may move its elements.
PlayerGenerator::Footballer& PlayerGenerator::AddFootballer(std::string id, std::string group, const std::string& position,
                                                            int rating, const std::string& nation)
{
    auto& footballer = _footballers.emplace_back();
    footballer.Id = std::move(id);
    footballer.Group = std::move(group);
    footballer.Position = position;
    footballer.Rating = rating;
    footballer.Nation = nation;
    footballer.Face = "f" + footballer.Id;
    return footballer;
}

// Draws the home nation with chance HomeShare, otherwise another nation by weight. Without a home,
// as for legends not tied to a league rule, the weights alone decide.
std::string PlayerGenerator::DrawNation(const GeneratorRules::LeagueRule* home, Random& random) const
{
    if (home && random.NextFloat() < home->HomeShare)
        return home->Nation;
    // The home nation is left out of the weights, so a league's HomeShare is its full share and
    // not topped up by a second chance.
    int total = 0;
    for (const auto& nation : _rules.Nations)
        if (!home || nation.Nation != home->Nation)
            total += nation.Weight;
    // No weight to draw from: stay with the home nation, or take the first nation when there is no
    // home.
    if (total == 0)
        return home ? home->Nation : _rules.Nations.front().Nation;
    // Walks the weights until the draw is used up: with weights 5, 3 and 2, a draw of 7 leaves 2
    // after the first nation and -1 after the second, which is taken. A weight of 0 cannot be hit.
    int draw = random.Range(1, total);
    for (const auto& nation : _rules.Nations) {
        if (home && nation.Nation == home->Nation)
            continue;
        draw -= nation.Weight;
        if (draw <= 0)
            return nation.Nation;
    }
    return _rules.Nations.back().Nation;
}

void PlayerGenerator::MakeAttributes(Footballer& footballer, Random& random) const
{
    // The position needs a profile, as the pointer is used unchecked. Rating 80 with offset -5 and
    // spread 3 gives a value from 72 to 78.
    const auto* profile = _rules.Position(footballer.Position);
    for (std::size_t i = 0; i < footballer.Attributes.size(); ++i)
        footballer.Attributes[i] = std::clamp(footballer.Rating + profile->Attributes[i]
                                                  + random.Range(-profile->Spread, profile->Spread),
                                              MIN_ATTRIBUTE, MAX_ATTRIBUTE);
}

void PlayerGenerator::MakeClubSquads(int step)
{
    const auto& clubs = _sources.InfoTable("Clubs");
    for (const auto& league : _rules.Leagues) {
        // Table order is the ranking: moving a club within its league changes its strength, but
        // not its ids or seeds, which come from the club's own id.
        std::vector<std::size_t> rows;
        for (std::size_t row = 0; row < clubs.RowCount(); ++row)
            if (clubs.Text(row, "LeagueId") == league.League)
                rows.push_back(row);
        // Strength falls in even steps: from Best 80 to Worst 68, five clubs get 80, 77, 74, 71
        // and 68. A lone club takes Best, since the divisor would be 0.
        for (std::size_t rank = 0; rank < rows.size(); ++rank) {
            const auto& clubId = clubs.Text(rows[rank], "Id");
            // The league's first club is its strongest, its last its weakest.
            const double strength = rows.size() == 1
                ? league.Best
                : league.Best - (league.Best - league.Worst) * static_cast<double>(rank) / static_cast<double>(rows.size() - 1);
            // This generator settles the squad's positions and nothing else; ratings, nations and
            // names come from a separate generator for each footballer.
            Random club(Seed("club/" + clubId + "/" + std::to_string(step)));
            struct Place {
                const GeneratorRules::RosterGroup* Group;
                std::string Position;
                const GeneratorRules::StarRule* Star = nullptr;
            };
            std::vector<Place> places;
            // The order of groups and places gives the footballers their numbers. Reordering the
            // roster therefore changes who stands behind an id.
            for (const auto& group : _rules.Roster) {
                if (!group.Shapes.empty()) {
                    for (const auto& position : Pick(group.Shapes, club))
                        places.push_back({ &group, position });
                } else {
                    // Positions are drawn independently, so one may come up several times.
                    const int count = club.Range(group.Count.first, group.Count.second);
                    for (int i = 0; i < count; ++i)
                        places.push_back({ &group, Pick(group.Pool, club) });
                }
            }
            // Stars take the first place of their position in their club; the others keep their
            // numbers, so adding a star renames no one else.
            if (step == 0)
                for (const auto& star : _rules.Stars) {
                    if (star.Club != clubId)
                        continue;
                    // Places already held by a star are passed over, so a second star of the same
                    // position takes the next one. With no place left he is appended in the first
                    // roster group, behind the drawn places, whose numbers stay the same.
                    const auto place = std::find_if(places.begin(), places.end(),
                                                    [&](const Place& p) { return !p.Star && p.Position == star.Position; });
                    if (place != places.end())
                        place->Star = &star;
                    else
                        places.push_back({ &_rules.Roster.front(), star.Position, &star });
                }
            // Club ids must be numeric; std::stoi throws on other text.
            const int clubNumber = std::stoi(clubId);
            for (std::size_t number = 0; number < places.size(); ++number) {
                const auto& place = places[number];
                if (place.Star) {
                    // The star brings his own id, and the number of his place goes unused: in the
                    // fourth place of club 12, he leaves 12004 out.
                    auto& footballer = AddFootballer(place.Star->Id, place.Group->Group, place.Star->Position, place.Star->Rating,
                                                     place.Star->Nation);
                    Random random(Seed("footballer/" + footballer.Id));
                    footballer.Name = place.Star->Name;
                    footballer.Club = clubId;
                    footballer.League = league.League;
                    footballer.Step = step;
                    // Keeps him out of the promo draw; his further cards come from MakeStarCards.
                    footballer.Picked = true;
                    MakeAttributes(footballer, random);
                    continue;
                }
                // The fourth place of club 12 is 12004 in step 0 and 1012004 in step 1.
                const auto id = std::to_string(step * STEP_IDS + clubNumber * CLUB_BLOCK + static_cast<int>(number) + 1);
                Random random(Seed("footballer/" + id));
                const int offset = random.Range(place.Group->Offset.first, place.Group->Offset.second);
                // Strength may be fractional, and the random part decides which way it rounds:
                // 76.75 with offset -2 and a draw of 0.8 gives 75.05, so 75.
                const int rating = RoundedRating(strength + offset + random.NextFloat() - 0.5);
                auto& footballer = AddFootballer(id, place.Group->Group, place.Position, rating, DrawNation(&league, random));
                footballer.Club = clubId;
                footballer.League = league.League;
                footballer.Step = step;
                MakeAttributes(footballer, random);
                // Drawn last, because Make uses a varying number of draws when names are taken;
                // those retries then leave rating, nation and attributes untouched.
                footballer.Name = _names.Make(_rules.Nation(footballer.Nation)->Style, random);
            }
        }
    }
}

void PlayerGenerator::MakeLegends(int step)
{
    // Counts legend rules only, skipped kinds not included. A legend rule inserted ahead of others
    // shifts their id blocks and so redraws their footballers; one added at the end does not.
    int ordinal = 0;
    for (const auto& rule : _rules.Cards) {
        if (rule.Kind != Kind::Legend)
            continue;
        std::vector<std::pair<const GeneratorRules::LeagueRule*, std::string>> homes;
        // PerLeague wins over Count: 3 per league over 5 leagues makes 15 legends. The list must
        // not exceed MAX_LEGENDS, or its ids would run into the next rule's block.
        if (rule.PerLeague > 0) {
            for (const auto& league : _rules.Leagues)
                for (int i = 0; i < rule.PerLeague; ++i)
                    homes.emplace_back(&league, league.League);
        } else {
            // The null league rule lets DrawNation choose among the nations by weight; the league
            // text itself may be empty.
            for (int i = 0; i < rule.Count; ++i)
                homes.emplace_back(nullptr, rule.League);
        }
        for (std::size_t number = 0; number < homes.size(); ++number) {
            const auto id = std::to_string(step * STEP_IDS + LEGEND_IDS + ordinal * LEGEND_BLOCK + static_cast<int>(number) + 1);
            Random random(Seed("footballer/" + id));
            const auto& position = Pick(rule.Positions, random);
            const int rating = random.Range(rule.Ratings.first, rule.Ratings.second);
            auto& footballer = AddFootballer(id, {}, position, rating, DrawNation(homes[number].first, random));
            footballer.Club = rule.Club;
            footballer.League = homes[number].second;
            footballer.Face = rule.FacePrefix + id;
            footballer.Step = step;
            footballer.Picked = true;
            // Excludes him from MakeBaseCards, since his one card is added just below at his own
            // rating.
            footballer.Legend = true;
            MakeAttributes(footballer, random);
            footballer.Name = _names.Make(_rules.Nation(footballer.Nation)->Style, random);
            AddCard(_footballers.size() - 1, rule, rating);
        }
        ++ordinal;
    }
}

// Finds the narrowest band whatever the order of the rules. With bounds 65 and 75 and an open top
// band, 64 falls in the first, 65 and 74 in the second, and 75 in the top one. An open band is
// required: a rating that no band holds would leave no rule to return.
const GeneratorRules::CardRule& PlayerGenerator::BaseRule(int rating) const
{
    const GeneratorRules::CardRule* band = nullptr;
    for (const auto& rule : _rules.Cards) {
        if (rule.Kind != Kind::Base)
            continue;
        const bool holds = !rule.BelowRating || rating < *rule.BelowRating;
        // The lowest bound that holds the rating; the top band only when none does.
        if (holds && (!band || !band->BelowRating || (rule.BelowRating && *rule.BelowRating < *band->BelowRating)))
            band = &rule;
    }
    return *band;
}

void PlayerGenerator::AddCard(std::size_t footballer, const GeneratorRules::CardRule& rule, int rating)
{
    auto& card = _cards.emplace_back();
    // An index stays valid while _footballers grows; a pointer might not.
    card.Footballer = footballer;
    card.Rule = &rule;
    // The cap comes before the boost is worked out: a footballer rated 97 with a card of 102 gets
    // 99, and his attributes rise by 2, not 5.
    card.Rating = std::min(rating, MAX_RATING);
    // A better card of the same footballer is better all over.
    const int boost = card.Rating - _footballers[footballer].Rating;
    for (std::size_t i = 0; i < card.Attributes.size(); ++i)
        card.Attributes[i] = std::clamp(_footballers[footballer].Attributes[i] + boost, MIN_ATTRIBUTE, MAX_ATTRIBUTE);
}

void PlayerGenerator::MakeBaseCards(std::size_t firstFootballer)
{
    // Stars are included, so they get the base card of their rating besides their listed ones.
    for (auto index = firstFootballer; index < _footballers.size(); ++index)
        if (!_footballers[index].Legend)
            AddCard(index, BaseRule(_footballers[index].Rating), _footballers[index].Rating);
}

void PlayerGenerator::MakePromoCards(int step, std::size_t firstFootballer)
{
    for (const auto& rule : _rules.Cards) {
        if (rule.Kind != Kind::Promo)
            continue;
        std::vector<std::size_t> candidates;
        for (auto index = firstFootballer; index < _footballers.size(); ++index) {
            const auto& footballer = _footballers[index];
            // Picked is set for stars and legends, not here, so promo rules choose independently
            // and one footballer may get cards from several of them.
            if (footballer.Picked || footballer.Rating < rule.Ratings.first || footballer.Rating > rule.Ratings.second)
                continue;
            if (!rule.Groups.empty() && std::find(rule.Groups.begin(), rule.Groups.end(), footballer.Group) == rule.Groups.end())
                continue;
            candidates.push_back(index);
        }
        Random random(Seed("promo/" + rule.Quality + "/" + std::to_string(step)));
        // With too few candidates the rule simply yields fewer cards.
        const auto count = std::min(candidates.size(), static_cast<std::size_t>(rule.Count));
        // The stable sort keeps equal ratings in the order they were made, so ties fall the same
        // way in every build. The other branch shuffles just the first count entries: for 3 of 10,
        // each swap draws from the entries not yet settled, so nobody is picked twice.
        if (rule.PickBest)
            std::stable_sort(candidates.begin(), candidates.end(),
                             [&](std::size_t a, std::size_t b) { return _footballers[a].Rating > _footballers[b].Rating; });
        else
            for (std::size_t i = 0; i < count; ++i)
                std::swap(candidates[i],
                          candidates[static_cast<std::size_t>(
                              random.Range(static_cast<int>(i), static_cast<int>(candidates.size()) - 1))]);
        for (std::size_t i = 0; i < count; ++i)
            AddCard(candidates[i], rule, _footballers[candidates[i]].Rating + random.Range(rule.Boost.first, rule.Boost.second));
    }
}

void PlayerGenerator::MakeStarCards()
{
    // Stars are placed in step 0 alone, so later steps need no lookup. The first footballer of an
    // id is kept, which is why a star's id must differ from the generated ones.
    std::map<std::string, std::size_t> stars;
    for (std::size_t index = 0; index < _footballers.size(); ++index)
        if (_footballers[index].Step == 0)
            stars.emplace(_footballers[index].Id, index);
    for (const auto& star : _rules.Stars) {
        const auto found = stars.find(star.Id);
        if (found == stars.end())
            continue; // a star of a club without a league rule: the rule check names it
        // The listed rating is the card's own, not a boost. The quality must have a card rule, as
        // the pointer is used unchecked; for qualities of kind Stars this is the one place where
        // cards are made.
        for (const auto& card : star.Cards)
            AddCard(found->second, *_rules.Card(card.Quality), card.Rating);
    }
}

void PlayerGenerator::WriteCards()
{
    auto& players = _sources.Players();
    const auto& schema = players.Schema();
    // A name the schema does not have would dereference an empty optional, so these names must
    // match the schema's columns.
    const auto column = [&](const char* name) { return *schema.ColumnIndex(name); };
    const std::size_t id = column("Id"), quality = column("ClassId"), name = column("Name"), rating = column("Rating"),
                      position = column("Position"), nation = column("Nation"), club = column("Club"), face = column("Face"),
                      league = column("League"), classworth = column("Classworth"), inPacks = column("InPacks"),
                      isNew = column("IsNew"), value = column("Value");
    // Same order as the attributes of a position profile. Goalkeepers' six values go into the same
    // columns.
    const std::array<std::size_t, 6> attributes { column("Pace"),      column("Shoot"),     column("Passing"),
                                                  column("Dribbling"), column("Defending"), column("Physical") };
    const auto& worth = _rules.Worth;
    for (const auto& card : _cards) {
        const auto& footballer = _footballers[card.Footballer];
        const auto& rule = *card.Rule;
        // Starts with empty text in each column, so a column not set below stays empty.
        std::vector<ContentValue> row(schema.Columns.size(), std::string());
        row[id] = footballer.Id;
        row[quality] = rule.Quality;
        row[name] = footballer.Name;
        row[rating] = card.Rating;
        row[position] = footballer.Position;
        for (std::size_t i = 0; i < attributes.size(); ++i)
            row[attributes[i]] = std::to_string(card.Attributes[i]);
        row[nation] = footballer.Nation;
        row[club] = footballer.Club;
        row[face] = footballer.Face;
        row[league] = footballer.League;
        row[classworth] = Classworth(*_rules.Band(rule.Tier), card.Rating);
        row[inPacks] = Flag(rule.InPacks);
        row[isNew] = Flag(rule.IsNew);
        // The factor is applied before rounding, so the result is still a round price: 121 times
        // 1.5 is 181.5 and becomes 180.
        row[value] = Price(Worth(worth, card.Rating) * rule.ValueFactor);
        players.AddRow(std::move(row));
    }
}

void PlayerGenerator::WriteSquads(ContentProblems& problems)
{
    const auto& formations = _sources.InfoTable("formations");
    auto& squads = _sources.InfoTable("presavedsquads");
    const auto& schema = squads.Schema();
    for (const auto& rule : _rules.Squads) {
        std::optional<std::size_t> formation;
        for (std::size_t row = 0; row < formations.RowCount() && !formation; ++row)
            if (formations.Text(row, "Name") == rule.Formation)
                formation = row;
        if (!formation)
            continue; // the rule check names it
        // Slot n comes from the column "Playern", counted from 0 to 10; the order is kept for the
        // keys picked later.
        std::vector<std::string> slots;
        try {
            for (int slot = 0; slot < SLOT_COUNT; ++slot)
                slots.push_back(ParseSlotText(formations.Text(*formation, "Player" + std::to_string(slot))).Position);
        } catch (const std::invalid_argument&) {
            continue; // the formation check names it
        }

        // The best card of every footballer of the pool in the squad's qualities.
        std::vector<SquadPicker::Candidate> candidates;
        // Maps a footballer to his entry in candidates, so he can fill no more than one slot
        // however many cards he has.
        std::map<std::size_t, std::size_t> bestOf;
        for (const auto& card : _cards) {
            const auto& footballer = _footballers[card.Footballer];
            // Footballers of later steps are left out, so prepared squads do not change with the
            // scale. Filters that are set must all match; an empty one matches everybody.
            if (footballer.Step != 0 || (!rule.Club.empty() && footballer.Club != rule.Club)
                || (!rule.League.empty() && footballer.League != rule.League)
                || (!rule.Nation.empty() && footballer.Nation != rule.Nation))
                continue;
            const bool allowed = rule.Qualities.empty()
                ? card.Rule->Kind == Kind::Base
                : std::find(rule.Qualities.begin(), rule.Qualities.end(), card.Rule->Quality) != rule.Qualities.end();
            if (!allowed)
                continue;
            // The size is the index a new entry will get. For a footballer already listed, emplace
            // changes nothing and returns his old entry, where a better card replaces the earlier
            // one: 82 replaces 78, while an equal rating keeps the first.
            const auto [entry, added] = bestOf.emplace(card.Footballer, candidates.size());
            SquadPicker::Candidate candidate { footballer.Id + ":" + card.Rule->Quality, footballer.Position, card.Rating };
            if (added)
                candidates.push_back(candidate);
            else if (card.Rating > candidates[entry->second].Rating)
                candidates[entry->second] = candidate;
        }
        const auto keys = SquadPicker::Pick(slots, candidates);
        if (!keys) {
            problems.Add(rule.Where, "its pool has only " + std::to_string(candidates.size()) + " footballers for the 11 slots");
            continue;
        }
        std::vector<ContentValue> row;
        // Built in schema order, as values are appended without naming their column. The text
        // after "Player" must be a slot number: "Player10" takes the eleventh key. Remaining
        // columns get 0 or their fallback.
        for (const auto& column : schema.Columns) {
            if (column.Name == "Id")
                row.emplace_back(rule.Id);
            else if (column.Name == "Name")
                row.emplace_back(rule.Name);
            else if (column.Name == "Formation")
                row.emplace_back(rule.Formation);
            else if (column.Name.starts_with("Player"))
                row.emplace_back((*keys)[static_cast<std::size_t>(std::stoi(column.Name.substr(6)))]);
            else if (column.Type == ColumnType::Integer)
                row.emplace_back(0);
            else
                row.emplace_back(column.Fallback);
        }
        squads.AddRow(std::move(row));
    }
}

}
