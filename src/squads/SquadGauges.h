#pragma once

namespace korvel {

class TopMenuObjectMiddle;
class UIManager;

// The top menu's rating and chemistry gauges of a squad screen: each ring fills to its value
// in the slider colour while its number counts there from what it showed before.
class SquadGauges {
public:
    // How long a gauge takes to reach its new value.
    static constexpr double SECONDS = 0.3;

    explicit SquadGauges(UIManager& ui) : _ui(ui) { }

    void Show(TopMenuObjectMiddle& middle, float chemistry, float rating);

private:
    UIManager& _ui;
    int _shownRating = 0;
    int _shownChemistry = 0;
};

}
