/*
 * Fills a grid with small cards: the factory given to the base adds a card, Show loads a player
 * into it and Clear strips it again.
 */
#include "ui/PlayersGridAdapter.h"

namespace korvel {

PlayersGridAdapter::PlayersGridAdapter(RecyclingGrid& grid, PlayerControllerContext& context)
    : GridAdapter(grid, [&context](Node& parent) -> PlayerController& {
          return parent.Add<PlayerController>("card", context, PlayerController::CardLayout::Small);
      })
{
}

PlayersGridAdapter::~PlayersGridAdapter() = default;

void PlayersGridAdapter::Show(PlayerController& card, Player*& player)
{
    if (Version == GridVersion::Collection)
        card.SetCollectionPlayer(*player);
    else
        card.SetPlayer(*player, ShowCount);
    // A card shown while no action is set gets none, so assign the action before the cards are
    // shown.
    if (OnPlayerClickAction)
        card.SetAction(OnPlayerClickAction);
}

void PlayersGridAdapter::Clear(PlayerController& card)
{
    card.RemoveAction();
    card.PlayerHidden();
}

}
