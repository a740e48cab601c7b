#pragma once
#include "matches/MatchSquadView.h"

namespace korvel {

// The opponent's squad on the pitch, before the player chooses a squad to face it; a tap on a
// card shows it large.
class MatchOpponentView : public MatchSquadView {
public:
    static constexpr const char* NAME = "MatchOpponentView";

    MatchOpponentView(std::string name, UIManager& ui, PlayerControllerContext& cards);

protected:
    const Squad& ShownSquad() const override { return _opponent; }
    // The squad choice, with the same two squads.
    void Next() override;
};

}
