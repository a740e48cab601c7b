/*
 * Lays out one objective row and fills it from an SbcObjective. The constructor creates the empty
 * texts and both marks, and SetObjectiveButton can then be called again and again, as it
 * overwrites everything that depends on the objective. The wording comes from ObjectiveLines.
 */
#include "sbc/ObjectiveButtonController.h"

#include "sbc/ObjectiveLines.h"
#include "ui/ScreenParts.h"
#include "ui/UIManager.h"
#include "ui/UiLook.h"

namespace korvel {

namespace {
constexpr float MARK = 70.0f;

// Centres the mark in the row's height, (145 - 70) / 2 = 37.5 from the top. A corner radius of
// half its size makes the box a circle.
Node& AddMark(Node& row, std::string name, const char* icon, const Color& colour)
{
    auto& mark = AddBox(row, std::move(name), { 20, (ObjectiveButtonController::HEIGHT - MARK) * 0.5f, MARK, MARK },
                        BoxLook { colour, Color::Clear(), 0.0f, MARK * 0.5f });
    mark.SetBlocksTouches(false);
    AddPicture(mark, "icon", icon, { 14, 14, MARK - 28.0f, MARK - 28.0f });
    return mark;
}
}

// The lower line is split into two equal halves: at a width of 1000 each gets 430, so the target
// starts at 542, where the current value ends.
ObjectiveButtonController::ObjectiveButtonController(std::string name, float width)
    : Node(std::move(name)),
      _title(AddHeading(*this, "_title", "", { 110, 14, width - 140.0f, 64 }, 60.0f, TextAlign::Left)),
      _currently(AddText(*this, "_currently", "", { 112, 80, (width - 140.0f) * 0.5f, 50 }, 40.0f)),
      _target(AddText(*this, "_target", "", { 112 + (width - 140.0f) * 0.5f, 80, (width - 140.0f) * 0.5f, 50 }, 40.0f,
                      TextAlign::Right)),
      _met(AddMark(*this, "met", "UI/check", UIManager::GreenColor)),
      _unmet(AddMark(*this, "unmet", "UI/close", UIManager::RedColor))
{
    SetSize({ width, HEIGHT });
    _title.SetShrinkToFit(true, 36.0f);
    auto& rule = AddBox(*this, "rule", { 20, HEIGHT - 3.0f, width - 40.0f, 3 }, BoxLook { UiLook::OUTLINE });
    rule.SetBlocksTouches(false);
}

void ObjectiveButtonController::SetObjectiveButton(const SbcObjective& objective)
{
    _title.SetText(objective.Name);
    _currently.SetText(ObjectiveLines::Currently(objective));
    _target.SetText(ObjectiveLines::Target(objective));
    // Both marks occupy the same place, so they are switched as opposites and one alone is
    // visible.
    _met.SetActive(objective.Done);
    _unmet.SetActive(!objective.Done);
}

}
