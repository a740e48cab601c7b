#pragma once
#include "data/SbcInfo.h"
#include "sbc/SbcObjectives.h"
#include "squads/SquadEditController.h"

#include <optional>

namespace korvel {

class Button;
class ObjectivesButton;
class RewardPanel;
class SbcHandIn;
class SbcObjectivesPanel;
class SubscriptionSet;
class UIManager;

// The challenge screen's pitch: the challenge's formation with its locked slots, filled from
// the player's spare cards (owned at least twice, so a copy stays after the hand-in). Taps
// select, move and swap cards as on the squads screen. After every change the objectives
// are measured and the objectives button counts the met ones; once all are met it hands the
// squad in and the reward panel shows what it earned.
class SbcController : public SquadEditController {
public:
    SbcController(std::string name, UIManager& ui, PlayerControllerContext& cards, SbcHandIn& handIn,
                  ObjectivesButton& objectivesButton);

    // When the challenge screen is shown: the picker's filters reset with count badges, its
    // pick put into the tapped slot, the swap, remove and objectives buttons bound, all into
    // `bindings`.
    void ScreenShown(SubscriptionSet& bindings);
    // An empty pitch for the challenge and its objectives, none of them measured yet.
    void SetSbcInfo(const SbcInfo& sbcInfo);

    // The squad builder's refresh, then the objectives measured and the button counting them.
    void UpdateSquadInfo() override;
    void CheckObjectivesDone();
    void UpdateObjectivesButton();
    // Not every objective met: the objectives panel. All met: the hand-in.
    void ObjectivesButtonClicked();

    const SbcObjectives& Objectives() const { return _sbcObjectives; }
    bool ObjectiveDone() const { return _objectiveDone; }

private:
    SbcHandIn& _handIn;
    ObjectivesButton& _objectivesButton;
    std::optional<SbcInfo> _sbcInfo;
    SbcObjectives _sbcObjectives;
    bool _objectiveDone = false;
    SbcObjectivesPanel* _objectivesPanel = nullptr;
    RewardPanel* _rewardPanel = nullptr;
};

}
