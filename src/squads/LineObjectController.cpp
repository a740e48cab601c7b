/*
 * Draws a link as one rounded bar or a row of rounded pieces. SetLineObject places, turns and
 * shows the node, while UpdateLineColor only stores strength and scheme; Draw derives colour and
 * pattern from these each time, so the two calls may come in either order.
 */
#include "squads/LineObjectController.h"

#include "core/SlotText.h"
#include "engine/Painter.h"
#include "squads/SquadModel.h"
#include "ui/UiLook.h"

namespace korvel {

namespace {
constexpr float DASH = 28.0f;
constexpr float DASH_GAP = 16.0f;
constexpr float DOT_GAP = 12.0f;
// A link to an empty slot is no link yet: drawn faint.
constexpr float UNLINKED_ALPHA = 0.45f;
constexpr Color EDGE = UiLook::BACKGROUND.WithAlpha(0.85f);
constexpr float EDGE_WIDTH = 3.5f;
}

LineObjectController::LineObjectController(std::string name) : Node(std::move(name))
{
    // The pivot is the middle of the left edge, so the line grows and turns about its starting
    // point.
    SetPivot({ 0.0f, 0.5f });
    SetTakesTouches(false);
    SetActive(false);
}

Color LineObjectController::LineColor() const
{
    return ChemistryPalette::Of(ColorOfLink(_linkStrength), _scheme);
}

LineObjectController::Pattern LineObjectController::LinePattern() const
{
    if (_linkStrength >= 2)
        return Pattern::Solid;
    // 0 and -1 are both dotted; only the fainter fill in Draw tells them apart.
    return _linkStrength == 1 ? Pattern::Dashed : Pattern::Dotted;
}

void LineObjectController::SetLineObject(int obj1, int obj2, Vec2 fromAnchor, Vec2 from, Vec2 to)
{
    _obj1 = obj1;
    _obj2 = obj2;
    const LinePlacement placement = PlaceLine({ from.X, from.Y, {} }, { to.X, to.Y, {} });
    SetActive(true);
    SetAnchor(fromAnchor);
    SetPosition({});
    SetSize({ placement.Length, THICKNESS });
    SetRotation(placement.AngleDegrees);
}

void LineObjectController::UpdateLineColor(int linkStrength, ChemistryPalette::Scheme scheme)
{
    _linkStrength = linkStrength;
    _scheme = scheme;
}

void LineObjectController::Draw(Painter& painter, const DrawState& state) const
{
    Color fill = LineColor();
    if (_linkStrength < 0)
        fill = fill.WithAlpha(UNLINKED_ALPHA);
    const Rect& line = state.Bounds;
    const float thickness = line.Height;
    // A corner radius of half the thickness makes a dot, as long as it is thick, a full circle.
    const BoxLook look { fill, EDGE, EDGE_WIDTH, thickness * 0.5f };
    const Pattern pattern = LinePattern();
    if (pattern == Pattern::Solid) {
        painter.DrawBox(look, line, state);
        return;
    }
    const float piece = pattern == Pattern::Dashed ? DASH : thickness;
    const float step = piece + (pattern == Pattern::Dashed ? DASH_GAP : DOT_GAP);
    // Only whole pieces are drawn. At width 100, dashes start at 0 and 44; a third at 88 would end
    // at 116 and is left out.
    for (float x = 0.0f; x + piece <= line.Width; x += step)
        painter.DrawBox(look, { line.X + x, line.Y, piece, thickness }, state);
}

}
