#pragma once
#include "data/Player.h"
#include "data/PlayerQuality.h"
#include "services/SqlDatabase.h"

#include <vector>

namespace korvel {

// Reads the catalogue: every quality table of the cards' database as one union, in which rows
// identical in every column come out once, in the order the database's union gives them (the
// day's selections draw in that order). Throws SqlError naming a quality table that is missing.
class CatalogueReader {
public:
    static std::vector<Player> Read(const SqlDatabase& players, const std::vector<PlayerQuality>& qualities);
};

}
