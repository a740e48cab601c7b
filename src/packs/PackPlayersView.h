#pragma once
#include "packs/PackResults.h"
#include "ui/View.h"

#include <functional>
#include <vector>

namespace korvel {

class Advertising;
class Button;
class PlayerController;
struct PlayerControllerContext;
class RichText;

// Every card of the opened pack: the cards enter one after another while the pack's value
// adds up in the top menu; then the back and next buttons lead to the next pack of the kind
// or to the store. Parts: _playersGrid with cell0, cell1 ... (each holding its card and, for a
// card the club had already, its "duplicate" tag with the quick-sell value), and
// _nextCanvasGroup holding _nextButton.
class PackPlayersView : public View {
public:
    static constexpr const char* NAME = "PackPlayersView";
    static constexpr const char* PACK_VALUE = "Pack value";
    static constexpr double ENTRANCE_SECONDS = 0.3;
    static constexpr double NEXT_FADE_SECONDS = 0.2;
    static constexpr float CELL_REST_SCALE = 1.3f;
    // The area the cells share, in design units.
    static constexpr Rect GRID_RECT { 20, 300, 1040, 1250 };

    // `showFullCard` opens the full-card panel for a card once it has entered; without it
    // the cards are not tapped. `showMenu` opens the drop-down menu of the right top-menu
    // button; without it the view has no right button.
    PackPlayersView(std::string name, UIManager& ui, SettingsStore& settings, Advertising& ads, PlayerControllerContext& cards,
                    std::function<void(Player&)> showFullCard, std::function<void()> showMenu);

    // Shows these cards (the pack's, in draw order).
    void Show(std::vector<Player*> players);
    using View::Show;

    // Leaves the results: an interstitial after every ten packs or so, then back.
    void PackDoneGoBack();

    // The cards shown and the pack value so far.
    const PackResults& Results() const { return _results; }
    // The cell showing card i (from 0), and its card.
    Node& Cell(std::size_t index) const { return *_cells.at(index).Cell; }
    PlayerController& CellCard(std::size_t index) const { return *_cells.at(index).Card; }
    // Whether every card has entered (the top-menu buttons and the next button take taps).
    bool EntranceDone() const { return _entranceDone; }

protected:
    void WhenShown() override;
    void WhenHidden() override;

private:
    struct GridCell {
        Node* Cell;
        PlayerController* Card;
        // The duplicate's quick-sell value, across the card's foot.
        Node* Duplicate;
        RichText* DuplicateText;
    };

    void EnsureCells(std::size_t count);
    void LayOutCells(std::size_t count);
    void StartEntrance();
    void CardEntered(std::size_t index);
    void EntranceEnded();
    void RestCell(GridCell& cell);

    PackResults _results;
    Advertising& _ads;
    PlayerControllerContext& _cards;
    std::function<void(Player&)> _showFullCard;
    std::function<void()> _showMenu;
    Node& _playersGrid;
    std::vector<GridCell> _cells;
    Node& _nextCanvasGroup;
    Button& _nextButton;
    RichText& _nextText;
    bool _entranceDone = false;
};

}
