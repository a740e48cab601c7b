#pragma once
#include "art/ArtSources.h"

#include <filesystem>
#include <set>
#include <string>
#include <vector>

namespace korvel {

class ArtCanvas;

// Writes the package's generated art and sounds for a content: images/<Kind>/<Id>.png for
// every key the game looks up, Cards/ when the content has qualities, and sounds/.
class AssetGenerator {
public:
    // The game's position codes; their badges exist whatever the content lists.
    static const std::vector<std::string>& StandardPositions();

    AssetGenerator(ArtSources sources, std::filesystem::path out);

    // Writes everything, then removes images of an earlier run that this content no longer
    // names. Throws std::invalid_argument naming the row when content cannot be drawn (an id
    // that is no plain file name, a bad colour or slot), std::runtime_error on I/O.
    void WriteAll();

    // The image keys written ("Nations/13", "UI/coin"...) in writing order; card backgrounds
    // appear as "Cards/goldFull".
    const std::vector<std::string>& WrittenKeys() const { return _written; }

private:
    void WriteCards();
    void WriteNations();
    void WriteClubs();
    void WriteLeagues();
    void WritePositions();
    void WritePacks();
    void WriteFormations();
    void WriteChallenges();
    void WriteAchievements();
    void WriteInterface();
    void WriteSounds();
    void RemoveStaleImages() const;

    // Checks that the id can name a file; false when this key was already written (the first
    // row of an id wins, as in the game's lookups).
    bool Claim(const std::string& kind, const std::string& id, const std::string& table);
    void Save(const ArtCanvas& canvas, const std::string& kind, const std::string& id) const;

    ArtSources _sources;
    std::filesystem::path _out;
    std::vector<std::string> _written;
    std::set<std::string> _claimed;
};

}
