#pragma once
#include "data/StorePack.h"

#include <optional>
#include <string>

namespace korvel {

// One entry of a pack store list, as its StorePackButton shows it.
struct StorePackEntry {
    StorePack* Pack = nullptr;
    // Made for the owned list: a tap opens the pack instead of offering it for sale.
    bool MyPack = false;
    // The count badge's text; empty when the badge is hidden.
    std::optional<std::string> CountText;
    // The price tag's text; empty when the tag is hidden.
    std::optional<std::string> CostText;
};

}
