#pragma once
#include "engine/Node.h"

#include <string>

namespace korvel {

class Image;
class PackController;
class PlayerController;
class RichText;
struct PlayerControllerContext;

// One reward shown as what it gives: coins, a pack (drawn as every pack screen draws it, with
// its filter's flag, logo or badge) or a card, with its count ("x50,000", "x1"). Used by the daily gifts, the daily match buttons
// and the reward panel.
class RewardObjectController : public Node {
public:
    RewardObjectController(std::string name, PlayerControllerContext& cards);

    // Shows a reward string ("co#50000", "pa#20:1", "pl#8:gold"); one of another kind shows
    // nothing.
    void SetReward(const std::string& reward);
    // Hides the three pictures and empties the count.
    void RewardHidden();

    Image& CoinImage() { return _coinImage; }
    PackController& Pack() { return _pack; }
    PlayerController& Card() { return _card; }
    RichText& CountText() { return _countText; }

private:
    PlayerControllerContext& _cards;
    Image& _coinImage;
    PackController& _pack;
    PlayerController& _card;
    RichText& _countText;
};

}
