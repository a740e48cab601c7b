/*
 * Shows the opponent's squad through its base screen and hands both remembered sides on to the
 * squad choice.
 */
#include "matches/MatchOpponentView.h"

#include "matches/MatchChooseSquadView.h"
#include "ui/UIManager.h"

namespace korvel {

MatchOpponentView::MatchOpponentView(std::string name, UIManager& ui, PlayerControllerContext& cards)
    : MatchSquadView(std::move(name), ui, cards, "CHOOSE YOUR SQUAD")
{
}

void MatchOpponentView::Next()
{
    ShowWithSquads<MatchChooseSquadView>();
}

}
