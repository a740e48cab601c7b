#pragma once
#include "matches/MatchSquadView.h"

namespace korvel {

struct BaseClass;

// The player's side on the pitch before kick-off: the saved squad chosen for the match (the
// best one at first), which _changeSquadButton swaps for another saved squad; a draft's side
// cannot be changed. _nextButton starts the match.
class MatchChooseSquadView : public MatchSquadView {
public:
    static constexpr const char* NAME = "MatchChooseSquadView";

    MatchChooseSquadView(std::string name, UIManager& ui, PlayerControllerContext& cards);

    // The filter panel's pick: the saved squad with that id plays instead.
    void SquadPicked(const BaseClass& record);

protected:
    void WhenShown() override;
    const Squad& ShownSquad() const override { return _mine; }
    // The match, with the opponent and the side shown.
    void Next() override;

private:
    void ChangeSquad();

    Button& _changeSquadButton;
};

}
