#pragma once
#include "club/TransferButtonController.h"
#include "club/TransferMarket.h"
#include "core/Event.h"
#include "ui/Panel.h"

#include <string>

namespace korvel {

class PlayerController;
class RichText;

// The confirmation of one trade: the card large, what it costs or pays, and the button that
// buys one copy or sells one spare copy. The trade closes the panel and is announced, so the
// list beneath can redraw itself; the close button and the background close it untouched.
class TransferPlayerPanel : public Panel {
public:
    static constexpr const char* NAME = "TransferPlayerPanel";

    TransferPlayerPanel(std::string name, UIManager& ui, PlayerControllerContext& cards, const AchievementsManager& achievements);

    // Raised once a trade is stored and the panel has closed.
    GameEvent Traded;

    // Opened from an entry of a list: its card, and the list's action ("buy" or to sell).
    void Show(TransferButtonController& entry, TransferGrid& grid);

protected:
    void WhenShown() override;
    void WhenHidden() override;

private:
    void Trade();

    TransferMarket _market;
    Player* _player = nullptr;
    std::string _action;
    RichText& _titleText;
    PlayerController& _card;
    RichText& _descriptionText;
    Button& _actionButton;
    Image& _actionIcon;
    RichText& _actionText;
};

}
