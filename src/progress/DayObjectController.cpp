/*
 * Draws one day of the gift run as a border, a label and a reward widget, which the constructor
 * adds as children. SetDay fills all three from values already worked out by DailyGifts.
 * CollectedReward changes a day on screen without a new SetDay: it plays a short punch on the
 * scale and recolours the border and label.
 */
#include "progress/DayObjectController.h"

#include "engine/Box.h"
#include "engine/PropertyTrack.h"
#include "engine/Tweener.h"
#include "progress/OutlineTint.h"
#include "progress/RewardObjectController.h"
#include "ui/ScreenParts.h"
#include "ui/UiLook.h"

#include <cmath>
#include <numbers>

namespace korvel {

namespace {
Box& Build(Node& day)
{
    auto& border = day.Add<Box>("border", UiLook::SURFACE_BOX);
    border.Stretch();
    border.SetBlocksTouches(false);
    return border;
}

RichText& AddLabel(Node& day)
{
    auto& label = AddHeading(day, "label", "", {}, 64.0f);
    label.SetAnchors({ 0.0f, 0.0f }, { 1.0f, 0.0f });
    label.SetPivot({ 0.5f, 0.0f });
    label.SetPosition({ 0.0f, 12.0f });
    label.SetSize({ -20.0f, 70.0f });
    return label;
}

RewardObjectController& AddReward(Node& day, PlayerControllerContext& cards)
{
    auto& reward = day.Add<RewardObjectController>("reward", cards);
    reward.SetAnchors({ 0.0f, 0.0f }, { 1.0f, 1.0f });
    reward.SetPivot({ 0.5f, 0.5f });
    reward.SetPosition({ 0.0f, 40.0f });
    // The size is taken off the day's own: a day 350 high leaves 240 for the reward, which the 40
    // shift puts between 95 and 335, clear of the label that ends at 82.
    reward.SetSize({ -40.0f, -110.0f });
    return reward;
}
}

DayObjectController::DayObjectController(std::string name, PlayerControllerContext& cards, Tweener& tweens)
    : Node(std::move(name)), _tweens(tweens), _border(Build(*this)), _label(AddLabel(*this)), _reward(AddReward(*this, cards))
{
}

void DayObjectController::SetDay(const DailyGifts::Day& day)
{
    _label.SetText(day.Label);
    DrawBorder(day.Border);
    _reward.SetReward(day.Reward);
}

void DayObjectController::CollectedReward()
{
    // A punch: the scale swings around 1 and settles back on it as the swing dies away.
    _tweens.Kill(*this, true);
    // Read only after the kill: a scale taken in the middle of an earlier punch would become the
    // size this one settles on.
    const Vec2 rest = Scale();
    _tweens
        .Start(std::make_unique<PropertyTrack<float>>(
                   *this, 1.0f, [](Node&) { return 0.0f; },
                   [rest](Node& node, const float& t) {
                       // As t runs from 0 to 1 the sine makes five full swings. At t = 0.05 it
                       // peaks at 1, giving 0.1 * 0.95 = 0.095 on top of the resting scale; at t =
                       // 1 the last factor is 0, so the day ends at its resting scale.
                       const float swing = PUNCH * std::sin(t * PUNCH_VIBRATIONS * std::numbers::pi_v<float>) * (1.0f - t);
                       node.SetScale(rest + Vec2 { swing, swing });
                   }),
               PUNCH_SECONDS)
        .SetEase(Ease::Linear);
    DrawBorder(OutlineColor::Green);
}

void DayObjectController::DrawBorder(OutlineColor colour)
{
    // White marks today's waiting gift, which alone gets the raised fill and the gold label.
    _border.SetLook(BoxLook { colour == OutlineColor::White ? UiLook::SURFACE_RAISED : UiLook::SURFACE, OutlineTint(colour), 6.0f,
                              UiLook::CORNER });
    _label.SetTint(colour == OutlineColor::White ? UiLook::GOLD : UiLook::TEXT);
}

}
