#pragma once
#include <string>

namespace korvel {

// One reward string as a reward widget (RewardObjectController) shows it: a coin amount, a
// pack or a card, with its count label.
struct RewardItem {
    enum class Kind { None, Coins, Pack, Card };

    Kind What = Kind::None;
    // "x50,000", "x2", "x1"; empty for a reward of another kind.
    std::string CountText;
    // The store pack to show (Pack) or the card key Id:ClassId (Card).
    std::string PackId;
    std::string CardKey;

    static RewardItem Parse(const std::string& reward);
};

}
