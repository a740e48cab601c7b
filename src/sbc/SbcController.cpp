/*
 * Ties the squad on the pitch to one challenge. SetSbcInfo loads the challenge and builds its
 * objectives, UpdateSquadInfo measures them again, and a tap on the objectives button opens their
 * list or hands the squad in. `_objectiveDone` carries the result from UpdateObjectivesButton to
 * the tap, so measuring has to come before the button update.
 */
#include "sbc/SbcController.h"

#include "club/SlotCandidates.h"
#include "data/DatabaseManager.h"
#include "progress/RewardPanel.h"
#include "sbc/ObjectivesButton.h"
#include "sbc/SbcHandIn.h"
#include "sbc/SbcObjectivesPanel.h"
#include "ui/UIManager.h"

namespace korvel {

SbcController::SbcController(std::string name, UIManager& ui, PlayerControllerContext& cards, SbcHandIn& handIn,
                             ObjectivesButton& objectivesButton)
    : SquadEditController(std::move(name), ui, cards, SlotCandidates::CHALLENGE_COPIES),
      _handIn(handIn),
      _objectivesButton(objectivesButton)
{
}

void SbcController::ScreenShown(SubscriptionSet& bindings)
{
    // Looked up on the first show only; later shows reuse the pointers.
    if (!_objectivesPanel) {
        _objectivesPanel = _ui.GetPanel<SbcObjectivesPanel>();
        _rewardPanel = _ui.GetPanel<RewardPanel>();
    }
    // The picker shows how many copies of each spare card the player owns.
    BindEditing(bindings, true);
    bindings += _objectivesButton.Clicked.Subscribe([this] { ObjectivesButtonClicked(); });
}

void SbcController::SetSbcInfo(const SbcInfo& sbcInfo)
{
    RemoveAllPlayers();
    _sbcInfo = sbcInfo;
    _sbcObjectives = SbcObjectives::GetObjectives(sbcInfo, _database);
    UpdateObjectivesButton();
}

void SbcController::UpdateSquadInfo()
{
    SquadBaseController::UpdateSquadInfo();
    CheckObjectivesDone();
    UpdateObjectivesButton();
}

void SbcController::CheckObjectivesDone()
{
    _sbcObjectives.CheckObjectivesDone(CurrentSquadPlayers(), SquadRating(), SquadChemistry());
}

void SbcController::UpdateObjectivesButton()
{
    const int count = _sbcObjectives.Count();
    const int met = _sbcObjectives.MetCount();
    // Without objectives 0 >= 0 holds, so the button shows done at once.
    _objectiveDone = met >= count;
    if (_objectiveDone)
        _objectivesButton.ShowDone();
    else
        _objectivesButton.ShowCount(met, count);
}

void SbcController::ObjectivesButtonClicked()
{
    if (!_objectiveDone) {
        _ui.ShowPanel(*_objectivesPanel, _sbcObjectives);
        return;
    }
    // Empty before SetSbcInfo and after a hand-in, so a further tap cannot hand in the same
    // challenge again.
    if (!_sbcInfo)
        return;
    RemoveSelection();
    const Sbc* solved = _handIn.HandIn(*_sbcInfo, CurrentSquadPlayers());
    if (!solved)
        return;
    // The challenge is handed in: its pitch goes with the screen, the list shows it solved.
    _sbcInfo.reset();
    _ui.ShowPreviousView();
    // HandIn has already stored the rewards, so the panel must not grant them again.
    if (_rewardPanel)
        _ui.ShowPanel(*_rewardPanel, *solved, RewardPanel::Grant::AlreadyGranted);
}

}
