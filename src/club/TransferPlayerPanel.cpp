/*
 * Shows one card with its price and carries out the trade when the action button is tapped. Show
 * records the card and the action, WhenShown fills in the texts from them, and Trade uses the same
 * two values to choose between buying and selling. The panel hides itself before it opens the
 * warning or fires Traded, so neither happens beneath it.
 */
#include "club/TransferPlayerPanel.h"

#include "club/TransferBuyList.h"
#include "club/TransferPrices.h"
#include "data/Player.h"
#include "ui/PlayerController.h"
#include "ui/PlayerControllerContext.h"
#include "ui/ScreenParts.h"
#include "ui/UIManager.h"
#include "ui/UiLook.h"
#include "ui/WarningPanel.h"

namespace korvel {

namespace {
constexpr Vec2 SIZE { 900.0f, 1300.0f };

// Runs while _titleText is initialised, the first of the panel's node members, so the pop-up is
// made before the card and the texts are added to it.
RichText& Build(Node& panel)
{
    MakePopUp(panel, SIZE);
    AddCloseButton(panel);
    return AddPanelTitle(panel, "");
}

PlayerController& AddCard(Node& panel, PlayerControllerContext& cards)
{
    auto& card = panel.Add<PlayerController>("_playerController", cards, PlayerController::CardLayout::Full);
    card.SetRect({ 170, 160, 560, 784 });
    card.SetTakesTouches(false);
    return card;
}

Button& AddActionButton(Node& panel)
{
    return AddBoxButton(panel, "_actionButton", { 150, 1110, 600, 150 }, UiLook::GOLD_BOX);
}

// One copy or several.
std::string Copies(int count)
{
    return std::to_string(count) + (count == 1 ? " copy" : " copies");
}
}

TransferPlayerPanel::TransferPlayerPanel(std::string name, UIManager& ui, PlayerControllerContext& cards,
                                         const AchievementsManager& achievements)
    : Panel(std::move(name), ui, Setup { PopUpAnimation() }),
      _market(cards.Database, cards.Game, achievements),
      _titleText(Build(*this)),
      _card(AddCard(*this, cards)),
      _descriptionText(AddText(*this, "_descriptionText", "", { 60, 970, 780, 110 }, 42.0f, TextAlign::Centre)),
      _actionButton(AddActionButton(*this)),
      _actionIcon(AddPicture(_actionButton, "icon", "UI/buy", { 40, 35, 80, 80 })),
      _actionText(AddHeading(_actionButton, "_actionText", "", { 130, 15, 440, 120 }, 90.0f))
{
    _descriptionText.SetTint(UiLook::TEXT_MUTED);
    _actionIcon.SetTint(UiLook::SURFACE);
    _actionText.SetTint(UiLook::SURFACE);
}

void TransferPlayerPanel::Show(TransferButtonController& entry, TransferGrid& grid)
{
    // The entry is a recycled cell of the grid: keep its card, not the cell.
    _player = entry.GetPlayer();
    // Card and action must both be set before Panel::Show, since WhenShown fills the panel from
    // them.
    _action = grid.TransferAction;
    Panel::Show();
}

void TransferPlayerPanel::WhenShown()
{
    // The panel must hold both buttons under these names, as the result is used straight away.
    for (const char* name : { "_backgroundButton", "_closeButton" })
        Bindings() += FindAs<Button>(name)->Clicked.Subscribe([this] { _ui.HidePanel(*this); });
    // With no card there is nothing to trade, so the action button stays unbound and the panel can
    // only be closed.
    if (!_player)
        return;
    _card.SetPlayer(*_player, false);
    _card.SetPlayerCount("1");
    const bool buying = _action == TransferPrices::BUY;
    _titleText.SetText(buying ? "BUY" : "SELL");
    _actionIcon.SetKey(buying ? "UI/buy" : "UI/sell");
    // The price is for a single copy, unlike a sell entry's, which covers all the spares: a card
    // worth 1005 with three copies comes to 201 there and 100 here.
    _actionText.SetText(TransferPrices::AmountText(buying ? _player->Value : TransferPrices::SellPrice(*_player)));
    _descriptionText.SetText(
        buying ? (_player->SavedCount == 0 ? "Not in your club yet" : "In your club: " + Copies(_player->SavedCount))
               : "Sell one of your " + Copies(_player->SavedCount) + ", the others stay");
    Bindings() += _actionButton.Clicked.Subscribe([this] { Trade(); });
}

void TransferPlayerPanel::WhenHidden()
{
    _actionText.SetText("");
    _card.PlayerHidden();
}

void TransferPlayerPanel::Trade()
{
    const TransferMarket::Outcome outcome = _action == TransferPrices::BUY ? _market.Buy(*_player) : _market.SellOne(*_player);
    _ui.HidePanel(*this);
    if (outcome == TransferMarket::Outcome::NotEnoughCoins) {
        if (WarningPanel* warning = _ui.GetPanel<WarningPanel>())
            _ui.ShowPanel(*warning, std::string(TransferBuyList::NOT_ENOUGH_COINS));
        return;
    }
    Traded.Fire();
}

}
