/*
 * Draws the countdown as a ring with a label and a bar beside it. Show stores the clamped fill and
 * recolours the parts, while Layout turns that stored fill into the bar's width.
 */
#include "minigames/MinigameTimerBar.h"

#include "ui/ScreenParts.h"
#include "ui/UIManager.h"
#include "ui/UiLook.h"

#include <algorithm>

namespace korvel {

namespace {
constexpr float RING = 96.0f;
constexpr float BAR_HEIGHT = 36.0f;
constexpr float GAP = 24.0f;

Color BarColour(float fill)
{
    // Both limits are strict: a fill of exactly 0.5 is already orange and exactly 0.25 already
    // red.
    if (fill > MinigameTimerBar::ORANGE_FROM)
        return UIManager::GreenColor;
    return fill > MinigameTimerBar::RED_FROM ? UIManager::OrangeColor : UIManager::RedColor;
}
}

MinigameTimerBar::MinigameTimerBar(std::string name)
    : Node(std::move(name)),
      _track(Add<Box>("track", BoxLook { UiLook::BACKGROUND, UiLook::OUTLINE, 3.0f, BAR_HEIGHT * 0.5f })),
      _bar(Add<Box>("bar", BoxLook { UIManager::GreenColor, Color::Clear(), 0.0f, BAR_HEIGHT * 0.5f })),
      _ring(Add<Box>("ring", BoxLook { UiLook::SURFACE_RAISED, UIManager::GreenColor, 6.0f, RING * 0.5f })),
      _label(AddHeading(*this, "_timerText", "15", { 0, 0, RING, RING }, 64.0f))
{
    for (Box* part : { &_track, &_bar, &_ring })
        part->SetBlocksTouches(false);
}

void MinigameTimerBar::Show(const std::string& label, float fill)
{
    _fill = std::clamp(fill, 0.0f, 1.0f);
    _label.SetText(label);
    const Color colour = BarColour(_fill);
    _bar.SetFill(colour);
    // Copies the current look so that only the outline changes and the ring keeps its fill, width
    // and radius.
    BoxLook ring = _ring.Look();
    ring.Outline = colour;
    _ring.SetLook(ring);
    _label.SetTint(colour);
}

void MinigameTimerBar::Layout(const Rect& rect)
{
    const float top = (rect.Height - RING) * 0.5f;
    _ring.SetRect({ 0.0f, top, RING, RING });
    _label.SetRect({ 0.0f, top, RING, RING });
    const float trackWidth = std::max(0.0f, rect.Width - RING - GAP);
    const Rect track { RING + GAP, (rect.Height - BAR_HEIGHT) * 0.5f, trackWidth, BAR_HEIGHT };
    _track.SetRect(track);
    // An empty bar draws nothing; a nearly empty one keeps its round ends.
    _bar.SetActive(_fill > 0.0f);
    // For a width of 1020 the track is 1020 - 96 - 24 = 900, so half full gives 450; a fill of
    // 0.02 would give 18 and is raised to 36.
    _bar.SetRect({ track.X, track.Y, std::max(BAR_HEIGHT, trackWidth * _fill), BAR_HEIGHT });
}

}
