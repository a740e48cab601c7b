#pragma once
#include "engine/Button.h"

#include <functional>

namespace korvel {

class Box;
class Image;
class PlayerController;
class RichText;
struct Formation;
struct Player;
struct PlayerControllerContext;

// One offer of the draft's pick panel, `option0` ... `option4`: a formation (its picture and
// name) or a card with its league, club and nation, and a "CHOOSE" chip at the foot. A tap
// anywhere but on the card chooses it; a tap on the card shows it large. Chosen, it is lifted
// and bordered in blue. An offer left without an item (thin content) is drawn empty and takes
// no taps.
class DraftSelectButton : public Button {
public:
    static constexpr Vec2 SIZE { 196.0f, 850.0f };
    static constexpr float LIFT = 28.0f;
    static constexpr double LIFT_SECONDS = 0.15;
    static constexpr float EMPTY_OPACITY = 0.4f;

    DraftSelectButton(std::string name, PlayerControllerContext& cards);

    void SetButtonInfo(const Formation& formation);
    // `showFullCard` opens the card large when the card itself is tapped.
    void SetButtonInfo(Player& player, const std::function<void(Player&)>& showFullCard);
    // No item: empty and not to be chosen.
    void SetButtonEmpty();
    void SetButtonSelected();
    void SetButtonUnselected();
    // Back at rest: not lifted, white border, the card let go.
    void ButtonHidden();

    bool Selected() const { return _selected; }
    PlayerController& Card() { return _playerController; }

private:
    void SetRecord(Image& image, RichText& text, const std::string& kind, const std::string& id, const std::string& name);
    void Lift(bool lifted);

    PlayerControllerContext& _cards;
    Node& _content;
    Box& _borderImage;
    Node& _formationObject;
    Image& _formationImage;
    RichText& _formationText;
    Node& _playerObject;
    PlayerController& _playerController;
    Image& _leagueImage;
    RichText& _leagueText;
    Image& _clubImage;
    RichText& _clubText;
    Image& _nationImage;
    RichText& _nationText;
    Box& _chooseChip;
    RichText& _chooseText;
    RichText& _emptyText;
    bool _selected = false;
};

}
