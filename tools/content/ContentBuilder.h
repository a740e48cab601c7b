#pragma once
#include "packs/PackOdds.h"

#include <filesystem>

namespace korvel {

// Turns a content source folder into the packaged content: players23.db, info23.db and
// saved23.db, encrypted with the build key, and the card backgrounds in Cards/. info23.db
// also gets the pack odds measured over oddsPacks packs of every kind (none when 0). Content that
// fails the checks is refused with ContentRefused and nothing in the output folder changes;
// other failures (files, databases) throw their own errors, with the same guarantee.
class ContentBuilder {
public:
    // playerScale is handed to the source reader as the factor for generated players.
    ContentBuilder(std::filesystem::path sourcesDir, std::filesystem::path outDir, int playerScale = 1,
                   int oddsPacks = PackOdds::SIMULATED_PACKS);

    void Build() const;

private:
    std::filesystem::path _sourcesDir;
    std::filesystem::path _outDir;
    int _playerScale;
    int _oddsPacks;
};

}
