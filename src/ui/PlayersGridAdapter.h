#pragma once
#include "ui/GridAdapter.h"
#include "ui/PlayerController.h"

#include <functional>

namespace korvel {

struct Player;
struct PlayerControllerContext;

// A grid of small cards: the collection, the new players, the player selection.
class PlayersGridAdapter final : public GridAdapter<Player*, PlayerController> {
public:
    enum class GridVersion {
        // Every card as drawn, with its count badge when ShowCount is on.
        Standard,
        // The album: cards not owned are half transparent and cannot be tapped.
        Collection,
    };

    PlayersGridAdapter(RecyclingGrid& grid, PlayerControllerContext& context);
    ~PlayersGridAdapter() override;

    GridVersion Version = GridVersion::Standard;
    bool ShowCount = false;
    // Called with the card's player when a card is tapped.
    std::function<void(Player&)> OnPlayerClickAction;

protected:
    void Show(PlayerController& card, Player*& player) override;
    void Clear(PlayerController& card) override;
};

}
