#include "online/RoundResult.h"

#include "data/Player.h"

namespace korvel {

RoundResult RoundResult::Of(const Player* mine, const Player* theirs)
{
    // No card counts below every card; two missing cards are level.
    const int my = mine ? mine->Rating : -1;
    const int their = theirs ? theirs->Rating : -1;
    if (my > their)
        return { WON, 1, 0 };
    if (my < their)
        return { LOST, 0, 1 };
    return { TIED, 1, 1 };
}

}
