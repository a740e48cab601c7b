/*
 * Runs a draft from the formation offer to the saved squad. StartNewDraft empties the pitch and
 * offers formations, FormationPicked offers captains for one slot, and from then on taps on empty
 * slots bring up offers for those slots. The pick panel answers through events, so the slot being
 * filled is kept on the pitch as the clicked slot between the offer and the pick. Changes to the
 * cards go through UpdateSquadInfo, which also redraws the bench count and checks whether the
 * draft is done. DraftFinished then stores the draft and opens its summary.
 */
#include "draft/SquadDraftController.h"

#include "data/DatabaseManager.h"
#include "draft/DraftOffers.h"
#include "draft/DraftSelectPanel.h"
#include "draft/DraftStore.h"
#include "draft/DraftSummaryView.h"
#include "engine/Box.h"
#include "engine/Button.h"
#include "engine/RichText.h"
#include "engine/Tweener.h"
#include "squads/SquadSlotController.h"
#include "ui/PlayerControllerContext.h"
#include "ui/ScreenParts.h"
#include "ui/UIManager.h"
#include "ui/UiLook.h"

#include <algorithm>

namespace korvel {

namespace {
Box& AddBenchStrip(Node& base)
{
    auto& strip = base.Add<Box>("_benchCanvasGroup",
                                BoxLook { UiLook::BACKGROUND.WithAlpha(0.85f), UiLook::OUTLINE, 3.0f, 0.0f });
    strip.SetAnchors({ 0.0f, 1.0f }, { 1.0f, 1.0f });
    strip.SetPivot({ 0.0f, 1.0f });
    strip.SetPosition({});
    strip.SetSize({ 0.0f, SquadBaseController::BENCH_HEIGHT });
    strip.SetBlocksTouches(false);
    // Over the pitch's picture, under the lines and slots.
    strip.SetSiblingIndex(1);
    return strip;
}

// In the bench's place while it is hidden.
RichText& AddBenchHint(Node& base)
{
    auto& hint = AddText(base, "_benchHint", "", {}, 36.0f, TextAlign::Centre);
    hint.SetAnchors({ 0.0f, 1.0f }, { 1.0f, 1.0f });
    hint.SetPivot({ 0.5f, 1.0f });
    hint.SetPosition({});
    // The width is relative to the stretched anchors: with the pivot in the middle, -80 leaves 40
    // free on either side.
    hint.SetSize({ -80.0f, SquadBaseController::BENCH_HEIGHT });
    hint.SetTint(UiLook::TEXT_MUTED);
    return hint;
}
}

SquadDraftController::SquadDraftController(std::string name, UIManager& ui, PlayerControllerContext& cards, DraftOffers& offers,
                                           DraftStore& store, Button& benchButton, Button& finishedButton)
    : SquadBaseController(std::move(name), cards, cards.Database.SquadFormations(), BENCH_SLOTS),
      _ui(ui),
      _formations(cards.Database.SquadFormations()),
      _offers(offers),
      _store(store),
      _benchButton(benchButton),
      _benchButtonText(*benchButton.FindAs<RichText>("Text")),
      _finishedButton(finishedButton),
      _benchStrip(AddBenchStrip(*this)),
      _benchHint(AddBenchHint(*this))
{
    for (int i = 0; i < BENCH_SLOTS; ++i)
        EditPitch().SetBenchSlot(i, BENCH_CODES[static_cast<std::size_t>(i)]);
    SetupSlotClick();
    // The bench starts out transparent and deaf to touches rather than inactive, which matches
    // `_benchShown` being false and lets ShowOrHideBench fade it in.
    for (Node* node : BenchArea()) {
        node->SetOpacity(0.0f);
        node->SetTakesTouches(false);
    }
    _finishedButton.SetActive(false);
    Refresh();
}

// Fetched at the first call and kept. The result is used without a check, so the UIManager must
// already have the panel when the draft screen is first shown.
DraftSelectPanel& SquadDraftController::SelectPanel()
{
    if (!_draftSelectPanel)
        _draftSelectPanel = _ui.GetPanel<DraftSelectPanel>();
    return *_draftSelectPanel;
}

// The subscriptions go into the caller's set, so they last as long as the screen keeps them. They
// must be in place before ResetDraft opens the panel, or the first pick would go unheard.
void SquadDraftController::ScreenShown(SubscriptionSet& bindings)
{
    bindings += _benchButton.Clicked.Subscribe([this] { ShowOrHideBench(); });
    bindings += _finishedButton.Clicked.Subscribe([this] { DraftFinished(); });
    bindings += SelectPanel().FormationPicked.Subscribe([this](const Formation& formation) { FormationPicked(formation); });
    bindings += SelectPanel().PlayerPicked.Subscribe([this](Player& player) { SetPickedPlayer(player); });
}

void SquadDraftController::ResetDraft()
{
    // Clearing the pitch empties the bench with it.
    StartNewDraft();
}

void SquadDraftController::StartNewDraft()
{
    RemoveAllPlayers();
    ResetFormation();
    UpdateSquadInfo();
    // CheckIsDraftDone only ever shows the button, so a new draft has to hide it here.
    _finishedButton.SetActive(false);
    if (_benchShown)
        ShowOrHideBench();
    _ui.ShowPanel(SelectPanel(), _offers.FormationOffer(_formations));
}

void SquadDraftController::FormationPicked(const Formation& pickedFormation)
{
    SetFormation(pickedFormation);
    const int captain = _offers.CaptainSlot();
    // The pick comes back as a card alone, so the slot it is meant for is recorded before the
    // panel opens. The `true` below asks for captains; taps on empty slots pass false.
    EditPitch().SetClickedSlot(captain);
    _ui.ShowPanel(SelectPanel(), _offers.GetDraftPlayers(Pitch().Slot(captain).Place.Position, CurrentSquadPlayers(), true));
}

void SquadDraftController::SetPickedPlayer(Player& player)
{
    SetPlayer(player);
}

// Decides by the tapped slot's state and by whether another slot is selected. For example, with no
// selection a tap on a filled slot selects it; a tap on a second filled slot then swaps the two
// cards and ends the selection. Tapping the selected slot again just clears it. Slots that are not
// tappable are ignored before anything changes.
void SquadDraftController::OnSlotClicked(SquadSlotController& slotController)
{
    const int slot = slotController.SlotNumber();
    if (!Pitch().Slot(slot).Tappable)
        return;
    EditPitch().SetClickedSlot(slot);
    const bool anySelected = Pitch().SelectedSlot() != SquadPitch::NO_SLOT;
    switch (slotController.CurrentState()) {
    case SquadSlotState::Selected:
        RemoveSelection();
        return;
    case SquadSlotState::Player:
        if (!anySelected) {
            EditPitch().SelectSlot(slot);
            Refresh();
            return;
        }
        // The swap needs the selection, so it comes before the selection is cleared.
        // UpdateSquadInfo follows rather than a plain Refresh, because a swap between pitch and
        // bench changes which cards count for rating and chemistry.
        EditPitch().SwapWithSelected(slot);
        EditPitch().RemoveSelection();
        UpdateSquadInfo();
        return;
    case SquadSlotState::Empty:
        // Cards only change places with cards: an empty slot takes a new one or nothing.
        if (anySelected) {
            RemoveSelection();
            return;
        }
        _ui.ShowPanel(SelectPanel(), _offers.GetDraftPlayers(Pitch().Slot(slot).Place.Position, CurrentSquadPlayers(), false));
        return;
    }
}

void SquadDraftController::RemoveSelection()
{
    EditPitch().RemoveSelection();
    Refresh();
}

void SquadDraftController::UpdateSquadInfo()
{
    SquadBaseController::UpdateSquadInfo();
    DrawBenchButton();
    CheckIsDraftDone();
}

bool SquadDraftController::IsDraftDone() const
{
    const auto& slots = Pitch().Slots();
    return std::all_of(slots.begin(), slots.end(), [](const PitchSlot& slot) { return slot.Filled(); });
}

// The bench slots come after the pitch slots in Slots(), so the count starts PITCH_SLOTS places
// in.
int SquadDraftController::FilledBenchSlots() const
{
    const auto& slots = Pitch().Slots();
    return static_cast<int>(
        std::count_if(slots.begin() + SquadPitch::PITCH_SLOTS, slots.end(), [](const PitchSlot& slot) { return slot.Filled(); }));
}

void SquadDraftController::CheckIsDraftDone()
{
    if (IsDraftDone())
        _finishedButton.SetActive(true);
}

// The strip comes along with the bench's slot controllers, which sit after the pitch's in the
// list, so fades and touch changes reach the whole bench together.
std::vector<Node*> SquadDraftController::BenchArea()
{
    std::vector<Node*> area { &_benchStrip };
    for (std::size_t i = SquadPitch::PITCH_SLOTS; i < SquadSlotControllers().size(); ++i)
        area.push_back(SquadSlotControllers()[i]);
    return area;
}

// Toggles the bench with a fade. `_benchMoving` turns away calls made during a fade, and
// `_benchShown` changes only when the fade is over, so until then it still tells the old state.
void SquadDraftController::ShowOrHideBench()
{
    if (_benchMoving)
        return;
    _benchMoving = true;
    _benchButton.SetTakesTouches(false);
    const bool showing = !_benchShown;
    // The hint occupies the same place as the bench: it goes before the fade in starts and returns
    // only after a fade out has ended.
    if (showing)
        _benchHint.SetActive(false);
    Tweener& tweens = _ui.Tweens();
    for (Node* node : BenchArea()) {
        tweens.Kill(*node);
        node->SetTakesTouches(false);
        TweenHandle fade = tweens.Opacity(*node, showing ? 1.0f : 0.0f, BENCH_FADE_SECONDS);
        // All the fades take the same time, so the strip's alone carries the completion step,
        // which thus runs once per move and not once per node.
        if (node == &_benchStrip)
            fade.OnComplete([this, showing] {
                for (Node* area : BenchArea())
                    area->SetTakesTouches(showing);
                _benchButton.SetTakesTouches(true);
                _benchShown = showing;
                _benchMoving = false;
                DrawBenchButton();
                _benchHint.SetActive(!showing);
            });
    }
}

// With 5 bench cards and the bench hidden, the hint says 7 places are to be filled and the button
// reads "SHOW BENCH 5/12".
void SquadDraftController::DrawBenchButton()
{
    const int free = BENCH_SLOTS - FilledBenchSlots();
    _benchHint.SetText(free == 0 ? "The bench is full" : std::to_string(free) + " bench places to fill: show the bench");
    _benchButtonText.SetText(std::string(_benchShown ? "HIDE BENCH " : "SHOW BENCH ") + std::to_string(FilledBenchSlots()) + "/"
                             + std::to_string(BENCH_SLOTS));
}

void SquadDraftController::DraftFinished()
{
    const Formation* formation = SelectedFormation();
    if (!formation || !IsDraftDone())
        return;
    // The cards are listed in slot order, the pitch first and then the bench. IsDraftDone above
    // ensures that no entry is null.
    std::vector<Player*> cards;
    for (const PitchSlot& slot : Pitch().Slots())
        cards.push_back(slot.Card);
    _store.InsertIntoDraftSave(*formation, cards, SquadRating(), SquadChemistry());
    if (const Draft* saved = _store.SavedDraft())
        _ui.ShowView<DraftSummaryView>(*saved, false);
}

}
