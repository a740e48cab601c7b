#pragma once
#include "ui/Panel.h"

namespace korvel {

class PlayerController;
struct Player;
struct PlayerControllerContext;

// One card shown large, in the full layout with its six attributes, over any screen. It
// whooshes in; a tap anywhere closes it.
class FullCardPanel : public Panel {
public:
    static constexpr const char* NAME = "FullCardPanel";

    FullCardPanel(std::string name, UIManager& ui, PlayerControllerContext& cards);

    // Shows this card.
    void Show(Player& player);

    Player* ShownPlayer() const { return _player; }
    PlayerController& Card() { return _card; }

protected:
    void WhenShown() override;
    void WhenHidden() override;

private:
    Player* _player = nullptr;
    PlayerController& _card;
};

}
