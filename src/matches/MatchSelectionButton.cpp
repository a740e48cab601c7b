/*
 * Builds one opponent's row and refills it at each showing. The constructor lays out the fixed
 * parts once; SetButton then fills in the squad and rewards, SetBeaten sets the look and touch
 * state, and ButtonHidden empties the ring, its number and the rewards. The ring's tween is shared
 * state: it is killed before a new fill and before a reset.
 */
#include "matches/MatchSelectionButton.h"

#include "data/Squad.h"
#include "engine/Box.h"
#include "engine/Image.h"
#include "engine/RichText.h"
#include "engine/Tweener.h"
#include "progress/RewardObjectController.h"
#include "ui/ScreenParts.h"
#include "ui/TopMenuObjectMiddle.h"
#include "ui/UIManager.h"
#include "ui/UiLook.h"

namespace korvel {

namespace {
constexpr float WIDTH = 1020.0f;
constexpr float OVERALL_MAXIMUM = 200.0f;
constexpr Rect RING { 790, 40, 190, 190 };
constexpr Vec2 REWARD_SIZE { 190.0f, 170.0f };

// The ring starts empty and fills radially; the track is its child, stretched over the same area.
Image& AddRing(Node& button)
{
    auto& circle = AddPicture(button, "_overallCircle", TopMenuObjectMiddle::GAUGE_RING, RING);
    circle.SetFillMethod(Image::Fill::Radial);
    circle.SetFillAmount(0.0f);
    auto& track = AddPicture(circle, "track", TopMenuObjectMiddle::GAUGE_TRACK, {});
    track.Stretch();
    track.SetTint(UiLook::OUTLINE);
    return circle;
}

// One star or fewer gives green, two orange, three or more red.
Color BandColour(int stars)
{
    return stars <= 1 ? UIManager::GreenColor : stars == 2 ? UIManager::OrangeColor : UIManager::RedColor;
}

Node& AddBeatenStamp(Node& button)
{
    auto& stamp = AddBox(button, "_beatenStamp", { 700, 290, 290, 80 },
                         BoxLook { UiLook::BACKGROUND, UIManager::GreenColor, 4.0f, 16.0f });
    stamp.SetBlocksTouches(false);
    AddPicture(stamp, "icon", "UI/check", { 16, 12, 56, 56 }).SetTint(UIManager::GreenColor);
    AddHeading(stamp, "Text", "BEATEN", { 80, 6, 190, 70 }, 60.0f).SetTint(UIManager::GreenColor);
    // Hidden until SetBeaten(true) shows it.
    stamp.SetActive(false);
    return stamp;
}
}

MatchSelectionButton::MatchSelectionButton(std::string name, UIManager& ui, PlayerControllerContext& cards, std::string band,
                                           int stars)
    : Button(std::move(name)),
      _ui(ui),
      _nameText(AddHeading(*this, "_nameText", "", { 40, 100, 720, 110 }, 96.0f, TextAlign::Left)),
      _overallCircle(AddRing(*this)),
      _overallText(AddHeading(*this, "_overallText", "", { RING.X + 25, RING.Y + 45, RING.Width - 50, 100 }, 84.0f)),
      _beatenStamp(AddBeatenStamp(*this))
{
    SetSize({ WIDTH, HEIGHT });
    auto& background = Add<Box>("background", UiLook::RAISED_BOX);
    background.Stretch();
    // The background is added after the parts made in the initialiser list, so it is moved to the
    // first place to lie behind them.
    background.SetSiblingIndex(0);
    const Color colour = BandColour(stars);
    auto& chip = AddBox(*this, "band", { 40, 30, 300, 70 }, BoxLook { colour.WithAlpha(0.18f), colour, 3.0f, 14.0f });
    chip.SetBlocksTouches(false);
    AddHeading(chip, "Text", std::move(band), { 16, 4, 170, 62 }, 56.0f, TextAlign::Left).SetTint(colour);
    // Stars start at 190, 226 and 262, so the third ends at 296, inside the 300 wide chip.
    for (int star = 0; star < stars; ++star)
        AddPicture(chip, "star" + std::to_string(star), "UI/star", { 190.0f + 36.0f * static_cast<float>(star), 17, 34, 34 })
            .SetTint(colour);
    AddHeading(*this, "overallLabel", "OVERALL", { RING.X, RING.Y + RING.Height + 4, RING.Width, 50 }, 44.0f)
        .SetTint(UiLook::TEXT_MUTED);
    AddHeading(*this, "rewardLabel", "WIN", { 40, 250, 120, 80 }, 64.0f, TextAlign::Left).SetTint(UiLook::GOLD);
    for (std::size_t i = 0; i < REWARD_WIDGETS; ++i) {
        auto& reward = Add<RewardObjectController>("reward" + std::to_string(i), cards);
        // The widgets start at 170 and 400, and the second ends at 590, left of the stamp at 700.
        reward.SetRect({ 170.0f + static_cast<float>(i) * (REWARD_SIZE.X + 40.0f), 210, REWARD_SIZE.X, REWARD_SIZE.Y });
        _rewards[i] = &reward;
    }
    _overallText.SetTint(UiLook::TEXT);
}

void MatchSelectionButton::SetButton(const Squad& squad, const std::vector<std::string>& rewards)
{
    _nameText.SetText(squad.Name);
    const int overall = squad.Overall;
    _overallCircle.SetTint(_ui.GetSliderColor(static_cast<float>(overall), OVERALL_MAXIMUM));
    _ui.Tweens().Kill(_overallCircle);
    // An Overall of 150 fills 0.75 of the ring. The number is written only when the fill
    // completes, FILL_SECONDS later.
    _ui.Tweens().Fill(_overallCircle, static_cast<float>(overall) / OVERALL_MAXIMUM, FILL_SECONDS).OnComplete([this, overall] {
        _overallText.SetText(std::to_string(overall));
    });
    for (std::size_t i = 0; i < REWARD_WIDGETS; ++i) {
        // A single part hides the second widget; parts beyond the second are not shown.
        _rewards[i]->SetActive(i < rewards.size());
        if (i < rewards.size())
            _rewards[i]->SetReward(rewards[i]);
    }
}

void MatchSelectionButton::SetBeaten(bool beaten)
{
    // Both states are set in full, because the same button is used again when the opponents
    // change.
    SetTakesTouches(!beaten);
    SetOpacity(beaten ? INACTIVE_OPACITY : 1.0f);
    _beatenStamp.SetActive(beaten);
}

void MatchSelectionButton::ButtonHidden()
{
    // Killed first, or a running fill would go on writing to the ring after it is emptied.
    _ui.Tweens().Kill(_overallCircle);
    _overallCircle.SetFillAmount(0.0f);
    _overallText.SetText("");
    for (RewardObjectController* reward : _rewards) {
        reward->RewardHidden();
        reward->SetActive(false);
    }
}

}
