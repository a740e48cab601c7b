/*
 * Draws the pick timer as a ball followed by a rounded bar, both coloured from one clamped fill.
 * Show stores the fill and recolours the two at once, while Layout works out the bar's width from
 * the stored fill.
 */
#include "online/PickTimerBar.h"

#include "ui/ScreenParts.h"
#include "ui/UIManager.h"
#include "ui/UiLook.h"

#include <algorithm>

namespace korvel {

namespace {
constexpr float ICON = 96.0f;
constexpr float BAR_HEIGHT = 36.0f;
constexpr float GAP = 24.0f;
}

PickTimerBar::PickTimerBar(std::string name)
    : Node(std::move(name)),
      _track(Add<Box>("track", BoxLook { UiLook::BACKGROUND, UiLook::OUTLINE, 3.0f, BAR_HEIGHT * 0.5f })),
      _bar(Add<Box>("bar", BoxLook { UIManager::GreenColor, Color::Clear(), 0.0f, BAR_HEIGHT * 0.5f })),
      _icon(AddPicture(*this, "icon", "UI/ball", {}))
{
    // With the pivot in its middle the ball turns about itself, and Layout places it by its
    // centre.
    _icon.SetPivot({ 0.5f, 0.5f });
    _icon.SetSize({ ICON, ICON });
    for (Node* part : std::initializer_list<Node*> { &_track, &_bar, &_icon })
        part->SetTakesTouches(false);
}

Color PickTimerBar::ColourAt(float fill)
{
    const float t = std::clamp(fill, 0.0f, 1.0f);
    // Two blends meet at orange: a fill of 0.25 is halfway from green to orange, 0.75 halfway from
    // orange to red.
    return t < 0.5f ? Color::Lerp(UIManager::GreenColor, UIManager::OrangeColor, t * 2.0f)
                    : Color::Lerp(UIManager::OrangeColor, UIManager::RedColor, (t - 0.5f) * 2.0f);
}

void PickTimerBar::Show(float fill)
{
    _fill = std::clamp(fill, 0.0f, 1.0f);
    const Color colour = ColourAt(_fill);
    _bar.SetFill(colour);
    _icon.SetTint(colour);
}

void PickTimerBar::Layout(const Rect& rect)
{
    _icon.SetPosition({ ICON * 0.5f, rect.Height * 0.5f });
    const float trackWidth = std::max(0.0f, rect.Width - ICON - GAP);
    const Rect track { ICON + GAP, (rect.Height - BAR_HEIGHT) * 0.5f, trackWidth, BAR_HEIGHT };
    _track.SetRect(track);
    // An empty bar draws nothing; a nearly empty one keeps its round ends.
    _bar.SetActive(_fill > 0.0f);
    // On a track 840 wide, a fill of 0.02 would be 16.8 and is drawn 36 wide.
    _bar.SetRect({ track.X, track.Y, std::max(BAR_HEIGHT, trackWidth * _fill), BAR_HEIGHT });
}

}
