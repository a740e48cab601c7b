#pragma once
#include "squads/SquadGauges.h"
#include "data/Draft.h"
#include "ui/UIManager.h"
#include "ui/View.h"

#include <optional>

namespace korvel {

class Box;
class Button;
class DatabaseManager;
class Image;
class MatchSquadController;
class RichText;
struct PlayerControllerContext;

// What the opponent screen and the squad choice screen share: both are shown with the
// opponent and the player's side (a saved squad, or the draft) and lay one squad out on the
// pitch with its name, its rating and chemistry in the top menu's gauges; back goes back and
// _nextButton goes on.
class MatchSquadView : public View {
public:
    void Show(const Squad& opponent, const Squad& mine);
    void Show(const Squad& opponent, const Draft& mine);
    using View::Show;

    MatchSquadController& Controller() { return _matchSquadController; }
    bool IsDraft() const { return _draft.has_value(); }

protected:
    MatchSquadView(std::string name, UIManager& ui, PlayerControllerContext& cards, std::string nextLabel);

    void WhenShown() override;
    void WhenHidden() override;

    // The squad the screen lays out, and what the next button does.
    virtual const Squad& ShownSquad() const = 0;
    virtual void Next() = 0;

    // Lays the squad out again (the player's side changed).
    void LayOut();
    // Goes on to a view shown with the two squads, remembered.
    template <typename T>
    void ShowWithSquads()
    {
        if (_draft)
            _ui.ShowView<T>(_opponent, *_draft, true);
        else
            _ui.ShowView<T>(_opponent, _mine, true);
    }

    DatabaseManager& _database;
    Squad _opponent;
    Squad _mine;
    std::optional<Draft> _draft;
    Button& _nextButton;

private:
    void SetChemistryAndRating(float chem, float rat);

    MatchSquadController& _matchSquadController;
    Box& _nameObj;
    RichText& _nameText;
    SquadGauges _gauges { _ui };
};

}
