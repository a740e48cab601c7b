#pragma once
#include "services/FileStorage.h"
#include "services/SqlDatabase.h"

#include <cstdint>
#include <string>
#include <vector>

namespace korvel {

// What keeps an open content pair from serving the game, empty when nothing does: both pass
// the library's structure check (every page read and authenticated), info23.db holds every
// catalogue table, players23.db holds a table for every quality the catalogue lists, and those
// tables read as one union, as the loader reads them.
std::string ContentPairProblem(const SqlDatabase& players, const SqlDatabase& info);

// Puts a downloaded content pair (players23.db and info23.db) in place of the working copies
// in the persistent folder, both or neither: only once copies written beside them have opened
// with the key and shown no ContentPairProblem. Otherwise the working copies stay, false is
// returned and `why` says what was wrong.
bool ReplaceContentPair(FileStorage& persistent, const std::vector<std::uint8_t>& players, const std::vector<std::uint8_t>& info,
                        std::string& why);

}
