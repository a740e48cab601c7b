/*
 * Turns the database's records into the lists the collection screens show, and a chosen record
 * into the group of its cards. Groups has the database recount a category before listing it, while
 * ClubsOfLeague and OpenGroup read the records as they stand, without a recount. The lists hold
 * addresses of the database's records, not copies, so they are valid only while those records stay
 * in place.
 */
#include "club/Collection.h"
#include "data/DatabaseManager.h"

#include <algorithm>

namespace korvel {

namespace {
template <typename Record>
std::vector<const BaseClass*> WithCards(const std::vector<Record>& records)
{
    std::vector<const BaseClass*> listed;
    for (const Record& record : records)
        if (record.AllPlayerNum > 0)
            listed.push_back(&record);
    return listed;
}

template <typename Record>
const Record* FirstWithId(const std::vector<Record>& records, const std::string& id)
{
    for (const Record& record : records)
        if (record.Id == id)
            return &record;
    return nullptr;
}
}

Collection::Collection(DatabaseManager& database) : _database(database) { }

// Each branch recounts before it lists, because WithCards drops records whose AllPlayerNum is zero
// and would otherwise judge by old counts.
std::optional<std::vector<const BaseClass*>> Collection::Groups(const std::string& category)
{
    if (category == CARDS) {
        _database.SetPlayerQualitiesNumbers();
        return WithCards(_database.AllQualities());
    }
    if (category == NATIONS) {
        _database.SetPlayerNationsNumbers();
        return WithCards(_database.Nations());
    }
    if (category == CLUBS) {
        _database.SetPlayerClubsNumbers();
        return WithCards(_database.Clubs());
    }
    return std::nullopt;
}

std::vector<const BaseClass*> Collection::ClubsOfLeague(const std::string& leagueId) const
{
    std::vector<const BaseClass*> listed;
    for (const Club& club : _database.Clubs())
        if (club.AllPlayerNum > 0 && club.LeagueId == leagueId)
            listed.push_back(&club);
    return listed;
}

std::optional<CollectionGroup> Collection::OpenGroup(const std::string& category, const std::string& id) const
{
    if (category == CARDS) {
        const auto* quality = FirstWithId(_database.AllQualities(), id);
        return quality ? std::optional(Group(*quality)) : std::nullopt;
    }
    if (category == NATIONS) {
        const auto* nation = FirstWithId(_database.Nations(), id);
        return nation ? std::optional(Group(*nation)) : std::nullopt;
    }
    if (category == CLUBS) {
        const auto* club = FirstWithId(_database.Clubs(), id);
        return club ? std::optional(Group(*club)) : std::nullopt;
    }
    return std::nullopt;
}

float Collection::GaugeFill(const BaseClass& record)
{
    // 12 saved of 40 gives 0.3; a record without cards gives 0 instead of dividing by zero.
    return record.AllPlayerNum > 0 ? static_cast<float>(record.SavedPlayerNum) / static_cast<float>(record.AllPlayerNum) : 0.0f;
}

// The member pointer says which text field of a card must equal the record's Id, so one scan of
// all cards serves qualities, nations and clubs.
CollectionGroup Collection::Members(const BaseClass& record, std::string Player::*field) const
{
    std::vector<Player*> cards;
    for (Player& card : _database.AllPlayers())
        if (card.*field == record.Id)
            cards.push_back(&card);
    return CollectionGroup(record.Name, std::move(cards));
}

CollectionGroup Collection::Group(const PlayerQuality& quality) const
{
    return Members(quality, &Player::ClassId);
}
CollectionGroup Collection::Group(const Nation& nation) const
{
    return Members(nation, &Player::Nation);
}
CollectionGroup Collection::Group(const Club& club) const
{
    return Members(club, &Player::Club);
}

std::vector<Player*> Collection::NewPlayers() const
{
    // The list of pointers is copied, so the sort leaves the database's own order alone.
    std::vector<Player*> cards = _database.NewPlayers();
    std::stable_sort(cards.begin(), cards.end(), [](const Player* a, const Player* b) { return a->Rating > b->Rating; });
    return cards;
}

}
