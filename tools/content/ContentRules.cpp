/*
 * Walks the rows of the content tables and adds a line to one shared ContentProblems for each
 * fault, so that a bad row does not hide the next one. Check calls the methods for the single
 * tables in turn; they look up named rows in the ContentIndex and pass recurring texts on to
 * CheckCardKey, CheckRewards and CheckObjective. The sources are only read. Both the sources and
 * the index are held by reference and must outlive the ContentRules object.
 */
#include "ContentRules.h"
#include "GameContentRules.h"
#include "core/SplitText.h"
#include "squads/SquadModel.h"

#include "art/ArtColor.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <stdexcept>
#include <unordered_map>

namespace korvel {

namespace {
// The slots are the columns Player0 to Player10, so this has to agree with the ranges given to
// AddNumbered in the schema.
constexpr int SQUAD_CARDS = 11;
// The draft's slots are Player0 to Player22, again as the schema lays them out.
constexpr int DRAFT_CARDS = 23;
constexpr int GOALKEEPER_SLOT = 10;
constexpr int ODDS_COUNT = 4;
constexpr int MAX_CHANCE = 100;

// A whole number of digits only, as the game reads counts, odds and targets.
bool ParseWhole(const std::string& text, int& value)
{
    // from_chars would accept -5, and all_of is true for an empty text, so both are ruled out
    // here. Leading zeros pass: 007 reads as 7.
    if (text.empty() || !std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isdigit(c); }))
        return false;
    // Digits that make a number too large for int give an error instead of a wrapped value, and
    // value then keeps what the caller put in it.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size();
}

std::string Lower(std::string text)
{
    // tolower is undefined for negative values other than EOF, and bytes above 127 can be negative
    // as plain char, hence the unsigned char parameter.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

std::string Quoted(const std::string& text)
{
    return "\"" + text + "\"";
}

// Characters that separate the parts of card keys ("Id:ClassId") and reward texts
// ("pa#id:count/pl#key"); an id holding one could not be read back.
bool HasKeySeparator(const std::string& id)
{
    return id.find_first_of(":/#") != std::string::npos;
}

// Numbers are not padded: Player and 4 give Player4, the same names that AddNumbered makes in the
// schema.
std::string Column(const std::string& prefix, int number)
{
    return prefix + std::to_string(number);
}
}

ContentRules::ContentRules(const ContentSources& sources, const ContentIndex& index) : _sources(sources), _index(index) { }

ContentProblems ContentRules::Check() const
{
    ContentProblems problems;
    // The order of these calls sets only the order of the report. No table check relies on an
    // earlier one having passed, so each must cope with rows that are already known to be bad.
    CheckUniqueKeys(_sources.Players(), problems);
    for (const auto& table : _sources.InfoTables())
        CheckUniqueKeys(table, problems);
    for (const auto& table : _sources.SaveTables())
        CheckUniqueKeys(table, problems);
    CheckQualities(problems);
    CheckCards(problems);
    CheckPacks(problems);
    CheckFormations(problems);
    CheckSquads(_sources.InfoTable("presavedsquads"), SQUAD_CARDS, problems);
    CheckChallenges(problems);
    CheckAchievements(problems);
    CheckSaveRows(problems);
    // The game rules read the texts checked above, so they wait until those are sound.
    if (problems.Empty() && _sources.Kind() == ContentKind::Game)
        GameContentRules(_sources, _index).Check(problems);
    return problems;
}

void ContentRules::CheckUniqueKeys(const ContentTable& table, ContentProblems& problems) const
{
    for (const auto& key : table.Schema().UniqueKeys) {
        // A fresh map for every key: formations, for example, is checked once by Id and once more
        // by Name.
        std::unordered_map<std::string, std::size_t> firstRow;
        for (std::size_t row = 0; row < table.RowCount(); ++row) {
            // value is what gets compared and shown is what the message quotes. For Id 7 and
            // ClassId gold, shown becomes Id "7", ClassId "gold".
            std::string value;
            std::string shown;
            for (const auto& column : key.Columns) {
                const auto& text = table.Text(row, column);
                // The separator cannot occur in a single text, so joined keys stay distinct.
                value += text + '\0';
                shown += (shown.empty() ? "" : ", ") + column + " " + Quoted(text);
            }
            // Only value is lowered, so the message still shows the text as the source has it.
            if (key.IgnoreCase)
                value = Lower(value);
            // emplace leaves an existing entry alone, so first stays at the earliest row: if rows
            // 0, 3 and 5 share a key, rows 3 and 5 are each reported against row 0.
            const auto [first, added] = firstRow.emplace(value, row);
            if (!added)
                problems.Add(table.RowLabel(row),
                             "duplicate " + shown + (key.IgnoreCase ? " (ignoring case)" : "") + ", first at "
                                 + table.RowLabel(first->second));
        }
    }
}

void ContentRules::CheckQualities(ContentProblems& problems) const
{
    const auto& qualities = _sources.InfoTable("PlayerQuality");
    for (std::size_t row = 0; row < qualities.RowCount(); ++row) {
        const auto where = qualities.RowLabel(row);
        // The tests on Id form an else-if chain, so one Id gives at most one line; the colours and
        // the tier are checked whatever the result.
        const auto& id = qualities.Text(row, "Id");
        // The id names a table of players23.db and the card images <Id>Full.png and
        // <Id>Small.png, whose key is the file name up to its first ".".
        if (id.empty() || id.find_first_of("./\\") != std::string::npos || HasKeySeparator(id))
            problems.Add(where, "Id must be a plain name without . / \\ : #");
        else if (id == "default")
            problems.Add(where, "Id \"default\" is taken by the decoy card images");
        else if (Lower(id).starts_with("sqlite_"))
            problems.Add(where, "Id must not start with sqlite_ (reserved table names)");
        for (const char* column : { "TextColor", "LinesColor" })
            if (!ArtColor::Parse(qualities.Text(row, column)))
                problems.Add(where,
                             std::string(column) + " " + Quoted(qualities.Text(row, column))
                                 + " must be an HTML colour (#RRGGBB, #RRGGBBAA, #RGB or a colour name)");
        const int tier = qualities.Integer(row, "SortQuality");
        if (tier < 1 || tier > 5)
            problems.Add(where, "SortQuality must be a tier from 1 to 5, not " + std::to_string(tier));
    }
}

void ContentRules::CheckCards(ContentProblems& problems) const
{
    const auto& players = _sources.Players();
    for (std::size_t row = 0; row < players.RowCount(); ++row) {
        const auto where = players.RowLabel(row);
        const auto& id = players.Text(row, "Id");
        // The Id stands before the ":" of a card key. With an Id of 7:a, the key 7:a:gold could
        // also be read as Id 7 with ClassId a:gold.
        if (id.empty() || HasKeySeparator(id))
            problems.Add(where, "Id must be a non-empty text without : / #");
        // WritePlayers copies a card only into the table whose quality Id equals its ClassId, so a
        // card with an unknown ClassId would end up in no table at all.
        const auto& quality = players.Text(row, "ClassId");
        if (!_index.Quality(quality))
            problems.Add(where, "ClassId " + Quoted(quality) + " names no quality of PlayerQuality.json");
        const auto& position = players.Text(row, "Position");
        if (!_index.Position(position))
            problems.Add(where, "Position " + Quoted(position) + " names no row of Positions.json");
    }
}

void ContentRules::CheckPacks(ContentProblems& problems) const
{
    const auto& packs = _sources.InfoTable("storePacks");
    for (std::size_t row = 0; row < packs.RowCount(); ++row) {
        const auto where = packs.RowLabel(row);
        const auto& id = packs.Text(row, "Id");
        if (id.empty() || HasKeySeparator(id))
            problems.Add(where, "Id must be a non-empty text without : / #");
        if (packs.Integer(row, "PlayerCount") < 1)
            problems.Add(where, "PlayerCount must be at least 1");

        const auto& odds = packs.Text(row, "QualityOdds");
        const auto thresholds = SplitText(odds, ':');
        // 50:80:95:100 passes, and so do equal neighbours; 50:40:95:100 fails at 40, which is
        // below 50. Once oddsRead is false the && skips the parsing, so no later number can make
        // it true again, and the whole text gives a single line.
        bool oddsRead = thresholds.size() == ODDS_COUNT;
        int previous = 0;
        for (const auto& threshold : thresholds) {
            int value = 0;
            oddsRead = oddsRead && ParseWhole(threshold, value) && value >= previous;
            previous = value;
        }
        if (!oddsRead)
            problems.Add(where, "QualityOdds " + Quoted(odds) + " must be four non-decreasing whole numbers joined by \":\"");

        // A guarantee text without ":" means no guarantee.
        const auto& guarantee = packs.Text(row, "OverrideQuality");
        if (guarantee.find(':') != std::string::npos) {
            // gold:25 splits into gold and 25. The number of pieces is tested first, so pieces[1]
            // is read only when it exists, and the name is looked up only when the chance is
            // valid. "sp" is accepted without a row in PlayerQuality.
            const auto pieces = SplitText(guarantee, ':');
            int chance = 0;
            if (pieces.size() != 2 || !ParseWhole(pieces[1], chance) || chance > MAX_CHANCE)
                problems.Add(where,
                             "OverrideQuality " + Quoted(guarantee) + " must be quality:chance with a chance from 0 to 100");
            else if (pieces[0] != "sp" && !_index.Quality(pieces[0]))
                problems.Add(where, "OverrideQuality names no quality " + Quoted(pieces[0]) + " (nor \"sp\")");
        }
        // An empty text is refused here, unlike an empty OverrideQuality, because ParseWhole wants
        // at least one digit.
        int rating = 0;
        if (!ParseWhole(packs.Text(row, "OverrideRating"), rating))
            problems.Add(where,
                         "OverrideRating " + Quoted(packs.Text(row, "OverrideRating"))
                             + " must be a whole number (\"0\" for none)");
    }
}

void ContentRules::CheckFormations(ContentProblems& problems) const
{
    const auto& formations = _sources.InfoTable("formations");
    for (std::size_t row = 0; row < formations.RowCount(); ++row) {
        const auto where = formations.RowLabel(row);
        for (int slot = 0; slot < SQUAD_CARDS; ++slot) {
            const auto column = Column("Player", slot);
            const auto& text = formations.Text(row, column);
            SlotText slotText;
            // ParseSlotText signals a bad text by throwing. The catch turns that into a line and
            // moves on to the next slot, as slotText holds no position worth checking in that
            // case.
            try {
                slotText = ParseSlotText(text);
            } catch (const std::invalid_argument&) {
                problems.Add(where, column + " " + Quoted(text) + " must be a slot of the form x:y:code");
                continue;
            }
            // The goalkeeper rule is an else branch, so an unknown position in Player10 is
            // reported once and not twice.
            if (!_index.Position(slotText.Position))
                problems.Add(where, column + " position " + Quoted(slotText.Position) + " names no row of Positions.json");
            else if (slot == GOALKEEPER_SLOT && slotText.Position != "GK")
                problems.Add(where, "Player10 is the goalkeeper's slot and must be a GK slot, not " + Quoted(slotText.Position));
        }
        // The links are parsed only to see whether that throws; the result is not used.
        try {
            ParseLinks(formations.Text(row, "Lines"));
        } catch (const std::invalid_argument&) {
            problems.Add(where, "Lines " + Quoted(formations.Text(row, "Lines")) + " must be links a:b/c:d/... of slots 0 to 10");
        }
    }
}

// cardCount must not go beyond the Player columns that the table's schema has. The slots are
// checked even if the formation is unknown, so one row can give several lines.
void ContentRules::CheckSquads(const ContentTable& squads, int cardCount, ContentProblems& problems) const
{
    for (std::size_t row = 0; row < squads.RowCount(); ++row) {
        const auto& formation = squads.Text(row, "Formation");
        if (!_index.Formation(formation))
            problems.Add(squads.RowLabel(row), "Formation " + Quoted(formation) + " names no formation Name of formations.json");
        for (int slot = 0; slot < cardCount; ++slot)
            CheckCardKey(squads, row, Column("Player", slot), problems);
    }
}

void ContentRules::CheckChallenges(ContentProblems& problems) const
{
    const auto& challenges = _sources.InfoTable("Sbc");
    for (std::size_t row = 0; row < challenges.RowCount(); ++row)
        CheckRewards(challenges, row, "Rewards", problems);

    const auto& infos = _sources.InfoTable("SbcInfo");
    for (std::size_t row = 0; row < infos.RowCount(); ++row) {
        const auto where = infos.RowLabel(row);
        // The link goes by Id: a row of SbcInfo holds the requirements for the row of Sbc with the
        // same Id.
        if (!_index.Sbc(infos.Text(row, "Id")))
            problems.Add(where, "Id names no challenge of Sbc.json");
        const auto& formation = infos.Text(row, "Formation");
        if (!_index.Formation(formation))
            problems.Add(where, "Formation " + Quoted(formation) + " names no formation Name of formations.json");
        // These columns hold one target such as mi:3, so listForm is false.
        for (const char* column : { "PlayerNum", "Rating", "Chemistry", "DifferentLeague", "SameLeague", "DifferentNation",
                                    "SameNation", "DifferentClub", "SameClub" })
            CheckObjective(infos, row, column, false, problems);
        // In these columns each entry joins a number and an id, as in mi:3.gold/ma:2.silver, so
        // listForm is true.
        for (const char* column : { "PlayerQuality", "League", "Nation", "Club" })
            CheckObjective(infos, row, column, true, problems);

        const auto& preset = infos.Text(row, "PresetPlayers");
        if (!preset.empty())
            for (const auto& entry : SplitText(preset, '/')) {
                // Only the part before the first "." is read, so an entry starting with "4." gives
                // slot 4. Without a "." find returns npos and the whole entry has to be the
                // number. Slot 11 is refused, as the slots end at 10.
                int slot = 0;
                if (!ParseWhole(entry.substr(0, entry.find('.')), slot) || slot >= SQUAD_CARDS)
                    problems.Add(where, "PresetPlayers entry " + Quoted(entry) + " must start with a slot number 0 to 10");
            }
    }
}

void ContentRules::CheckAchievements(ContentProblems& problems) const
{
    const auto& achievements = _sources.InfoTable("Achievements");
    for (std::size_t row = 0; row < achievements.RowCount(); ++row)
        CheckRewards(achievements, row, "Reward", problems);
}

void ContentRules::CheckSaveRows(ContentProblems& problems) const
{
    for (const char* name : { "savedPlayers", "playerWishlist" }) {
        const auto& cards = _sources.SaveTable(name);
        for (std::size_t row = 0; row < cards.RowCount(); ++row) {
            // CardKey reads nothing but Id and ClassId, and both of these save tables have those
            // columns, so a saved row gets the same key as the card it stands for.
            const auto key = ContentIndex::CardKey(cards, row);
            if (!_index.Card(key))
                problems.Add(cards.RowLabel(row), "names no card " + Quoted(key) + " of players.json");
        }
    }
    const auto& packs = _sources.SaveTable("savedStorePacks");
    for (std::size_t row = 0; row < packs.RowCount(); ++row)
        if (!_index.Pack(packs.Text(row, "Id")))
            problems.Add(packs.RowLabel(row), "Id names no pack of storePacks.json");
    CheckSquads(_sources.SaveTable("savedSquads"), SQUAD_CARDS, problems);
    CheckSquads(_sources.SaveTable("savedDraft"), DRAFT_CARDS, problems);
}

void ContentRules::CheckCardKey(const ContentTable& table, std::size_t row, const std::string& column,
                                ContentProblems& problems) const
{
    // A card key contains a ":" even if both of its parts are empty, so an empty slot text matches
    // no card and is reported: every slot has to be filled.
    const auto& key = table.Text(row, column);
    if (!_index.Card(key))
        problems.Add(table.RowLabel(row), column + " " + Quoted(key) + " names no card Id:ClassId of players.json");
}

void ContentRules::CheckRewards(const ContentTable& table, std::size_t row, const std::string& column,
                                ContentProblems& problems) const
{
    const auto& rewards = table.Text(row, column);
    // The reward columns are optional, and an empty one means that there is no reward.
    if (rewards.empty())
        return;
    for (const auto& reward : SplitText(rewards, '/')) {
        // Reports the single reward and not the whole column, so in co#5/xx#1 only xx#1 is quoted.
        const auto bad = [&](const std::string& why) {
            problems.Add(table.RowLabel(row), column + " " + Quoted(reward) + " " + why);
        };
        // pa#12:3 gives kind pa and payload 12:3, which then splits into pack 12 and count 3.
        // Without a "#" the whole text becomes the kind and the payload stays empty, so a bare
        // "co" fails in ParseWhole.
        const auto hash = reward.find('#');
        const auto kind = reward.substr(0, hash);
        const auto payload = hash == std::string::npos ? std::string() : reward.substr(hash + 1);
        int number = 0;
        if (kind == "co") {
            if (!ParseWhole(payload, number))
                bad("must be co#N with N a whole number of coins");
        } else if (kind == "pa") {
            const auto pieces = SplitText(payload, ':');
            if (pieces.size() != 2 || !ParseWhole(pieces[1], number) || number < 1)
                bad("must be pa#pack:count with a count of at least 1");
            else if (!_index.Pack(pieces[0]))
                bad("names no pack of storePacks.json");
        } else if (kind == "pl") {
            // The payload is looked up unsplit, because its ":" belongs to the card key: pl#7:gold
            // asks for 7:gold.
            if (!_index.Card(payload))
                bad("names no card Id:ClassId of players.json");
        } else {
            bad("must be co#N, pa#pack:count or pl#Id:ClassId");
        }
    }
}

void ContentRules::CheckObjective(const ContentTable& table, std::size_t row, const std::string& column, bool listForm,
                                  ContentProblems& problems) const
{
    const auto& text = table.Text(row, column);
    if (text.empty())
        return;
    // A plain text is wrapped as a list of one entry so that both forms share the loop. A "/" in
    // it is not treated as a separator and makes ParseWhole fail.
    for (const auto& entry : listForm ? SplitText(text, '/') : std::vector<std::string> { text }) {
        // mi:3.gold gives qualifier mi and value 3.gold, then target 3 and id gold. In a plain
        // column mi:3 passes, while mi:3.5 is refused because "." is not a digit.
        const auto colon = entry.find(':');
        const auto qualifier = entry.substr(0, colon);
        const auto value = colon == std::string::npos ? std::string() : entry.substr(colon + 1);
        const auto dot = value.find('.');
        int target = 0;
        // In list form mi:3 would still parse as 3, since substr up to npos takes everything; the
        // last condition is what refuses an entry without an id.
        const bool read = (qualifier == "mi" || qualifier == "ma" || qualifier == "ex")
            && ParseWhole(listForm ? value.substr(0, dot) : value, target) && (!listForm || dot != std::string::npos);
        if (!read) {
            problems.Add(table.RowLabel(row),
                         column + " " + Quoted(entry) + " must be "
                             + (listForm ? "mi|ma|ex:N.id entries joined by \"/\"" : "mi|ma|ex:N"));
            // The lookup below cuts the id out after the dot, so it must not be reached by an
            // entry that has none.
            continue;
        }
        // PlayerQuality is a list column, so dot is a real position here.
        if (column == "PlayerQuality" && !_index.Quality(value.substr(dot + 1)))
            problems.Add(table.RowLabel(row), column + " " + Quoted(entry) + " names no quality of PlayerQuality.json");
    }
}

}
