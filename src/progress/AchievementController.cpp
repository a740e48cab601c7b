/*
 * Builds an achievement row's parts once and refills them for whichever achievement the row is
 * given. AchievementRows decides the state, texts, opacity and outline, and this code copies them
 * onto the parts; only the bar's fill is worked out here, from the manager's counter. Filling a
 * row drops its tap handler, so SetAction has to come after SetAchievement.
 */
#include "progress/AchievementController.h"

#include "data/Achievement.h"
#include "progress/AchievementRows.h"
#include "progress/OutlineTint.h"
#include "progress/AchievementsManager.h"
#include "ui/FillBar.h"
#include "ui/ScreenParts.h"
#include "ui/UIManager.h"
#include "ui/UiLook.h"

namespace korvel {

namespace {
constexpr float WIDTH = 1020.0f;

Box& Build(Node& row)
{
    // The box is 250 high in a row of 270, which leaves a gap of 20 before the next row.
    auto& outline = AddBox(row, "outline", { 0, 0, WIDTH, AchievementController::HEIGHT - 20.0f }, UiLook::SURFACE_BOX);
    outline.SetBlocksTouches(false);
    return outline;
}

// The solved mark: a green disc with a white tick.
Node& AddSolvedMark(Node& row)
{
    // A corner radius of 65, half the side of 130, makes the square box a disc.
    auto& mark = AddBox(row, "_solvedMark", { WIDTH - 150.0f, 55, 130, 130 },
                        BoxLook { UIManager::GreenColor, Color::Clear(), 0.0f, 65.0f });
    mark.SetBlocksTouches(false);
    AddPicture(mark, "tick", "UI/check", { 25, 25, 80, 80 });
    return mark;
}

// How far the counter has come, where a ready row shows its reward instead.
FillBar& AddProgressBar(Node& row)
{
    auto& bar = row.Add<FillBar>("progressBar", BoxLook { UiLook::BACKGROUND, UiLook::OUTLINE, 2.0f, 14.0f },
                                 BoxLook { UIManager::RedColor, Color::Clear(), 0.0f, 14.0f });
    bar.SetRect({ 262, 176, 560, 28 });
    return bar;
}
}

// The parts are added to the row as the members are initialised, which follows their declaration
// order in the header, so reordering the members also reorders the children. The outline comes
// first, ahead of the contents it surrounds.
AchievementController::AchievementController(std::string name, const AchievementRows& rows,
                                             const AchievementsManager& achievements)
    : Button(std::move(name)),
      _rows(rows),
      _achievements(achievements),
      _outline(Build(*this)),
      _image(AddPicture(*this, "image", "", { 24, 20, 210, 210 })),
      _titleText(AddHeading(*this, "_titleText", "", { 260, 22, 520, 76 }, 72.0f, TextAlign::Left)),
      _descriptionText(AddText(*this, "_descriptionText", "", { 262, 96, 540, 58 }, 38.0f)),
      _progressText(AddHeading(*this, "_progressText", "", { WIDTH - 250.0f, 30, 220, 80 }, 68.0f, TextAlign::Right)),
      _solvedMark(AddSolvedMark(*this)),
      _rewardsText(AddText(*this, "_rewardsText", "", { 262, 160, 740, 60 }, 38.0f)),
      _progressBar(AddProgressBar(*this))
{
    _descriptionText.SetTint(UiLook::TEXT_MUTED);
    _descriptionText.SetShrinkToFit(true, 26.0f);
    _rewardsText.SetShrinkToFit(true, 26.0f);
}

void AchievementController::SetAchievement(const Achievement& achievement)
{
    // A reused row must not keep the handler set for its previous achievement.
    RemoveAction();
    // Only the address is kept, so the achievement must outlive its time in this row.
    _achievement = &achievement;
    _image.SetKey(achievement.ImageKey());
    _titleText.SetText(achievement.Name);
    _descriptionText.SetText(achievement.Description);

    const AchievementRow row = _rows.RowOf(achievement);
    _progressText.SetActive(row.What != AchievementRow::State::Collected);
    _progressText.SetText(row.ProgressText);
    _progressText.SetTint(OutlineTint(row.Outline));
    _solvedMark.SetActive(row.SolvedMark);
    _rewardsText.SetActive(!row.RewardText.empty());
    _rewardsText.SetText(row.RewardText);
    _progressBar.SetActive(row.What == AchievementRow::State::InProgress);
    // The check on Value avoids a division by zero; a counter of 3 with a Value of 10 fills the
    // bar to 0.3. With a Value of 0 or less the bar shows but keeps its earlier fill.
    if (row.What == AchievementRow::State::InProgress && achievement.Value > 0)
        _progressBar.SetFillAmount(static_cast<float>(_achievements.GetAchievementCounter(achievement.Category))
                                   / static_cast<float>(achievement.Value));
    SetTakesTouches(row.Tappable);
    SetOpacity(row.Opacity);
    const bool ready = row.What == AchievementRow::State::Ready;
    _outline.SetLook(BoxLook { ready ? UiLook::SURFACE_RAISED : UiLook::SURFACE, OutlineTint(row.Outline), ready ? 6.0f : 4.0f,
                               UiLook::CORNER });
}

void AchievementController::SetAction(std::function<void(AchievementController&)> action)
{
    // The handler captures this row, and _action holds the subscription so that RemoveAction can
    // end it. `action` must not be empty: calling an empty std::function throws.
    _action = Clicked.Subscribe([this, action = std::move(action)] { action(*this); });
}

void AchievementController::RemoveAction()
{
    _action.Reset();
}

}
