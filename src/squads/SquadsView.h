#pragma once
#include "squads/SquadGauges.h"
#include "ui/View.h"

#include <memory>
#include <string>
#include <vector>

namespace korvel {

class AchievementsManager;
struct BaseClass;
class Box;
class DatabaseManager;
class DropdownPanel;
class FilterPanel;
class Image;
class RichText;
class SavedSquadStore;
class SquadCreateController;
struct PlayerControllerContext;
struct Squad;

// The squads screen: a pitch to lay out owned cards in a formation, with rating and chemistry
// in the top menu. Its dropdown starts a new squad, picks a formation, loads a saved squad (to
// show or delete it) and saves the squad on the pitch under a name. Every visit starts from an
// empty pitch in the first formation.
class SquadsView : public View {
public:
    static constexpr const char* NAME = "SquadsView";
    static constexpr const char* NO_SAVED_SQUADS = "No saved squads found!";
    static constexpr const char* SQUAD_NOT_FULLY_SET = "Squad not fully set!";

    SquadsView(std::string name, UIManager& ui, PlayerControllerContext& cards, AchievementsManager& achievements);
    ~SquadsView() override;

    void Initialize() override;

    // The saved squad on the pitch, in its formation (the first one when that is unknown); a
    // card key that names no card leaves its slot empty.
    void LoadSquad(const Squad& squadToShow);
    // The name label shows the name the squad was just saved under.
    void SquadInsertedIntoSave();
    // An empty pitch in the same formation, without a name.
    void ResetSquad();
    // A pick of the filter panel: a formation is applied, a saved squad offered to show or
    // delete; anything else is ignored.
    void SetFilter(const BaseClass& baseClass);
    // The top menu's gauges: each number, its ring's fill out of 100 and colour.
    void SetChemistryAndRating(float chem, float rat);

    SquadCreateController& Controller() { return _squadCreateController; }
    // The saved squads, which the show-or-delete panel deletes from too.
    SavedSquadStore& Store() { return *_store; }

protected:
    void WhenShown() override;
    void WhenHidden() override;

private:
    void Warn(const char* message);

    DatabaseManager& _database;
    std::unique_ptr<SavedSquadStore> _store;
    SquadCreateController& _squadCreateController;
    Box& _currentSquadObj;
    RichText& _currentSquadText;
    FilterPanel* _filterPanel = nullptr;
    DropdownPanel* _dropdown = nullptr;
    std::vector<Button*> _dropdownButtons;
    SquadGauges _gauges { _ui };
};

}
