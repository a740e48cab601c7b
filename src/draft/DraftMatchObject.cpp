/*
 * Builds one node of the draft's ladder as an outlined box with texts, and changes it piece by
 * piece. The constructor adds the fixed parts once; the setters then only replace a text, a tint
 * or the box's look. Names, score, state and outline are set independently, so a caller that
 * redraws a node has to call each setter, or an old value stays on show.
 */
#include "draft/DraftMatchObject.h"

#include "engine/Box.h"
#include "ui/ScreenParts.h"
#include "ui/UIManager.h"
#include "ui/UiLook.h"

namespace korvel {

namespace {
constexpr float OUTLINE_WIDTH = 7.0f;

// Used at construction and on each change of outline, since the box is given a complete look each
// time: only the outline's colour differs.
BoxLook Look(const Color& outline)
{
    return { UiLook::SURFACE, outline, OUTLINE_WIDTH, UiLook::CORNER };
}
}

DraftMatchObject::DraftMatchObject(std::string name)
    : Node(std::move(name)),
      _outline(AddBox(*this, "_outline", { 0, 0, SIZE.X, SIZE.Y }, Look(UIManager::WhiteColor))),
      _titleText(AddHeading(*this, "_titleText", "", { 40, 14, 540, 66 }, 62.0f, TextAlign::Left)),
      _nameText(AddText(*this, "_nameText", "", { 40, 86, 540, 76 }, 44.0f)),
      _overallText(AddHeading(*this, "_overallText", "", { 580, 14, 170, 100 }, 80.0f)),
      _overallLabel(AddText(*this, "_overallLabel", "OVERALL", { 560, 112, 210, 50 }, 30.0f, TextAlign::Centre)),
      _scoreText(AddHeading(*this, "_scoreText", "", { 750, 10, 230, 100 }, 96.0f)),
      _stateText(AddHeading(*this, "_stateText", "", { 750, 110, 230, 56 }, 50.0f))
{
    SetSize(SIZE);
    _outline.SetBlocksTouches(false);
    _titleText.SetTint(UiLook::GOLD);
    _nameText.SetBold(true);
    _overallText.SetTint(UiLook::TEXT_MUTED);
    _overallLabel.SetTint(UiLook::TEXT_MUTED);
}

void DraftMatchObject::SetNode(const std::string& title, const std::string& name, int overall)
{
    _titleText.SetText(title);
    _nameText.SetText(name);
    // An Overall of 0 or less means there is none to show: 84 shows "84" with its label, 0 blanks
    // the number and hides the label.
    _overallText.SetText(overall > 0 ? std::to_string(overall) : std::string());
    _overallLabel.SetActive(overall > 0);
}

void DraftMatchObject::SetOutline(const Color& outline)
{
    _outline.SetLook(Look(outline));
}

const Color& DraftMatchObject::Outline() const
{
    return _outline.Look().Outline;
}

void DraftMatchObject::SetScore(const std::string& score, const Color& colour)
{
    _scoreText.SetText(score);
    _scoreText.SetTint(colour);
}

void DraftMatchObject::SetState(const std::string& state, const Color& colour)
{
    _stateText.SetText(state);
    _stateText.SetTint(colour);
}

// Title, name, Overall and state stay as they are until SetNode and SetState replace them.
void DraftMatchObject::NodeHidden()
{
    SetScore("", UiLook::TEXT);
    SetOutline(UIManager::WhiteColor);
}

}
