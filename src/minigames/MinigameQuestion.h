#pragma once
#include "engine/Color.h"
#include "engine/Rect.h"
#include "minigames/MinigameStage.h"

#include <string>

namespace korvel {

class Box;
class Node;
class RichText;

// The colour a verdict is shown in: right green, wrong red, out of time orange.
Color OutcomeColour(MinigameStage::Outcome outcome);

// The question under a minigame's cards, `question` with its `_questionText`, pinned to the
// bottom of the shortest screen; after an answer its frame and text take the verdict's colour.
class MinigameQuestion {
public:
    MinigameQuestion(Node& view, const Rect& rect, float shortHeight, float fontSize, float padding);

    // A question in the neutral look.
    void Show(const std::string& text);
    void ShowOutcome(MinigameStage::Outcome outcome);
    // The neutral look, keeping the text.
    void ResetLook();

    RichText& Text() { return _text; }

private:
    Box& _box;
    RichText& _text;
};

}
