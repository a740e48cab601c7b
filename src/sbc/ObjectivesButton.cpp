/*
 * Switches one button between a count of met objectives and a finished state. Each of the two
 * methods sets every property the other one changes, so they can be called in any order and
 * repeatedly. The constructor chooses neither state, so one of them has to run before the button
 * is shown.
 */
#include "sbc/ObjectivesButton.h"

#include "ui/ScreenParts.h"
#include "ui/UIManager.h"
#include "ui/UiLook.h"

namespace korvel {

namespace {
constexpr BoxLook OPEN_LOOK = UiLook::RAISED_BOX;
constexpr BoxLook DONE_LOOK { UIManager::GreenColor, Color::FromBytes(0x2A, 0x8C, 0x4C), 4.0f, UiLook::CORNER };
}

ObjectivesButton::ObjectivesButton(std::string name)
    : Button(std::move(name)),
      _box(AddBox(*this, "box", { 0, 0, WIDTH, HEIGHT }, OPEN_LOOK)),
      _label(AddHeading(*this, "Text", "OBJECTIVES", { 40, 20, 460, 110 }, 96.0f, TextAlign::Left)),
      _objectivesButtonText(AddHeading(*this, "_objectivesButtonText", "", { 480, 20, 240, 110 }, 96.0f, TextAlign::Right)),
      _objectivesButtonImage(AddPicture(*this, "_objectivesButtonImage", "UI/check", { 610, 25, 100, 100 }))
{
    SetSize({ WIDTH, HEIGHT });
    _box.SetBlocksTouches(false);
    _objectivesButtonText.SetTint(UiLook::GOLD);
}

void ObjectivesButton::ShowCount(int met, int total)
{
    // The tick spans 610 to 710 and the count's box 480 to 720, so they overlap and one must be
    // hidden whenever the other is active.
    _objectivesButtonImage.SetActive(false);
    _objectivesButtonText.SetActive(true);
    _objectivesButtonText.SetText(std::to_string(met) + "/" + std::to_string(total));
    _label.SetText("OBJECTIVES");
    _label.SetTint(UiLook::TEXT);
    _box.SetLook(OPEN_LOOK);
}

void ObjectivesButton::ShowDone()
{
    _objectivesButtonText.SetActive(false);
    _objectivesButtonImage.SetActive(true);
    _label.SetText("HAND IN");
    _label.SetTint(UiLook::BACKGROUND);
    _box.SetLook(DONE_LOOK);
}

}
