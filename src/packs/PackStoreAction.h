#pragma once
#include "data/StorePack.h"

#include <string>

namespace korvel {

// What the pack store does after a tap on one of its entries.
struct PackStoreAction {
    enum class Kind {
        Warn, // show the warning panel with Warning; nothing changes
        OpenBuyPanel, // show PackBuyPanel with Pack
        ShowRewardedAd, // load a rewarded advertisement and show it, else warn AD_NOT_READY
        OpenPack, // show PackOpeningView with Pack, remembering the store
    };

    Kind What = Kind::Warn;
    std::string Warning;
    StorePack* Pack = nullptr;
};

}
