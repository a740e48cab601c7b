#pragma once
#include "squads/SquadBaseController.h"

#include <array>

namespace korvel {

class Box;
class Button;
class DraftOffers;
class DraftSelectPanel;
class DraftStore;
class RichText;
class SubscriptionSet;
class UIManager;

// The draft's pitch: the eleven slots of the chosen formation and, under them, the bench of
// twelve slots `bench0` ... `bench11`. A draft starts with five formations to choose from,
// then five captains for a forward slot drawn at random, then five offered cards for every
// slot the player taps. Placed cards can only change places with each other, on the pitch or
// the bench; rating and chemistry count the eleven on the pitch. The finish button appears
// when all twenty-three slots hold a card.
class SquadDraftController : public SquadBaseController {
public:
    static constexpr int BENCH_SLOTS = 12;
    // The bench slots' position codes; "/" joins the codes a slot takes.
    static constexpr std::array<const char*, BENCH_SLOTS> BENCH_CODES {
        "GK", "CB", "CB", "LB/RB", "CDM", "CM", "CAM", "LM/RM", "LW/RW", "CF/ST", "ST", "GK",
    };
    static constexpr double BENCH_FADE_SECONDS = 0.2;

    // `benchButton` and `finishedButton` are the screen's, under the pitch.
    SquadDraftController(std::string name, UIManager& ui, PlayerControllerContext& cards, DraftOffers& offers, DraftStore& store,
                         Button& benchButton, Button& finishedButton);

    // When the draft screen is shown: the bench and finish buttons and the pick panel's
    // picks bound into `bindings`.
    void ScreenShown(SubscriptionSet& bindings);

    // The pitch and the bench emptied, the bench hidden, and five formations offered.
    void ResetDraft();
    void StartNewDraft();
    void FormationPicked(const Formation& pickedFormation);
    void SetPickedPlayer(Player& player);
    void OnSlotClicked(SquadSlotController& slotController) override;
    // Clears the selection, if any.
    void RemoveSelection();
    void UpdateSquadInfo() override;
    // Shows the finish button once every slot holds a card.
    void CheckIsDraftDone();
    bool IsDraftDone() const;
    void ShowOrHideBench();
    // Saves the draft with four opponents and opens its summary.
    void DraftFinished();

    bool BenchShown() const { return _benchShown; }
    int FilledBenchSlots() const;

private:
    DraftSelectPanel& SelectPanel();
    std::vector<Node*> BenchArea();
    void DrawBenchButton();

    UIManager& _ui;
    const std::vector<Formation>& _formations;
    DraftOffers& _offers;
    DraftStore& _store;
    Button& _benchButton;
    RichText& _benchButtonText;
    Button& _finishedButton;
    Box& _benchStrip;
    RichText& _benchHint;
    DraftSelectPanel* _draftSelectPanel = nullptr;
    bool _benchShown = false;
    bool _benchMoving = false;
};

}
