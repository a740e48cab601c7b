/*
 * Lays out one entry of a transfer list and redraws it for whichever card it is given.
 * SetTransferButton supplies the card and the direction of the trade, and SetAction a tap handler,
 * which receives the entry and can ask it for the card.
 */
#include "club/TransferButtonController.h"

#include "club/TransferPrices.h"
#include "data/Player.h"
#include "economy/GameManager.h"
#include "ui/PlayerController.h"
#include "ui/ScreenParts.h"
#include "ui/UIManager.h"
#include "ui/UiLook.h"

namespace korvel {

namespace {
constexpr float INSET = 12.0f;
constexpr float CARD_HEIGHT = 302.0f;
// This puts the plate at 12 + 302 + 8 = 322 and, in an entry 420 high, leaves it 420 - 322 - 12 =
// 86.
constexpr float PRICE_TOP = INSET + CARD_HEIGHT + 8.0f;

BoxLook BorderLook(const Color& colour)
{
    return BoxLook { UiLook::SURFACE, colour, 5.0f, 24.0f };
}
}

TransferButtonController::TransferButtonController(std::string name, PlayerControllerContext& cards, const GameManager& game)
    : Node(std::move(name)),
      _game(game),
      _button(Add<Button>("_button")),
      _border(_button.Add<Box>("border", BorderLook(UIManager::GreenColor))),
      _card(_button.Add<PlayerController>("card", cards, PlayerController::CardLayout::Small)),
      _price(AddBox(_button, "price", { INSET, PRICE_TOP, SIZE.X - 2 * INSET, SIZE.Y - PRICE_TOP - INSET },
                    BoxLook { UiLook::BACKGROUND, UiLook::OUTLINE, 3.0f, 18.0f })),
      _buttonText(AddHeading(_price, "_buttonText", "", { 6, 0, SIZE.X - 2 * INSET - 12.0f, SIZE.Y - PRICE_TOP - INSET }, 58.0f))
{
    _button.Stretch();
    _border.Stretch();
    _card.SetRect({ INSET, INSET, SIZE.X - 2 * INSET, CARD_HEIGHT });
    // Taps go through the card to the entry.
    _card.SetTakesTouches(false);
    _buttonText.SetTint(UiLook::GOLD);
}

void TransferButtonController::SetTransferButton(Player& player, const std::string& action)
{
    _player = &player;
    _card.SetPlayer(player, true);
    // Any action other than BUY is drawn as a sale.
    const bool buying = action == TransferPrices::BUY;
    _border.SetLook(BorderLook(buying ? UIManager::GreenColor : UIManager::RedColor));
    // A card worth 1005 with three copies shows 1005 to buy and 201 to sell, a tenth of its value
    // for each of the two spares.
    const int amount = buying ? player.Value : TransferPrices::SpareCopiesPrice(player);
    _buttonText.SetText(TransferPrices::EntryPriceText(amount));
    _price.SetOpacity(buying && !_game.HasEnoughCoins(player.Value) ? DISABLED_OPACITY : 1.0f);
}

// Adds to the handlers already there, so an entry used again needs RemoveAction first, or one tap
// runs both.
void TransferButtonController::SetAction(std::function<void(TransferButtonController&)> action)
{
    _actions += _button.Clicked.Subscribe([this, action = std::move(action)] { action(*this); });
}

void TransferButtonController::RemoveAction()
{
    _actions.Clear();
}

}
