#pragma once
#include "ContentProblems.h"
#include "ContentSources.h"

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace korvel {

// The rules the footballers and their cards are generated from: the files of a source
// folder's generator/ (see content/README.md), read and checked against the folder's tables.
class GeneratorRules {
public:
    // names.json: how the footballers of one naming style are called.
    struct NameStyle {
        std::string Style;
        std::vector<std::string> First;
        // A surname is a start and an end joined ("Ash" + "ford"), now and then after a particle.
        std::vector<std::string> LastStart;
        std::vector<std::string> LastEnd;
        std::vector<std::string> Particles;
        double ParticleShare = 0.0;
    };

    // nations.json: the naming style of a nation, and how often it is drawn for a footballer
    // playing abroad.
    struct NationRule {
        std::string Nation;
        std::size_t Style = 0;
        int Weight = 1;
    };

    // leagues.json: the nation a league's footballers mostly come from and the strength of
    // its clubs, from Best (its first club in Clubs.json) down to Worst (its last).
    struct LeagueRule {
        std::string League;
        std::string Nation;
        double HomeShare = 0.0;
        int Best = 0;
        int Worst = 0;
    };

    // squad.json: one group of a club's squad. A club takes one of Shapes whole (the starting
    // eleven); or, with Count, draws that many positions from Pool; a club's rating offsets in
    // the group are drawn from Offset.
    struct RosterGroup {
        std::string Group;
        std::pair<int, int> Offset;
        std::vector<std::vector<std::string>> Shapes;
        std::vector<std::string> Pool;
        std::pair<int, int> Count;
    };

    // positions.json: the six attributes of a position as offsets from the rating (for
    // goalkeepers the six goalkeeping values), each varied by up to Spread.
    struct PositionProfile {
        std::string Position;
        std::array<int, 6> Attributes {};
        int Spread = 0;
    };

    enum class CardKind {
        Base, // every footballer's own card, by rating band
        Promo, // a second card for footballers picked by the rule, with a higher rating
        Legend, // footballers of their own (icons, heroes), one card each
        Stars, // only the cards stars.json gives
    };

    // cards.json: how the cards of one quality come about, and their worth.
    struct CardRule {
        std::string Quality;
        CardKind Kind = CardKind::Base;
        // Base: the band holds footballers rated below this (nothing: the top band).
        std::optional<int> BelowRating;
        // Promo: cards per size step; Legend: footballers per size step (Count, or PerLeague
        // for every league of leagues.json).
        int Count = 0;
        int PerLeague = 0;
        // Promo: the footballers' ratings picked from; Legend: the ratings drawn.
        std::pair<int, int> Ratings;
        std::pair<int, int> Boost;
        // Promo: the squad groups picked from (empty: every group); the best instead of a draw.
        std::vector<std::string> Groups;
        bool PickBest = false;
        // Legend: positions drawn, club and league (no league: the leagues of leagues.json).
        std::vector<std::string> Positions;
        std::string Club;
        std::string League;
        std::string FacePrefix = "f";
        bool IsNew = false;
        bool InPacks = true;
        // The quality's tier (SortQuality), which gives the Classworth band of its cards.
        int Tier = 0;
        // The Value of the rating times this.
        double ValueFactor = 1.0;
    };

    // worth.json, Classworth: the band of one tier. A card's rating within Ratings is placed
    // evenly from Lowest to Highest, a rating beyond them at the nearer end; so within a tier
    // a higher rating is never worth less, and bands kept apart rank every card of a rarer
    // tier above every card of a commoner one.
    struct WorthBand {
        int Tier = 0;
        std::pair<int, int> Ratings;
        double Lowest = 0.0;
        double Highest = 0.0;
    };

    // worth.json: the Classworth bands of the tiers; Value = Base * Growth^(Rating -
    // ValuePivot) times the quality's factor, rounded to a price.
    struct WorthRules {
        std::vector<WorthBand> Bands;
        double ValueBase = 100.0;
        double ValueGrowth = 1.1;
        int ValuePivot = 50;
    };

    // stars.json: a named footballer with a fixed id, placed in his club; his base card comes
    // by his rating, his further cards are listed.
    struct StarCard {
        std::string Quality;
        int Rating = 0;
    };
    struct StarRule {
        std::string Id;
        std::string Name;
        std::string Nation;
        std::string Club;
        std::string Position;
        int Rating = 0;
        std::vector<StarCard> Cards;
    };

    // squads.json: a prepared squad picked from the best cards of a club, a league or a
    // nation, in the given qualities (none given: the base qualities).
    struct SquadRule {
        std::string Where;
        std::string Id;
        std::string Name;
        std::string Formation;
        std::string Club;
        std::string League;
        std::string Nation;
        std::vector<std::string> Qualities;
    };

    // Legends of one rule per size step: their ids are numbered within a block of this size.
    static constexpr int MAX_LEGENDS = 9999;

    // Reads every rule file of the folder; every fault is added to problems.
    static GeneratorRules Read(const std::filesystem::path& folder, const ContentSources& sources, ContentProblems& problems);

    std::vector<NameStyle> Names;
    std::vector<NationRule> Nations;
    std::vector<LeagueRule> Leagues;
    std::vector<RosterGroup> Roster;
    std::vector<PositionProfile> Positions;
    std::vector<CardRule> Cards;
    WorthRules Worth;
    std::vector<StarRule> Stars;
    std::vector<SquadRule> Squads;

    const NationRule* Nation(const std::string& id) const;
    const PositionProfile* Position(const std::string& id) const;
    const CardRule* Card(const std::string& quality) const;
    const WorthBand* Band(int tier) const;
};

}
