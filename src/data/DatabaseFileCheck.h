#pragma once
#include "services/FileStorage.h"

#include <cstdint>
#include <string>
#include <vector>

namespace korvel {

// Puts a downloaded content database ("players23.db" or "info23.db") in place of the working
// copy in the persistent folder, but only once a copy written beside it has opened with the
// key, passed the library's structure check and holds every table the game reads:
// players23.db at least one table; info23.db its catalogue tables, and a table in the
// working players23.db for every quality it lists. Otherwise the working copy stays, false
// is returned and `why` says what was wrong.
bool ReplaceDatabaseFile(FileStorage& persistent, const std::string& name, const std::vector<std::uint8_t>& bytes,
                         std::string& why);

}
