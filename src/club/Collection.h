#pragma once
#include "club/CollectionGroup.h"
#include "data/BaseClass.h"
#include "data/Club.h"
#include "data/Nation.h"
#include "data/PlayerQuality.h"

#include <optional>
#include <string>
#include <vector>

namespace korvel {

class DatabaseManager;

// The club collection: every card of the content grouped by quality, nation or club, with
// how many cards of each group the player owns. The collection views show what this builds.
class Collection {
public:
    static constexpr const char* CARDS = "Cards";
    static constexpr const char* NATIONS = "Nations";
    static constexpr const char* CLUBS = "Clubs";

    explicit Collection(DatabaseManager& database);

    // Opening a category ("Cards", "Nations" or "Clubs"): recomputes its group counts and
    // returns its groups that have cards, in catalogue order. Nothing for another category,
    // which leaves the previous list.
    std::optional<std::vector<const BaseClass*>> Groups(const std::string& category);
    // After a league is picked in the league filter: the clubs of that league that have cards.
    std::vector<const BaseClass*> ClubsOfLeague(const std::string& leagueId) const;
    // A click on a group of the category: the group of the first record with that Id in the
    // full catalogue of its kind; nothing when there is none.
    std::optional<CollectionGroup> OpenGroup(const std::string& category, const std::string& id) const;

    // A group entry's gauge: SavedPlayerNum / AllPlayerNum, from 0 to 1.
    static float GaugeFill(const BaseClass& record);
    // A group entry's image scale: quality card backgrounds are drawn a little larger.
    static float ImageScale(const BaseClass& record) { return record.Identifier == CARDS ? 1.1f : 1.0f; }

    // Opening a group: its cards and counts over the whole card catalogue.
    CollectionGroup Group(const PlayerQuality& quality) const;
    CollectionGroup Group(const Nation& nation) const;
    CollectionGroup Group(const Club& club) const;

    // The cards marked new in the content, by Rating from highest to lowest, ties in content
    // order (NewPlayersView takes this once, when the interface starts).
    std::vector<Player*> NewPlayers() const;

private:
    CollectionGroup Members(const BaseClass& record, std::string Player::*field) const;

    DatabaseManager& _database;
};

}
