#pragma once
#include "data/BaseClass.h"
#include "data/Player.h"

#include <string>
#include <vector>

namespace korvel {

// The Ids of catalogue records, in their order, for comparing a listing with a table.
inline std::vector<std::string> RecordIds(const std::vector<const BaseClass*>& records)
{
    std::vector<std::string> ids;
    for (const auto* record : records)
        ids.push_back(record->Id);
    return ids;
}

// The save keys (Id:ClassId) of cards, in their order.
inline std::vector<std::string> CardKeys(const std::vector<Player*>& cards)
{
    std::vector<std::string> keys;
    for (const Player* card : cards)
        keys.push_back(card->GetSaveId());
    return keys;
}

}
