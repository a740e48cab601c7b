#pragma once
#include "sbc/SbcObjectives.h"
#include "ui/Panel.h"

#include <vector>

namespace korvel {

class ObjectiveButtonController;

// The objectives of the challenge on the pitch, one row each with its current value and
// target. The panel is 130 high plus 145 for each row; a tap beside it closes it.
class SbcObjectivesPanel : public Panel {
public:
    static constexpr const char* NAME = "SbcObjectivesPanel";
    static constexpr float WIDTH = 940.0f;
    static constexpr float TOP = 130.0f;

    SbcObjectivesPanel(std::string name, UIManager& ui);

    // The objectives as they were last measured.
    void Show(const SbcObjectives& objectives);

    // The panel's rows in order; at least as many as the largest number of objectives shown.
    const std::vector<ObjectiveButtonController*>& Rows() const { return _objectivePrefabs; }

protected:
    void WhenShown() override;
    void WhenHidden() override;

private:
    // SetObjectives: row i shown with objective i, and the height to match.
    void SetObjectives();
    // HideObjectives: every row hidden.
    void HideObjectives();

    std::vector<ObjectiveButtonController*> _objectivePrefabs;
    SbcObjectives _objectives;
};

}
