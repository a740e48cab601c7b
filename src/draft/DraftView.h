#pragma once
#include "squads/SquadGauges.h"
#include "ui/View.h"

#include <memory>
#include <vector>

namespace korvel {

class Button;
class DraftOffers;
class DraftStore;
class DropdownPanel;
class Image;
class RichText;
class SquadDraftController;
struct PlayerControllerContext;

// The draft screen: the draft's pitch with its bench strip, rating and chemistry in the top
// menu, and under the pitch the bench button and the finish button. Every visit starts a new
// draft: a draft not finished is not kept. The dropdown starts one afresh.
class DraftView : public View {
public:
    static constexpr const char* NAME = "DraftView";
    static constexpr float BUTTONS_HEIGHT = 170.0f;

    DraftView(std::string name, UIManager& ui, PlayerControllerContext& cards);
    ~DraftView() override;

    void Initialize() override;
    // Leaving the screen ends the draft being picked: an open offer goes with it.
    void Hide() override;

    void ResetDraft();
    // The top menu's gauges: each number, its ring's fill out of 100 and colour.
    void SetChemistryAndRating(float chem, float rat);

    SquadDraftController& Controller() { return *_squadDraftController; }

protected:
    void WhenShown() override;
    void WhenHidden() override;

private:
    std::unique_ptr<DraftOffers> _offers;
    std::unique_ptr<DraftStore> _store;
    Button& _benchButton;
    Button& _finishedButton;
    SquadDraftController* _squadDraftController = nullptr;
    DropdownPanel* _dropdown = nullptr;
    std::vector<Button*> _dropdownButtons;
    SquadGauges _gauges { _ui };
};

}
