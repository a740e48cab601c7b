#pragma once
#include "squads/SquadGauges.h"
#include "data/SbcInfo.h"
#include "sbc/SbcHandIn.h"
#include "ui/View.h"

#include <vector>

namespace korvel {

class Box;
class DropdownPanel;
class Image;
class ObjectivesButton;
class RichText;
class SbcController;
struct PlayerControllerContext;

// The challenge screen: the pitch in the challenge's formation with the challenge's name on
// it, rating and chemistry in the top menu, and the objectives button under it. The dropdown clears the pitch. Every
// visit starts from an empty pitch; leaving it discards the squad.
class SbcView : public View {
public:
    static constexpr const char* NAME = "SbcView";

    SbcView(std::string name, UIManager& ui, PlayerControllerContext& cards, GameManager& game,
            const AchievementsManager& achievements);
    ~SbcView() override;

    void Initialize() override;

    // Opens the challenge of `info` on an empty pitch in its formation, its locked slots locked.
    void Show(const SbcInfo& info);
    // The dropdown's clear: an empty pitch in the same formation.
    void ResetSbc();
    // The top menu's gauges: each number, its ring's fill out of 100 and colour.
    void SetChemistryAndRating(float chem, float rat);

    SbcController& Controller() { return _sbcController; }

protected:
    void WhenShown() override;
    void WhenHidden() override;

private:
    DatabaseManager& _database;
    SbcHandIn _handIn;
    ObjectivesButton& _objectivesButton;
    SbcController& _sbcController;
    Box& _sbcNameObj;
    RichText& _sbcNameText;
    DropdownPanel* _dropdown = nullptr;
    std::vector<Button*> _dropdownButtons;
    SquadGauges _gauges { _ui };
};

}
