/*
 * Builds a small set of content tables in memory and turns them into a real package through the
 * content builder. The constructor creates the tables and fills the ones that other rows refer to;
 * the chained helpers then append one row each, with defaults for whatever a test does not care
 * about. The helpers do not check that an id, formation or card they are given exists: a bad
 * reference shows up only in Build, where the builder refuses it. They can therefore be called in
 * whatever order suits the test, as long as Build comes last.
 */
#pragma once
#include <nlohmann/json.hpp>

#include "support/FixtureContent.h"

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace korvel {

// Content sources made in code for one test: every table present, a few nations, leagues,
// clubs and positions, and helpers that add cards, packs, formations and squads.
class TestContent {
public:
    using json = nlohmann::json;

    TestContent()
    {
        // A table that a test never fills is still present as an empty array, since the builder
        // refuses content with a source missing.
        for (const char* table : { "PlayerQuality", "storePacks", "Nations", "Leagues", "Clubs", "Positions", "formations",
                                   "presavedsquads", "Achievements", "Sbc", "SbcInfo", "players" })
            Tables[table] = json::array();
        for (const char* nation : { "1", "2", "3" })
            Tables["Nations"].push_back({ { "Id", nation }, { "Name", std::string("Nation ") + nation } });
        for (const char* league : { "13", "53", "31", "19", "16" })
            Tables["Leagues"].push_back({ { "Id", league }, { "Name", std::string("League ") + league } });
        // Clubs 1 and 2 share league 13 and club 3 is in 53, so two cards can share a league
        // without sharing a club.
        for (const auto& [club, league] : std::map<std::string, std::string> { { "1", "13" }, { "2", "13" }, { "3", "53" } })
            Tables["Clubs"].push_back({ { "Id", club }, { "Name", "Club " + club }, { "LeagueId", league } });
        for (const char* position :
             { "GK", "RB", "RWB", "CB", "LB", "LWB", "CDM", "CM", "CAM", "RM", "LM", "RW", "LW", "RF", "LF", "CF", "ST" })
            Tables["Positions"].push_back({ { "Id", position }, { "Name", position } });
    }

    // The id doubles as the name. Identifier is left out, and the builder fills it in with
    // "Cards".
    TestContent& Quality(const std::string& id, int tier, int hero = 0, int universal = 0)
    {
        Tables["PlayerQuality"].push_back({ { "Id", id },
                                            { "Name", id },
                                            { "SortQuality", tier },
                                            { "TextColor", "#FFFFFF" },
                                            { "LinesColor", "#FFFFFF" },
                                            { "UniversalLink", universal },
                                            { "BrixHero", hero },
                                            { "ParticleVersion", "0" },
                                            { "HasFaderImg", 0 } });
        return *this;
    }

    // Only Id and ClassId have to be set. Club "1" and League "13" agree with the Clubs table by
    // default, but nothing derives one from the other, so a test that changes Club sets League as
    // well.
    struct CardRow {
        std::string Id;
        std::string ClassId;
        std::string Name;
        int Rating = 75;
        std::string Position = "ST";
        std::string Nation = "1";
        std::string Club = "1";
        std::string League = "13";
        std::string InPacks = "1";
        std::string IsNew = "0";
        int Value = 1000;
    };

    // An empty Name becomes "Player " plus the Id, so card "7" is "Player 7". Classworth is a real
    // column, so rating 75 is written as the floating-point number 75.0.
    TestContent& Card(const CardRow& card)
    {
        Tables["players"].push_back({ { "Id", card.Id },
                                      { "ClassId", card.ClassId },
                                      { "Name", card.Name.empty() ? "Player " + card.Id : card.Name },
                                      { "Rating", card.Rating },
                                      { "Position", card.Position },
                                      { "Pace", "70" },
                                      { "Shoot", "70" },
                                      { "Passing", "70" },
                                      { "Dribbling", "70" },
                                      { "Defending", "70" },
                                      { "Physical", "70" },
                                      { "Nation", card.Nation },
                                      { "Club", card.Club },
                                      { "Face", card.Id + ".png" },
                                      { "League", card.League },
                                      { "Classworth", static_cast<double>(card.Rating) },
                                      { "InPacks", card.InPacks },
                                      { "IsNew", card.IsNew },
                                      { "Value", card.Value } });
        return *this;
    }

    // The default QualityOdds already has the shape the builder demands, four whole numbers that
    // never decrease.
    struct PackRow {
        std::string Id;
        int PlayerCount = 3;
        std::string OverrideQuality = "0";
        std::string OverrideRating = "0";
        int Cost = 1000;
        std::string QualityOdds = "0:0:0:0";
        std::string AllNation;
        std::string AllPosition;
        std::string AllLeague;
        std::string IsPromo = "0";
        int DailyCount = 0;
    };

    TestContent& Pack(const PackRow& pack)
    {
        Tables["storePacks"].push_back({ { "Id", pack.Id },
                                         { "Name", "Pack " + pack.Id },
                                         { "Description", "" },
                                         { "PackImg", pack.Id },
                                         { "PlayerCount", pack.PlayerCount },
                                         { "OverrideQuality", pack.OverrideQuality },
                                         { "OverrideRating", pack.OverrideRating },
                                         { "Cost", pack.Cost },
                                         { "QualityOdds", pack.QualityOdds },
                                         { "AllNation", pack.AllNation },
                                         { "AllPosition", pack.AllPosition },
                                         { "AllLeague", pack.AllLeague },
                                         { "TextPos", "" },
                                         { "TextColor", "" },
                                         { "IsPromo", pack.IsPromo },
                                         { "DailyCount", pack.DailyCount } });
        return *this;
    }

    // A 4-4-2 with the goalkeeper in slot 10, attackers first and defenders in 7 to 9.
    TestContent& Formation(const std::string& name)
    {
        // The index in this array is the slot number and each text is x:y:code, so slot 6 is
        // "10:35:LB", at x 10 and y 35. Slots 0 and 1 are the strikers, 2 to 5 the midfield, 6 to
        // 9 the back line. The builder refuses a slot 10 that is not GK.
        const char* slots[] = { "30:85:ST", "70:85:ST", "10:60:LM", "40:60:CM", "60:60:CM", "90:60:RM",
                                "10:35:LB", "37:30:CB", "63:30:CB", "90:35:RB", "50:8:GK" };
        // Lines lists pairs of linked slots: "0:3" ties the striker in slot 0 to the midfielder in
        // slot 3. Reordering the slots above means renumbering these pairs.
        json row = { { "Id", name },
                     { "Name", name },
                     { "Lines", "0:1/0:3/1:4/2:3/3:4/4:5/2:6/3:7/4:8/5:9/6:7/7:8/8:9/7:10/8:10" } };
        for (int i = 0; i < 11; ++i)
            row["Player" + std::to_string(i)] = slots[i];
        Tables["formations"].push_back(row);
        return *this;
    }

    // Card keys are "Id:ClassId", in slot order, and `formation` is a formation's Name. A list
    // shorter than eleven throws from at(); further keys are ignored. Overall is left out because
    // the builder computes it and refuses a row that gives it.
    TestContent& Squad(const std::string& name, const std::string& formation, const std::vector<std::string>& cardKeys)
    {
        json row = { { "Id", name }, { "Name", name }, { "Formation", formation } };
        for (std::size_t i = 0; i < 11; ++i)
            row["Player" + std::to_string(i)] = cardKeys.at(i);
        Tables["presavedsquads"].push_back(row);
        return *this;
    }

    // Builds the sources with the real content builder and puts the package folder under
    // `folder`, so that it lives as long as the test's folder; returns it.
    std::filesystem::path Build(const std::filesystem::path& folder) const
    {
        FixtureContent fixture(Tables);
        const auto package = folder / "package";
        // The copy is recursive because the package has subfolders such as Cards. Existing files
        // are not overwritten, so a second Build into the same folder throws.
        std::filesystem::copy(fixture.Build(), package, std::filesystem::copy_options::recursive);
        return package;
    }

    // Open to direct edits for rows the helpers cannot express; a change made after Build does not
    // reach the package already copied.
    std::map<std::string, json> Tables;
};

}
