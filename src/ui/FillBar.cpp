#include "ui/FillBar.h"

#include "engine/Box.h"

#include <algorithm>

namespace korvel {

namespace {
Box& AddTrack(Node& bar, const BoxLook& look)
{
    auto& track = bar.Add<Box>("track", look);
    track.Stretch();
    track.SetBlocksTouches(false);
    return track;
}
}

FillBar::FillBar(std::string name, const BoxLook& track, const BoxLook& fill)
    : Node(std::move(name)), _fill((AddTrack(*this, track), Add<Box>("fill", fill)))
{
    _fill.SetAnchors({ 0.0f, 0.0f }, { 0.0f, 1.0f });
    _fill.SetPivot({ 0.0f, 0.5f });
    _fill.SetBlocksTouches(false);
}

void FillBar::SetFillAmount(float amount)
{
    _fillAmount = std::clamp(amount, 0.0f, 1.0f);
}

void FillBar::Layout(const Rect& rect)
{
    // The filled part is never narrower than its rounded ends, so a small share still reads
    // as a bar; an empty gauge shows no fill at all.
    const float ends = std::min(rect.Height, rect.Width);
    const float width = _fillAmount <= 0.0f ? 0.0f : std::max(ends, rect.Width * _fillAmount);
    _fill.SetVisible(width > 0.0f);
    _fill.SetSize({ width, 0.0f });
    Node::Layout(rect);
}

}
