/*
 * Builds the question box with its text inside and recolours the two together, from the neutral
 * look to a verdict's colour and back.
 */
#include "minigames/MinigameQuestion.h"

#include "engine/Box.h"
#include "engine/RichText.h"
#include "ui/ScreenParts.h"
#include "ui/UIManager.h"
#include "ui/UiLook.h"

namespace korvel {

namespace {
constexpr BoxLook QUESTION_LOOK { UiLook::SURFACE, UiLook::OUTLINE, 4.0f, 30.0f };
}

Color OutcomeColour(MinigameStage::Outcome outcome)
{
    switch (outcome) {
    case MinigameStage::Outcome::Right:
        return UIManager::GreenColor;
    case MinigameStage::Outcome::Wrong:
        return UIManager::RedColor;
    case MinigameStage::Outcome::TimeOver:
        break;
    }
    // Time over leaves the switch to end here, so a value outside the enum would also get orange.
    return UIManager::OrangeColor;
}

// The text is created inside _box, so _box has to stay the first member declared.
MinigameQuestion::MinigameQuestion(Node& view, const Rect& rect, float shortHeight, float fontSize, float padding)
    : _box(AddBox(view, "question", rect, QUESTION_LOOK)),
      _text(AddText(_box, "_questionText", "", {}, fontSize, TextAlign::Centre))
{
    PinToBottom(_box, rect, shortHeight);
    _text.Stretch(padding);
}

void MinigameQuestion::Show(const std::string& text)
{
    // A new question also drops the colours the last verdict left behind.
    _text.SetText(text);
    ResetLook();
}

void MinigameQuestion::ShowOutcome(MinigameStage::Outcome outcome)
{
    const Color colour = OutcomeColour(outcome);
    _box.SetLook(BoxLook { colour.WithAlpha(0.22f), colour, 6.0f, QUESTION_LOOK.CornerRadius });
    _text.SetTint(colour);
}

void MinigameQuestion::ResetLook()
{
    _box.SetLook(QUESTION_LOOK);
    _text.SetTint(UiLook::TEXT);
}

}
