#pragma once
#include "core/Event.h"
#include "ui/Panel.h"

#include <array>
#include <functional>
#include <vector>

namespace korvel {

class Button;
class DraftSelectButton;
class RichText;
struct Formation;
struct Player;
struct PlayerControllerContext;

// The draft's pick panel: five formations ("FORMATION") or five cards ("PLAYER") in a row,
// `option0` ... `option4`, and `_confirmButton`, bright only once one of them is chosen. It
// cannot be closed: every offer must be answered. Confirming closes it and raises the pick.
class DraftSelectPanel : public Panel {
public:
    static constexpr const char* NAME = "DraftSelectPanel";
    static constexpr std::size_t OPTIONS = 5;
    static constexpr float DISABLED_OPACITY = 0.5f;
    static constexpr const char* HINT = "Tap an offer to choose it";

    // `showFullCard` opens a card large over the panel.
    DraftSelectPanel(std::string name, UIManager& ui, PlayerControllerContext& cards, std::function<void(Player&)> showFullCard);

    Event<const Formation&> FormationPicked;
    Event<Player&> PlayerPicked;

    // The formations or cards offered, item i on option i (the catalogue's records, which
    // outlive the panel). Opens over another panel.
    void Show(const std::vector<const Formation*>& formations);
    void Show(const std::vector<Player*>& players);
    using Panel::Show;

    // Chooses the offer on button `index`.
    void SetButtonSelection(std::size_t index);
    void SelectionFormationConfirmed();
    void SelectionPlayerConfirmed();

    int CurrentSelection() const { return _currentSelection; }
    DraftSelectButton& Option(std::size_t index) { return *_draftSelectButtons.at(index); }
    bool ConfirmEnabled() const { return _currentSelection >= 0; }

protected:
    void WhenShown() override;
    void WhenHidden() override;

private:
    void Confirm();
    void DrawConfirm();

    std::function<void(Player&)> _showFullCard;
    RichText& _titleText;
    RichText& _hintText;
    std::array<DraftSelectButton*, OPTIONS> _draftSelectButtons {};
    Button& _confirmButton;
    std::vector<const Formation*> _formationList;
    std::vector<Player*> _playerList;
    bool _offersFormations = true;
    int _currentSelection = -1;
};

}
