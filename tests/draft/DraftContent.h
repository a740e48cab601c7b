#pragma once
#include "config/BuildConfig.h"
#include "services/SqlDatabase.h"
#include "support/TestContent.h"

#include <filesystem>
#include <string>
#include <vector>

namespace korvel {

// The draft's test content: five formations (one with a "CF"), for every position code ten
// footballers with a gold card worth -0.5 to 4 and two of them a second, special card worth
// 12; the packs the draft's rewards name; two prepared squads in each of the four opponent
// bands (their Overall set after the build); an achievement for the first draft won.
inline TestContent DraftTestContent()
{
    TestContent content;
    content.Quality("gold", 2).Quality("totw", 4);
    const char* codes[] = { "GK", "RB", "RWB", "CB", "LB", "LWB", "CDM", "CM", "CAM",
                            "RM", "LM", "RW",  "LW", "RF", "LF",  "CF",  "ST" };
    const char* clubs[] = { "1", "2", "3" };
    int id = 1;
    for (const char* code : codes)
        for (int i = 0; i < 10; ++i, ++id) {
            TestContent::CardRow card;
            card.Id = std::to_string(id);
            card.ClassId = "gold";
            card.Name = std::string(code) + " Player " + std::to_string(i + 1);
            card.Rating = 77 + i;
            card.Position = code;
            card.Nation = std::to_string(1 + i % 3);
            card.Club = clubs[i % 3];
            card.League = i % 3 == 2 ? "53" : "13";
            content.Card(card);
            content.Tables["players"].back()["Classworth"] = -0.5 + 0.5 * i;
            if (i >= 8) {
                card.ClassId = "totw";
                card.Rating = 88 + (i - 8);
                content.Card(card);
                content.Tables["players"].back()["Classworth"] = 12.0;
            }
        }
    for (const char* name : { "4-4-2", "4-4-2 B", "4-4-2 C", "4-4-2 D" })
        content.Formation(name);
    content.Formation("4-1-2-1-2");
    auto& diamond = content.Tables["formations"].back();
    diamond["Player0"] = "50:88:CF";
    diamond["Player2"] = "20:62:CAM";
    for (const char* pack : { "2", "3", "4", "5", "6", "7", "8", "9", "10", "20" }) {
        TestContent::PackRow row;
        row.Id = pack;
        content.Pack(row);
    }
    // Eleven gold cards by slot code of the 4-4-2: ST ST LM CM CM RM LB CB CB RB GK.
    std::vector<std::string> keys;
    for (const char* code : { "ST", "ST", "LM", "CM", "CM", "RM", "LB", "CB", "CB", "RB", "GK" }) {
        int index = 0;
        while (std::string(codes[index]) != code)
            ++index;
        keys.push_back(std::to_string(index * 10 + 1 + static_cast<int>(keys.size()) % 2) + ":gold");
    }
    for (const char* squad : { "Low One", "Low Two", "Mid One", "Mid Two", "High One", "High Two", "Top One", "Top Two" })
        content.Squad(squad, "4-4-2", keys);
    content.Tables["Achievements"].push_back({ { "Id", "draft1" },
                                               { "Img", 24 },
                                               { "Name", "First draft" },
                                               { "Description", "Win a draft" },
                                               { "Category", "WinDraftNum" },
                                               { "Value", 1 },
                                               { "Reward", "co#1000" } });
    return content;
}

// The prepared squads' Overall by name, on a built package: on both sides of every band edge.
inline void SetDraftBands(const std::filesystem::path& package)
{
    SqlDatabase info(package / "info23.db", config::DATABASE_KEY);
    const std::pair<const char*, int> overalls[] = { { "Low One", 150 }, { "Low Two", 180 },  { "Mid One", 181 },
                                                     { "Mid Two", 183 }, { "High One", 184 }, { "High Two", 185 },
                                                     { "Top One", 186 }, { "Top Two", 199 } };
    for (const auto& [name, overall] : overalls)
        info.Execute("UPDATE presavedsquads SET Overall = ? WHERE Name = ?", overall, std::string(name));
}

// The opponent band (1 to 4) of a prepared squad of this content.
inline int DraftBandOf(const std::string& squad)
{
    if (squad.starts_with("Low"))
        return 1;
    if (squad.starts_with("Mid"))
        return 2;
    if (squad.starts_with("High"))
        return 3;
    return squad.starts_with("Top") ? 4 : 0;
}

}
