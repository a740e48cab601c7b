/*
 * Reads the generator's JSON rule files into one GeneratorRules and records what is wrong with
 * them as content problems. Read first gathers the ids of the content tables into a Known, then
 * runs one reader per file, and each reader checks its values against Known or against rules read
 * earlier, so the order of calls matters. The array files go through ReadRows, which wraps each
 * row in a RuleFields and hands it to the reader's callback; worth.json is a single object and is
 * read directly. A problem does not stop Read, so one run reports on the whole folder and the
 * returned rules may still hold refused values.
 */
#include "GeneratorRules.h"
#include "ContentSchema.h"
#include "RuleFields.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <map>
#include <set>

namespace korvel {

namespace {
using nlohmann::json;

// Also bounds the rating offsets of squad.json and positions.json, which may run from -99 to 99.
constexpr int MAX_RATING = 99;
// A Classworth band may name tiers 1 to 5, so a quality in PlayerQuality.json with a SortQuality
// outside that range cannot be given a valid band and ReadWorth reports it.
constexpr int MAX_TIER = 5;
constexpr double MAX_CLASSWORTH = 100.0;
constexpr int MAX_COUNT = 100000;
// Star ids stay below the ids the generator gives (club id * 1000 + number, from 1001).
constexpr int MAX_STAR_ID = 999;
// Club id * 1000 + number stays below the legends' ids (500000).
constexpr int MAX_CLUB_ID = 499;

// The label problems are filed under: the generator folder's name and the file, not the path on
// disk, so it reads the same wherever the content folder lies.
std::string Source(const char* file)
{
    return std::string(ContentSchema::GENERATOR_FOLDER) + "/" + file;
}

// Returns nothing after reporting the problem itself, so callers simply leave on an empty result
// and must not report it again.
std::optional<json> ReadFile(const std::filesystem::path& folder, const char* file, ContentProblems& problems)
{
    const auto path = folder / file;
    if (!std::filesystem::exists(path)) {
        problems.Add(Source(file), "missing: the generator needs every one of its rule files");
        return std::nullopt;
    }
    std::ifstream stream(path, std::ios::binary);
    try {
        // An empty file is a parse error too, so it is reported as malformed and does not pass as
        // a file without rules.
        return json::parse(stream);
    } catch (const json::parse_error& error) {
        problems.Add(Source(file), std::string("malformed JSON: ") + error.what());
        return std::nullopt;
    }
}

// The rows of an array file, each with its label naming the row by its key field.
template <typename ReadRow>
void ReadRows(const std::filesystem::path& folder, const char* file, const char* keyField, ContentProblems& problems,
              ReadRow readRow)
{
    // On a missing or malformed file readRow is never called and the reader's rule list stays
    // empty. The reader's checks after ReadRows still run, so a missing nations.json is also
    // followed by a problem for each nation without a rule.
    const auto rows = ReadFile(folder, file, problems);
    if (!rows)
        return;
    if (!rows->is_array()) {
        problems.Add(Source(file), "must be an array of rule objects");
        return;
    }
    for (std::size_t index = 0; index < rows->size(); ++index) {
        const auto& row = (*rows)[index];
        // The key is added to the label only when it can be read as text; otherwise the list stays
        // empty and the row is told by its index. The order of the tests matters: row is const,
        // and operator[] on a const object must not be asked for a key that is absent.
        std::vector<std::pair<std::string, std::string>> names;
        if (row.is_object() && row.contains(keyField) && row[keyField].is_string())
            names.emplace_back(keyField, row[keyField].get<std::string>());
        RuleFields fields(row, ContentTable::RowLabel(Source(file), index, names), problems);
        // The callback runs for broken rows as well, so it has to cope with whatever the field
        // reads give back for a missing or mistyped value.
        readRow(fields);
        fields.Finish();
    }
}

// Maps each quality's Id to its SortQuality, which the rules use as the tier. emplace keeps the
// first row if an Id occurs twice.
std::map<std::string, int> QualityTiers(const ContentTable& qualities)
{
    std::map<std::string, int> tiers;
    for (std::size_t row = 0; row < qualities.RowCount(); ++row)
        tiers.emplace(qualities.Text(row, "Id"), qualities.Integer(row, "SortQuality"));
    return tiers;
}

// Collects the distinct values of one column, which need not be a key: the LeagueId column of
// twenty clubs in one league yields a single entry.
std::set<std::string> Ids(const ContentTable& table, const std::string& column)
{
    std::set<std::string> ids;
    for (std::size_t row = 0; row < table.RowCount(); ++row)
        ids.insert(table.Text(row, column));
    return ids;
}

std::string Quoted(const std::string& text)
{
    return "\"" + text + "\"";
}

// Refuses a second row with the same key.
void CheckUnique(std::set<std::string>& seen, const std::string& key, const char* field, RuleFields& fields)
{
    // The insert does two jobs: it finds duplicates and it fills the set that several readers
    // later compare with the content tables to find ids without a rule. An empty key is not
    // recorded, so two rows lacking their key are not also called duplicates of each other.
    if (!key.empty() && !seen.insert(key).second)
        fields.Refuse("a second rule for " + std::string(field) + " " + Quoted(key));
}

// Refuses a value that names nothing in the folder's tables. An empty value is not looked
// up: the read of a required field has refused it, and an optional field is left out.
void CheckKnown(RuleFields& fields, const char* field, const std::string& value, const std::set<std::string>& known,
                const char* what)
{
    if (!value.empty() && !known.contains(value))
        fields.Refuse(std::string(field) + " " + Quoted(value) + " names no " + what);
}

// Accepts plain digits without a leading zero, so a number has just one spelling: "7" passes,
// while "07", "0", "+7" and "7 " do not. With a max of 499, "499" passes and "500" fails.
bool IsWholeNumberText(const std::string& text, int max)
{
    // The limit of three characters keeps std::stoi below from overflowing, and also means that a
    // max above 999 would have no effect. The lambda takes unsigned char because std::isdigit is
    // undefined for negative char values.
    if (text.empty() || text.size() > 3 || text[0] == '0'
        || !std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isdigit(c); }))
        return false;
    return std::stoi(text) <= max;
}

// The references a rule file may make, from the folder's tables.
struct Known {
    // These sets come from the content tables, not from the rule files. A reference to another
    // rule file is checked through the rules read so far.
    std::set<std::string> Nations;
    std::set<std::string> Leagues;
    std::set<std::string> Clubs;
    std::set<std::string> Positions;
    std::set<std::string> Qualities;
    // Holds the Name column, unlike the neighbouring id sets, because squads.json refers to
    // formations by name.
    std::set<std::string> Formations;
    // The leagues named by at least one club. Just these must have a rule in leagues.json; a
    // league without clubs may go without one.
    std::set<std::string> LeaguesWithClubs;
    std::map<std::string, int> QualityTiers;
};

// Must run before ReadNations, which stores a style as its index in rules.Names. The order of that
// list must not change afterwards.
void ReadNames(const std::filesystem::path& folder, GeneratorRules& rules, ContentProblems& problems)
{
    std::set<std::string> seen;
    ReadRows(folder, "names.json", "Style", problems, [&](RuleFields& fields) {
        GeneratorRules::NameStyle style;
        style.Style = fields.Text("Style");
        CheckUnique(seen, style.Style, "Style", fields);
        style.First = fields.TextList("First");
        style.LastStart = fields.TextList("LastStart");
        style.LastEnd = fields.TextList("LastEnd", true);
        style.Particles = fields.OptionalTextList("Particles");
        style.ParticleShare = fields.NumberOr("ParticleShare", 0.0, 0.0, 1.0);
        // A share above zero with nothing to draw from is refused. The reverse, Particles listed
        // with a share of 0, is accepted.
        if (style.ParticleShare > 0.0 && style.Particles.empty())
            fields.Refuse("ParticleShare needs Particles");
        rules.Names.push_back(std::move(style));
    });
}

// Every nation of Nations.json must end up with a rule, and later readers accept a nation only if
// it has one here.
void ReadNations(const std::filesystem::path& folder, const Known& known, GeneratorRules& rules, ContentProblems& problems)
{
    std::set<std::string> seen;
    ReadRows(folder, "nations.json", "Nation", problems, [&](RuleFields& fields) {
        GeneratorRules::NationRule nation;
        nation.Nation = fields.Text("Nation");
        CheckUnique(seen, nation.Nation, "Nation", fields);
        CheckKnown(fields, "Nation", nation.Nation, known.Nations, "nation of Nations.json");
        const auto style = fields.Text("Names");
        // Styles are matched by exact text among the names already read, so if names.json failed
        // to load, each Names value here is refused as well.
        const auto found = std::find_if(rules.Names.begin(), rules.Names.end(), [&](const auto& s) { return s.Style == style; });
        if (found == rules.Names.end() && !style.empty())
            fields.Refuse("Names " + Quoted(style) + " names no Style of generator/names.json");
        // Style is an index into rules.Names. An unknown style has been refused above and falls
        // back to 0, which keeps the subtraction from end() out of the index but says nothing
        // about the intended style.
        nation.Style = found == rules.Names.end() ? 0 : static_cast<std::size_t>(found - rules.Names.begin());
        nation.Weight = fields.WholeOr("Weight", 1, 0, 1000);
        rules.Nations.push_back(nation);
    });
    // seen also holds ids from rows that were refused for another reason, so a nation with a
    // faulty rule is not reported a second time as having none.
    for (const auto& nation : known.Nations)
        if (!seen.contains(nation))
            problems.Add(Source("nations.json"),
                         "nation " + Quoted(nation) + " of Nations.json has no rule: its footballers need a naming style");
    if (rules.Nations.empty())
        problems.Add(Source("nations.json"), "needs at least one nation for the footballers");
}

void ReadLeagues(const std::filesystem::path& folder, const Known& known, GeneratorRules& rules, ContentProblems& problems)
{
    std::set<std::string> seen;
    ReadRows(folder, "leagues.json", "League", problems, [&](RuleFields& fields) {
        GeneratorRules::LeagueRule league;
        league.League = fields.Text("League");
        CheckUnique(seen, league.League, "League", fields);
        CheckKnown(fields, "League", league.League, known.Leagues, "league of Leagues.json");
        league.Nation = fields.Text("Nation");
        // Looks the nation up among the rules, not in Known, so nations.json must have been read
        // by now.
        if (!league.Nation.empty() && !rules.Nation(league.Nation))
            fields.Refuse("Nation " + Quoted(league.Nation) + " names no nation of generator/nations.json");
        league.HomeShare = fields.NumberOr("HomeShare", 0.5, 0.0, 1.0);
        league.Best = fields.Whole("Best", 1, MAX_RATING);
        league.Worst = fields.Whole("Worst", 1, MAX_RATING);
        // Best is the higher number. Equal values pass, so a league may have Best 70 and Worst 70
        // but not Best 70 and Worst 71.
        if (league.Worst > league.Best)
            fields.Refuse("Worst must not be above Best");
        rules.Leagues.push_back(league);
    });
    for (const auto& league : known.LeaguesWithClubs)
        if (!seen.contains(league))
            problems.Add(Source("leagues.json"),
                         "league " + Quoted(league) + " has clubs in Clubs.json but no rule for their squads");
}

// A club's footballers get ids built from its id, so it must be a small whole number.
void CheckClubIds(const ContentTable& clubs, ContentProblems& problems)
{
    // The problem is filed under the row of the clubs table, because that is where the Id has to
    // change, although the rule comes from the generator.
    for (std::size_t row = 0; row < clubs.RowCount(); ++row)
        if (!IsWholeNumberText(clubs.Text(row, "Id"), MAX_CLUB_ID))
            problems.Add(clubs.RowLabel(row),
                         "Id must be a whole number from 1 to " + std::to_string(MAX_CLUB_ID)
                             + ": the generated footballers' ids are built from it");
}

// A group is described in one of two ways: as Shapes, each a full list of positions, or as a Pool
// of positions with a Count range. The JSON offers a third spelling, Positions without Count,
// which is turned into a single shape.
void ReadRoster(const std::filesystem::path& folder, const Known& known, GeneratorRules& rules, ContentProblems& problems)
{
    std::set<std::string> seen;
    ReadRows(folder, "squad.json", "Group", problems, [&](RuleFields& fields) {
        GeneratorRules::RosterGroup group;
        group.Group = fields.Text("Group");
        CheckUnique(seen, group.Group, "Group", fields);
        group.Offset = fields.Range("Offset", -MAX_RATING, MAX_RATING);
        // When Shapes is present, Positions and Count are not read at all, and Pool and Count keep
        // their initial values.
        if (fields.Has("Shapes")) {
            group.Shapes = fields.TextLists("Shapes");
        } else {
            group.Pool = fields.TextList("Positions");
            group.Count = fields.Has("Count") ? fields.Range("Count", 0, 100) : std::pair<int, int> {};
            // Positions ["GK", "CB"] without Count becomes Shapes {{"GK", "CB"}} with an empty
            // Pool and a Count of {0, 0}. Pool must be emptied after the copy, or the group would
            // carry both descriptions at once.
            if (!fields.Has("Count")) {
                // Every position listed, once each.
                group.Shapes = { group.Pool };
                group.Pool.clear();
            }
        }
        // Checked after the branches, so both loops cover each spelling: whichever of Shapes and
        // Pool was not used is empty and adds nothing.
        for (const auto& shape : group.Shapes)
            for (const auto& position : shape)
                if (!known.Positions.contains(position))
                    fields.Refuse("position " + Quoted(position) + " names no row of Positions.json");
        for (const auto& position : group.Pool)
            if (!known.Positions.contains(position))
                fields.Refuse("position " + Quoted(position) + " names no row of Positions.json");
        rules.Roster.push_back(std::move(group));
    });
    if (rules.Roster.empty())
        problems.Add(Source("squad.json"), "needs at least one group of footballers");
}

void ReadPositions(const std::filesystem::path& folder, const Known& known, GeneratorRules& rules, ContentProblems& problems)
{
    std::set<std::string> seen;
    ReadRows(folder, "positions.json", "Position", problems, [&](RuleFields& fields) {
        GeneratorRules::PositionProfile profile;
        profile.Position = fields.Text("Position");
        CheckUnique(seen, profile.Position, "Position", fields);
        CheckKnown(fields, "Position", profile.Position, known.Positions, "row of Positions.json");
        // Asks for as many offsets as a profile has attributes. std::copy has no bound of its own
        // and writes whatever the list holds, so the list must never be longer than the size
        // passed here.
        const auto offsets = fields.WholeList("Attributes", profile.Attributes.size(), -MAX_RATING, MAX_RATING);
        std::copy(offsets.begin(), offsets.end(), profile.Attributes.begin());
        profile.Spread = fields.WholeOr("Spread", 0, 0, 30);
        rules.Positions.push_back(profile);
    });
    // A position needs a profile even if no roster group uses it, since the check runs over the
    // whole Positions table.
    for (const auto& position : known.Positions)
        if (!seen.contains(position))
            problems.Add(Source("positions.json"),
                         "position " + Quoted(position) + " of Positions.json has no attribute profile");
}

// Matches the exact spelling, capitals included: "Promo" is found, "promo" is not. A new kind
// needs an entry here, a branch in ReadCards if it has fields of its own, and a place in the
// message that lists the kinds.
std::optional<GeneratorRules::CardKind> KindNamed(const std::string& kind)
{
    using Kind = GeneratorRules::CardKind;
    for (const auto& [name, value] : std::initializer_list<std::pair<const char*, Kind>> {
             { "Base", Kind::Base }, { "Promo", Kind::Promo }, { "Legend", Kind::Legend }, { "Stars", Kind::Stars } })
        if (kind == name)
            return value;
    return std::nullopt;
}

// Relies on the roster for group names and on the number of leagues for the PerLeague limit, so
// squad.json and leagues.json must be read first.
void ReadCards(const std::filesystem::path& folder, const Known& known, GeneratorRules& rules, ContentProblems& problems)
{
    using Kind = GeneratorRules::CardKind;
    std::set<std::string> seen;
    std::set<std::string> groups;
    for (const auto& group : rules.Roster)
        groups.insert(group.Group);
    ReadRows(folder, "cards.json", "Quality", problems, [&](RuleFields& fields) {
        GeneratorRules::CardRule card;
        card.Quality = fields.Text("Quality");
        CheckUnique(seen, card.Quality, "Quality", fields);
        CheckKnown(fields, "Quality", card.Quality, known.Qualities, "quality of PlayerQuality.json");
        const auto kindName = fields.Text("Kind");
        const auto kind = KindNamed(kindName);
        if (!kind && !kindName.empty())
            fields.Refuse("Kind " + Quoted(kindName) + " must be Base, Promo, Legend or Stars");
        // A row with an unknown Kind goes on as Base. If it has no BelowRating it also counts as a
        // top band below, so one misspelt Kind can lead to a second problem about the bands.
        card.Kind = kind.value_or(Kind::Base);
        card.IsNew = fields.FlagOr("IsNew", false);
        card.InPacks = fields.FlagOr("InPacks", true);
        // A quality missing from PlayerQuality.json has already been refused by CheckKnown; its
        // Tier then keeps the default.
        if (const auto tier = known.QualityTiers.find(card.Quality); tier != known.QualityTiers.end())
            card.Tier = tier->second;
        card.ValueFactor = fields.NumberOr("Value", 1.0, 0.001, 1000.0);
        // BelowRating is the first rating outside the band, which is why it may be 100, one above
        // the highest rating, and may not be 1, which would leave the band empty. Leaving it out
        // marks the top band.
        if (card.Kind == Kind::Base) {
            if (fields.Has("BelowRating"))
                card.BelowRating = fields.Whole("BelowRating", 2, MAX_RATING + 1);
        } else if (card.Kind == Kind::Promo) {
            card.Count = fields.Whole("Count", 0, MAX_COUNT);
            card.Ratings = fields.Range("Ratings", 1, MAX_RATING);
            card.Boost = fields.Range("Boost", 0, MAX_RATING);
            card.Groups = fields.OptionalTextList("Groups");
            for (const auto& group : card.Groups)
                if (!groups.contains(group))
                    fields.Refuse("group " + Quoted(group) + " names no Group of generator/squad.json");
            // A missing Pick means Random. A refused value leaves PickBest false, the same as
            // Random.
            const auto pick = fields.OptionalText("Pick").value_or("Random");
            if (pick != "Random" && pick != "Best")
                fields.Refuse("Pick " + Quoted(pick) + " must be Random or Best");
            card.PickBest = pick == "Best";
        } else if (card.Kind == Kind::Legend) {
            // Whole division keeps PerLeague times the number of leagues within MAX_LEGENDS: with
            // 3 leagues and a limit of 100, PerLeague could be at most 33. The floor of 1 avoids a
            // division by zero when leagues.json gave no rules.
            const int leagues = std::max<int>(1, static_cast<int>(rules.Leagues.size()));
            // PerLeague and Count are alternatives. When PerLeague is present, Count is not read
            // and keeps its initial value.
            if (fields.Has("PerLeague"))
                card.PerLeague = fields.Whole("PerLeague", 0, GeneratorRules::MAX_LEGENDS / leagues);
            else
                card.Count = fields.Whole("Count", 0, GeneratorRules::MAX_LEGENDS);
            card.Ratings = fields.Range("Ratings", 1, MAX_RATING);
            card.Positions = fields.TextList("Positions");
            for (const auto& position : card.Positions)
                if (!known.Positions.contains(position))
                    fields.Refuse("position " + Quoted(position) + " names no row of Positions.json");
            card.Club = fields.Text("Club");
            card.League = fields.OptionalText("League").value_or("");
            if (card.PerLeague > 0 && !card.League.empty())
                fields.Refuse("PerLeague gives footballers to every league; leave League out");
            // Without Face the prefix keeps the default set in CardRule.
            card.FacePrefix = fields.OptionalText("Face").value_or(card.FacePrefix);
        }
        // A Stars rule has no branch above and arrives here with just the shared fields; the
        // footballers and ratings for such cards are listed in stars.json.
        rules.Cards.push_back(std::move(card));
    });
    for (const auto& quality : known.Qualities)
        if (!seen.contains(quality))
            problems.Add(Source("cards.json"), "quality " + Quoted(quality) + " of PlayerQuality.json has no rule for its cards");

    // The pointers lead into rules.Cards and stay valid because nothing is added to it from here
    // on.
    std::vector<const GeneratorRules::CardRule*> bands;
    for (const auto& card : rules.Cards)
        if (card.Kind == Kind::Base)
            bands.push_back(&card);
    // Base rules with BelowRating 65, 75 and none pass. Without the open one nothing would cover
    // the highest ratings, and with two of them the top band would be ambiguous.
    const auto top = std::count_if(bands.begin(), bands.end(), [](const auto* band) { return !band->BelowRating; });
    if (top != 1)
        problems.Add(Source("cards.json"),
                     "the Base rules need exactly one band without BelowRating (the top band), not " + std::to_string(top));
    // Two bands with the same bound would compete for the same ratings. The order of the rows in
    // the file does not matter, since bounds are compared as a set.
    std::set<int> bounds;
    for (const auto* band : bands)
        if (band->BelowRating && !bounds.insert(*band->BelowRating).second)
            problems.Add(Source("cards.json"), "two Base bands end below rating " + std::to_string(*band->BelowRating));
}

void ReadWorth(const std::filesystem::path& folder, const Known& known, GeneratorRules& rules, ContentProblems& problems)
{
    const auto row = ReadFile(folder, "worth.json", problems);
    if (!row)
        return;
    RuleFields fields(*row, Source("worth.json"), problems);
    auto& worth = rules.Worth;
    // The entries are pointers into the parsed JSON, so row has to stay alive until the loop is
    // done.
    const auto bands = fields.OptionalObjects("Classworth");
    for (std::size_t index = 0; index < bands.size(); ++index) {
        RuleFields entry(*bands[index], fields.Where() + " Classworth[" + std::to_string(index) + "]", problems);
        GeneratorRules::WorthBand band;
        band.Tier = entry.Whole("Tier", 1, MAX_TIER);
        // The band is looked up before it is added, so this finds earlier entries only. A refused
        // duplicate is still stored, but Band returns the first one.
        if (rules.Band(band.Tier))
            entry.Refuse("a second band for tier " + std::to_string(band.Tier));
        band.Ratings = entry.Range("Ratings", 1, MAX_RATING);
        // A band from 80 to 80 is refused and one from 80 to 81 passes, so the lowest and the
        // highest worth always belong to different ratings in an accepted band.
        if (band.Ratings.first == band.Ratings.second)
            entry.Refuse("Ratings must span two ratings or more");
        band.Lowest = entry.Number("Lowest", -MAX_CLASSWORTH, MAX_CLASSWORTH);
        band.Highest = entry.Number("Highest", -MAX_CLASSWORTH, MAX_CLASSWORTH);
        if (band.Highest < band.Lowest)
            entry.Refuse("Highest must not be below Lowest");
        entry.Finish();
        worth.Bands.push_back(band);
    }
    // Turns the map round so that a tier shared by several qualities is reported once. emplace
    // keeps the first quality, which is the one whose id sorts first.
    std::map<int, std::string> qualityOfTier;
    for (const auto& [quality, tier] : known.QualityTiers)
        qualityOfTier.emplace(tier, quality);
    for (const auto& [tier, quality] : qualityOfTier)
        if (!rules.Band(tier))
            problems.Add(Source("worth.json"),
                         "no Classworth band for tier " + std::to_string(tier) + ", the tier of quality " + Quoted(quality)
                             + " of PlayerQuality.json");
    // Each of these three is optional and falls back to the default already held in rules.Worth. A
    // growth below 1 is refused, so value cannot be set to shrink by that factor.
    worth.ValueBase = fields.NumberOr("ValueBase", worth.ValueBase, 1.0, 1.0e6);
    worth.ValueGrowth = fields.NumberOr("ValueGrowth", worth.ValueGrowth, 1.0, 2.0);
    worth.ValuePivot = fields.WholeOr("ValuePivot", worth.ValuePivot, 1, MAX_RATING);
    fields.Finish();
}

// Depends on nations.json for the star's nation and on cards.json for the extra cards, so both
// must be read before.
void ReadStars(const std::filesystem::path& folder, const Known& known, GeneratorRules& rules, ContentProblems& problems)
{
    using Kind = GeneratorRules::CardKind;
    std::set<std::string> ids;
    ReadRows(folder, "stars.json", "Id", problems, [&](RuleFields& fields) {
        GeneratorRules::StarRule star;
        star.Id = fields.Text("Id");
        CheckUnique(ids, star.Id, "Id", fields);
        if (!star.Id.empty() && !IsWholeNumberText(star.Id, MAX_STAR_ID))
            fields.Refuse("Id " + Quoted(star.Id)
                          + " must be a whole number from 1 to 999 (the generated footballers take the ids above)");
        star.Name = fields.Text("Name");
        star.Nation = fields.Text("Nation");
        if (!star.Nation.empty() && !rules.Nation(star.Nation))
            fields.Refuse("Nation " + Quoted(star.Nation) + " names no nation of generator/nations.json");
        star.Club = fields.Text("Club");
        CheckKnown(fields, "Club", star.Club, known.Clubs, "club of Clubs.json");
        star.Position = fields.Text("Position");
        CheckKnown(fields, "Position", star.Position, known.Positions, "row of Positions.json");
        star.Rating = fields.Whole("Rating", 1, MAX_RATING);
        const auto cards = fields.OptionalObjects("Cards");
        for (std::size_t index = 0; index < cards.size(); ++index) {
            RuleFields entry(*cards[index], fields.Where() + " Cards[" + std::to_string(index) + "]", problems);
            // Braces guarantee that Quality is read before Rating, so problems about the two come
            // in that order.
            GeneratorRules::StarCard card { entry.Text("Quality"), entry.Whole("Rating", 1, MAX_RATING) };
            // The quality must have a card rule. Promo, Legend and Stars rules are all accepted
            // here; Base is the one kind refused.
            const auto* rule = rules.Card(card.Quality);
            if (!card.Quality.empty() && !rule)
                entry.Refuse("Quality " + Quoted(card.Quality) + " names no Quality of generator/cards.json");
            else if (rule && rule->Kind == Kind::Base)
                entry.Refuse("Quality " + Quoted(card.Quality) + " is a base quality: the base card comes by the rating");
            // Compares with this star's earlier cards only, as the card is added after the check.
            // Different stars may have cards of the same quality.
            if (std::any_of(star.Cards.begin(), star.Cards.end(),
                            [&](const auto& other) { return other.Quality == card.Quality; }))
                entry.Refuse("a second card of quality " + Quoted(card.Quality));
            entry.Finish();
            star.Cards.push_back(std::move(card));
        }
        rules.Stars.push_back(std::move(star));
    });
}

void ReadSquads(const std::filesystem::path& folder, const Known& known, GeneratorRules& rules, ContentProblems& problems)
{
    std::set<std::string> ids;
    std::set<std::string> names;
    ReadRows(folder, "squads.json", "Id", problems, [&](RuleFields& fields) {
        GeneratorRules::SquadRule squad;
        // Keeps the row's label with the rule, because fields lasts only for this callback and a
        // later problem with the squad could not name its row otherwise.
        squad.Where = fields.Where();
        squad.Id = fields.Text("Id");
        CheckUnique(ids, squad.Id, "Id", fields);
        squad.Name = fields.Text("Name");
        // Names have their own set, so a squad's Name may equal another squad's Id but not another
        // squad's Name.
        CheckUnique(names, squad.Name, "Name", fields);
        squad.Formation = fields.Text("Formation");
        CheckKnown(fields, "Formation", squad.Formation, known.Formations, "formation Name of formations.json");
        squad.Club = fields.OptionalText("Club").value_or("");
        squad.League = fields.OptionalText("League").value_or("");
        squad.Nation = fields.OptionalText("Nation").value_or("");
        // Adds up three truth values: Club and Nation together give 2 and none of them gives 0,
        // and both are refused. Only a sum of 1 passes.
        if (!squad.Club.empty() + !squad.League.empty() + !squad.Nation.empty() != 1)
            fields.Refuse("needs exactly one of Club, League and Nation to pick its footballers from");
        CheckKnown(fields, "Club", squad.Club, known.Clubs, "club of Clubs.json");
        CheckKnown(fields, "Nation", squad.Nation, known.Nations, "nation of Nations.json");
        squad.Qualities = fields.OptionalTextList("Qualities");
        // Qualities may be left out, in which case the list is empty and there is nothing to
        // check.
        for (const auto& quality : squad.Qualities)
            if (!known.Qualities.contains(quality))
                fields.Refuse("quality " + Quoted(quality) + " names no quality of PlayerQuality.json");
        rules.Squads.push_back(std::move(squad));
    });
}
}

// Returns the rules even when problems were found, so the caller has to look at problems before
// building anything from them.
GeneratorRules GeneratorRules::Read(const std::filesystem::path& folder, const ContentSources& sources, ContentProblems& problems)
{
    // The values are matched to the members by position, and seven of the eight have the same
    // type. Reordering the members of Known without this list would still compile and would check
    // ids against the wrong table.
    Known known { Ids(sources.InfoTable("Nations"), "Id"),       Ids(sources.InfoTable("Leagues"), "Id"),
                  Ids(sources.InfoTable("Clubs"), "Id"),         Ids(sources.InfoTable("Positions"), "Id"),
                  Ids(sources.InfoTable("PlayerQuality"), "Id"), Ids(sources.InfoTable("formations"), "Name"),
                  Ids(sources.InfoTable("Clubs"), "LeagueId"),   QualityTiers(sources.InfoTable("PlayerQuality")) };
    GeneratorRules rules;
    // Names come before nations, nations before leagues and stars, leagues and the roster before
    // cards, and cards before stars. Moving a reader ahead of one it depends on would refuse valid
    // references, or loosen the PerLeague limit.
    ReadNames(folder, rules, problems);
    ReadNations(folder, known, rules, problems);
    ReadLeagues(folder, known, rules, problems);
    CheckClubIds(sources.InfoTable("Clubs"), problems);
    ReadRoster(folder, known, rules, problems);
    ReadPositions(folder, known, rules, problems);
    ReadCards(folder, known, rules, problems);
    ReadWorth(folder, known, rules, problems);
    ReadStars(folder, known, rules, problems);
    ReadSquads(folder, known, rules, problems);
    return rules;
}

// Returns null when no rule has this id. The pointer leads into the Nations vector, so it must not
// be kept while rules are still being added.
const GeneratorRules::NationRule* GeneratorRules::Nation(const std::string& id) const
{
    const auto found = std::find_if(Nations.begin(), Nations.end(), [&](const auto& nation) { return nation.Nation == id; });
    return found == Nations.end() ? nullptr : &*found;
}

// A linear search by exact id that returns null for a position without a profile; accepted rules
// have one for each row of Positions.json.
const GeneratorRules::PositionProfile* GeneratorRules::Position(const std::string& id) const
{
    const auto found = std::find_if(Positions.begin(), Positions.end(),
                                    [&](const auto& profile) { return profile.Position == id; });
    return found == Positions.end() ? nullptr : &*found;
}

// If a quality was given two rules, the first one in the file is returned; the second was refused
// but is still in the list.
const GeneratorRules::CardRule* GeneratorRules::Card(const std::string& quality) const
{
    const auto found = std::find_if(Cards.begin(), Cards.end(), [&](const auto& card) { return card.Quality == quality; });
    return found == Cards.end() ? nullptr : &*found;
}

// ReadWorth calls this while it is still filling the list, so a null result there means the tier
// is free so far.
const GeneratorRules::WorthBand* GeneratorRules::Band(int tier) const
{
    const auto found = std::find_if(Worth.Bands.begin(), Worth.Bands.end(), [&](const auto& band) { return band.Tier == tier; });
    return found == Worth.Bands.end() ? nullptr : &*found;
}

}
