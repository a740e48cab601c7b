#pragma once
#include "art/CardArt.h"

#include <filesystem>
#include <string>
#include <vector>

namespace korvel {

// The parts of a content source folder that the art is drawn from (the JSON tables of the
// content format). A table that is absent reads as empty.
class ArtSources {
public:
    struct Named {
        std::string Id;
        std::string Name;
    };
    struct Club {
        std::string Id;
        std::string Name;
        std::string LeagueId;
    };
    struct Pack {
        std::string Id;
        std::string Name;
        std::string PackImg;
        int PlayerCount = 0;
        std::string OverrideQuality;
        int Cost = 0;
        std::string QualityOdds;
        std::string IsPromo;
    };
    struct Formation {
        std::string Id;
        std::string Name;
        std::vector<std::string> Slots;
        std::string Lines;
    };
    struct Achievement {
        std::string Id;
        int Img = 0;
        std::string Name;
        std::string Category;
        int Value = 0;
    };
    struct Challenge {
        std::string Id;
        std::string Image;
        std::string Name;
    };

    // Reads the folder. Throws std::runtime_error naming the file when a table is not an
    // array of objects or a value has the wrong type.
    static ArtSources Read(const std::filesystem::path& folder);

    bool HasQualities = false;
    std::vector<CardArt> Qualities;
    std::vector<Named> Nations;
    std::vector<Named> Leagues;
    std::vector<Club> Clubs;
    std::vector<Named> Positions;
    std::vector<Pack> Packs;
    std::vector<Formation> Formations;
    std::vector<Achievement> Achievements;
    std::vector<Challenge> Challenges;
};

}
