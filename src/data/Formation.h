#pragma once
#include "data/BaseClass.h"

#include <array>

namespace korvel {

// A formation: eleven slot texts "x:y:code" (slot 10 is the goalkeeper, 0 to 6 are
// searched for attackers, 7 to 9 for defenders) and its links "a:b/c:d/...". Squads refer to
// it by Name; its picture is "Formations/" + Id.
struct Formation : BaseClass {
    static constexpr int SLOT_COUNT = 11;

    std::array<std::string, SLOT_COUNT> Player;
    std::string Lines;

    const std::array<std::string, SLOT_COUNT>& getPlayers() const { return Player; }

    static const RowMapping<Formation>& Mapping();
};

}
