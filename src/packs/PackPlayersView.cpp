/*
 * Shows the cards of an opened pack in a centred grid, fades them in one after another, then lets
 * the player leave. Show hands the cards to _results before the view appears, because WhenShown
 * reads the pack's worth and the card count from it. WhenShown then grows, places and animates the
 * cells in that order, since the later steps index _cells. _entranceDone is the shared gate:
 * leaving and the menu wait until EntranceEnded raises it. WhenHidden puts the cells back to rest,
 * so the same ones serve the next pack.
 */
#include "packs/PackPlayersView.h"

#include "engine/Box.h"
#include "core/NumberFormat.h"
#include "engine/NodeRef.h"
#include "engine/Tweener.h"
#include "packs/PackOpeningView.h"
#include "services/Advertising.h"
#include "ui/PlayerController.h"
#include "ui/ScreenParts.h"
#include "ui/TopMenuController.h"
#include "ui/TopMenuObjectLeft.h"
#include "ui/TopMenuObjectMiddle.h"
#include "ui/TopMenuObjectRight.h"
#include "ui/UIManager.h"
#include "ui/UiLook.h"

#include <algorithm>

namespace korvel {

namespace {
// The largest pack of the layout table; a larger pack adds cells when it is shown.
constexpr std::size_t FIRST_CELLS = 12;
// Used twice, to stretch the card inside its cell and to work out the drawn card's size in
// LayOutCells; the two must agree or the duplicate tag drifts off the card.
constexpr float CARD_INSET = 8.0f;
constexpr Rect NEXT_RECT { 240, 1580, 600, 140 };
// The duplicate tag lies across the card's foot, as wide as the card drawn in the cell (its
// shape is the small card's).
constexpr BoxLook DUPLICATE_TAG { UiLook::BACKGROUND, UiLook::GOLD, 3.0f, 20.0f };
constexpr float DUPLICATE_HEIGHT = 78.0f;
constexpr float DUPLICATE_LIFT = 10.0f;
// Width over height, about 0.714: a card 350 high is 250 wide.
constexpr float CARD_ASPECT = 540.0f / 756.0f;
// The places above are on the shortest screen; on a taller one the pitch grows, the grid keeps
// to its middle and the button to the bottom.
const float SHORT_HEIGHT = ShortViewHeight(true);
constexpr float PITCH_TOP = PackPlayersView::GRID_RECT.Y - 10.0f;

View::Setup ResultsSetup()
{
    return View::Setup { View::FadeInAnimation(), true };
}

// Runs after the grid and the next button have been added, so the sibling indices 0 and 1 are what
// push the backdrop and the pitch behind them.
void AddBackdrop(Node& view)
{
    auto& backdrop = view.Add<Box>("backdrop", BoxLook { UiLook::BACKGROUND });
    backdrop.Stretch();
    backdrop.SetSiblingIndex(0);
    auto& pitch = AddBox(view, "pitch", {}, UiLook::SURFACE_BOX);
    // The pitch reaches 10 beyond the grid above and below; the last argument is what remains
    // under it on the shortest screen.
    StretchDown(pitch, 10, PITCH_TOP, 1060,
                SHORT_HEIGHT - (PackPlayersView::GRID_RECT.Y + PackPlayersView::GRID_RECT.Height + 10));
    pitch.SetBlocksTouches(false);
    pitch.SetSiblingIndex(1);
    // The corner radius of 230 is half of the 460 side, which turns the square box into a circle.
    auto& circle = pitch.Add<Box>("centreCircle", BoxLook { Color::Clear(), UiLook::OUTLINE.WithAlpha(0.5f), 6.0f, 230.0f });
    circle.SetSize({ 460.0f, 460.0f });
    circle.SetBlocksTouches(false);
    auto& line = pitch.Add<Box>("halfwayLine", BoxLook { UiLook::OUTLINE.WithAlpha(0.5f) });
    line.SetAnchors({ 0.0f, 0.5f }, { 1.0f, 0.5f });
    line.SetSize({ 0.0f, 6.0f });
    line.SetBlocksTouches(false);
}

Node& AddGrid(Node& view)
{
    auto& grid = view.Add("_playersGrid");
    PinToMiddle(grid, PackPlayersView::GRID_RECT, SHORT_HEIGHT);
    return grid;
}

// The button sits in a group of its own so that one opacity and one touch switch cover its box and
// label together.
Node& AddNextGroup(Node& view)
{
    auto& group = view.Add("_nextCanvasGroup");
    PinToBottom(group, NEXT_RECT, SHORT_HEIGHT);
    return group;
}

Button& AddNextButton(Node& group)
{
    auto& button = AddLabelButton(group, "_nextButton", "NEXT PACK", { 0, 0, NEXT_RECT.Width, NEXT_RECT.Height },
                                  UiLook::GOLD_BOX, UiLook::SURFACE);
    button.Stretch();
    return button;
}
}

PackPlayersView::PackPlayersView(std::string name, UIManager& ui, SettingsStore& settings, Advertising& ads,
                                 PlayerControllerContext& cards, std::function<void(Player&)> showFullCard,
                                 std::function<void()> showMenu)
    : View(std::move(name), ui, ResultsSetup()),
      _results(settings),
      _ads(ads),
      _cards(cards),
      _showFullCard(std::move(showFullCard)),
      _showMenu(std::move(showMenu)),
      _playersGrid(AddGrid(*this)),
      _nextCanvasGroup(AddNextGroup(*this)),
      _nextButton(AddNextButton(_nextCanvasGroup)),
      _nextText(*_nextButton.FindAs<RichText>("Text"))
{
    AddBackdrop(*this);
    EnsureCells(FIRST_CELLS);
    _nextCanvasGroup.SetOpacity(0.0f);
    _nextCanvasGroup.SetTakesTouches(false);
    TopMenuController& topMenu = ui.TopMenu();
    LeftButton = &topMenu.Left();
    MiddleButton = &topMenu.Middle();
    // showMenu may be empty; RightButton is then not set here, and the other methods test it
    // before use.
    if (_showMenu)
        RightButton = &topMenu.Right();
}

void PackPlayersView::Show(std::vector<Player*> players)
{
    _results.Show(std::move(players));
    View::Show();
}

// Only ever adds cells: after a pack of 15 the grid keeps 15, and a later pack of 5 leaves the
// other ten inactive. A new cell starts at rest, as WhenHidden leaves the old ones.
void PackPlayersView::EnsureCells(std::size_t count)
{
    while (_cells.size() < count) {
        auto& cell = _playersGrid.Add("cell" + std::to_string(_cells.size()));
        auto& card = cell.Add<PlayerController>("card", _cards, PlayerController::CardLayout::Small);
        card.Stretch(CARD_INSET);
        auto& duplicate = AddBox(cell, "duplicate", {}, DUPLICATE_TAG);
        duplicate.SetBlocksTouches(false);
        auto& text = AddHeading(duplicate, "Text", "", {}, 34.0f);
        text.Stretch(2.0f);
        text.SetLineSpacing(0.85f);
        text.SetShrinkToFit(true, 30.0f);
        text.SetTint(UiLook::GOLD);
        _cells.push_back({ &cell, &card, &duplicate, &text });
        RestCell(_cells.back());
    }
}

void PackPlayersView::WhenShown()
{
    _entranceDone = false;
    MiddleButton->ShowTitle(GetFormatedInt(_results.PackWorth()), PACK_VALUE);
    // Taps stay off until EntranceEnded turns them on again; WhenHidden does so too, for a view
    // left earlier.
    LeftButton->GetButton().SetTakesTouches(false);
    BindTopMenu(LeftButton->GetButton(), [this] { PackDoneGoBack(); });
    if (RightButton) {
        RightButton->SetIcon("UI/menu");
        RightButton->GetButton().SetTakesTouches(false);
        BindTopMenu(RightButton->GetButton(), [this] {
            if (_entranceDone)
                _showMenu();
        });
    }
    Bindings() += _nextButton.Clicked.Subscribe([this] { PackDoneGoBack(); });
    // Where the next button leads: another pack of the kind, or the store after the last one.
    const auto& history = _ui.History();
    const bool nextPack = !history.empty() && dynamic_cast<PackOpeningView*>(history.back());
    _nextText.SetText(nextPack ? "NEXT PACK" : "BACK TO STORE");

    const std::size_t count = _results.SelectedPlayers().size();
    EnsureCells(count);
    LayOutCells(count);
    StartEntrance();
}

void PackPlayersView::WhenHidden()
{
    // The buttons are the whole top menu's; the next view finds them taking taps.
    LeftButton->GetButton().SetTakesTouches(true);
    if (RightButton)
        RightButton->GetButton().SetTakesTouches(true);
    for (GridCell& cell : _cells)
        RestCell(cell);
    _ui.Tweens().Kill(_nextCanvasGroup);
    _nextCanvasGroup.SetOpacity(0.0f);
    _nextCanvasGroup.SetTakesTouches(false);
    _entranceDone = false;
}

// Tweens are killed first, as a running one would go on changing the opacity and scale set here.
// The card also loses its tap action until CardEntered gives it back.
void PackPlayersView::RestCell(GridCell& cell)
{
    _ui.Tweens().Kill(*cell.Cell);
    cell.Card->RemoveAction();
    cell.Cell->SetActive(false);
    cell.Cell->SetOpacity(0.0f);
    cell.Cell->SetScale(CELL_REST_SCALE);
}

void PackPlayersView::LayOutCells(std::size_t count)
{
    if (count == 0)
        return;
    const PackGridLayout layout = _results.Layout();
    const Vec2 area = _playersGrid.Size();
    const Vec2 cellSize = layout.CellSize(area);
    const std::size_t columns = static_cast<std::size_t>(layout.Columns);
    // Rounds up: 11 cards in 4 columns give (11 + 3) / 4 = 3 rows.
    const std::size_t rows = (count + columns - 1) / columns;
    // The block of cells sits in the middle of the area, a short last row in the middle too.
    const float top = (area.Y - static_cast<float>(rows) * cellSize.Y) * 0.5f;
    for (std::size_t i = 0; i < count; ++i) {
        const std::size_t row = i / columns, column = i % columns;
        // Only the last row can be short: with 11 cards in 4 columns, row 2 holds 11 - 8 = 3
        // cells, and left moves in by half a cell.
        const std::size_t inRow = row + 1 == rows ? count - row * columns : columns;
        const float left = (area.X - static_cast<float>(inRow) * cellSize.X) * 0.5f;
        Node& cell = *_cells[i].Cell;
        cell.SetAnchor({ 0.0f, 0.0f });
        cell.SetPivot({ 0.5f, 0.5f });
        cell.SetPosition(
            { left + (static_cast<float>(column) + 0.5f) * cellSize.X, top + (static_cast<float>(row) + 0.5f) * cellSize.Y });
        cell.SetSize(cellSize);
        cell.SetActive(true);
        // The card keeps its shape inside the inset cell, so either height or width limits it. In
        // a cell of 266 by 400 the width does: 250 / 0.714 = 350 high, under the 384 available.
        // The card's foot is then at 375 and the tag's top at 375 - 78 - 10 = 287.
        const float cardHeight = std::min(cellSize.Y, (cellSize.X - 2.0f * CARD_INSET) / CARD_ASPECT + 2.0f * CARD_INSET)
            - 2.0f * CARD_INSET;
        const float cardWidth = cardHeight * CARD_ASPECT;
        const float cardBottom = (cellSize.Y + cardHeight) * 0.5f;
        _cells[i].Duplicate->SetRect(
            { (cellSize.X - cardWidth) * 0.5f, cardBottom - DUPLICATE_HEIGHT - DUPLICATE_LIFT, cardWidth, DUPLICATE_HEIGHT });
    }
}

// An empty pack ends its entrance at once, otherwise no tween would be left to open the way out.
void PackPlayersView::StartEntrance()
{
    const auto& players = _results.SelectedPlayers();
    if (players.empty()) {
        EntranceEnded();
        return;
    }
    Tweener& tweens = _ui.Tweens();
    // The callbacks reach the view through this reference and do nothing once it gives null.
    NodeRef<PackPlayersView> self(*this);
    for (std::size_t i = 0; i < players.size(); ++i) {
        GridCell& cell = _cells[i];
        // Counts from one, so the first card waits a step too and the third waits three.
        const double delay = PackResults::ENTRANCE_STEP_SECONDS * static_cast<double>(i + 1);
        cell.Card->RemoveAction();
        cell.Card->SetPlayer(*players[i], false);
        // The cards are saved by now: a first copy is a new card, a further one a duplicate.
        cell.Card->SetNewPlayerSavedCount(1);
        const std::string duplicate = PackResults::DuplicateMark(*players[i]);
        cell.Duplicate->SetActive(!duplicate.empty());
        cell.DuplicateText->SetText(duplicate);
        tweens.Opacity(*cell.Cell, 1.0f, ENTRANCE_SECONDS).Delay(delay).OnComplete([self, i] {
            if (PackPlayersView* view = self.Get())
                view->CardEntered(i);
        });
        auto scale = tweens.Scale(*cell.Cell, 1.0f, ENTRANCE_SECONDS).Delay(delay);
        // The last card has the longest delay and the same duration as the others, so the end of
        // its tween ends the whole entrance.
        if (i + 1 == players.size())
            scale.OnComplete([self] {
                if (PackPlayersView* view = self.Get())
                    view->EntranceEnded();
            });
    }
}

// Runs once for a card's fade-in: from here it can be tapped, if a handler was given, and the
// title takes the text _results returns for it.
void PackPlayersView::CardEntered(std::size_t index)
{
    Player& player = *_results.SelectedPlayers()[index];
    if (_showFullCard)
        _cells[index].Card->SetAction(_showFullCard);
    MiddleButton->Text().SetText(_results.CardEntered(player));
}

// The top buttons work at once, while the next button takes taps only after it has faded in.
void PackPlayersView::EntranceEnded()
{
    _entranceDone = true;
    LeftButton->GetButton().SetTakesTouches(true);
    if (RightButton)
        RightButton->GetButton().SetTakesTouches(true);
    NodeRef<Node> group(_nextCanvasGroup);
    _ui.Tweens().Opacity(_nextCanvasGroup, 1.0f, NEXT_FADE_SECONDS).OnComplete([group] {
        if (Node* next = group.Get())
            next->SetTakesTouches(true);
    });
}

void PackPlayersView::PackDoneGoBack()
{
    // The back key reaches here too: not before every card has entered, and only once.
    if (!_entranceDone || _ui.CurrentView() != this)
        return;
    // _results decides whether an advertisement is due, given whether one is ready; the view goes
    // back in either case.
    if (_results.PackDoneGoBack(_ads.IsInterstitialReady()))
        _ads.ShowInterstitial();
    _ui.ShowPreviousView();
}

}
