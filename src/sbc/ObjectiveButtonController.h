#pragma once
#include "engine/Node.h"

namespace korvel {

class RichText;
struct SbcObjective;

// One row of the objectives panel: what is asked, what the pitch has now (green once met,
// red before, with a tick or a cross beside it) and the target.
class ObjectiveButtonController : public Node {
public:
    static constexpr float HEIGHT = 145.0f;

    ObjectiveButtonController(std::string name, float width);

    // SetObjectiveButton.
    void SetObjectiveButton(const SbcObjective& objective);

private:
    RichText& _title;
    RichText& _currently;
    RichText& _target;
    Node& _met;
    Node& _unmet;
};

}
