#pragma once
#include "core/Subscription.h"
#include "engine/Node.h"
#include "ui/TransferGridAdapter.h"

#include <functional>
#include <string>

namespace korvel {

class Box;
class Button;
class GameManager;
class PlayerController;
class RichText;
struct Player;
struct PlayerControllerContext;

// One entry of a transfer list: a small card with its count badge over a price plate, framed
// green to buy or red to sell. The whole entry is its button; a tap hands the entry to the
// screen. A price the balance does not reach is dimmed (the screen says why on a tap).
class TransferButtonController : public Node {
public:
    static constexpr Vec2 SIZE { 240.0f, 420.0f };
    static constexpr float DISABLED_OPACITY = 0.5f;

    TransferButtonController(std::string name, PlayerControllerContext& cards, const GameManager& game);

    // Draws the card and its price: Value to buy, the spare copies' worth to sell.
    void SetTransferButton(Player& player, const std::string& action);
    void SetAction(std::function<void(TransferButtonController&)> action);
    void RemoveAction();

    Player* GetPlayer() const { return _player; }

private:
    const GameManager& _game;
    Player* _player = nullptr;
    Button& _button;
    Box& _border;
    PlayerController& _card;
    Box& _price;
    RichText& _buttonText;
    SubscriptionSet _actions;
};

// The buy and sell lists' grid.
using TransferGrid = TransferGridAdapter<TransferButtonController>;

}
