/*
 * Tints a copy of the look at each draw, so the stored colours stay as they were set.
 */
#include "engine/Box.h"

#include "engine/Painter.h"

namespace korvel {

Box::Box(std::string name, BoxLook look) : Graphic(std::move(name)), _look(look) { }

void Box::Draw(Painter& painter, const DrawState& state) const
{
    BoxLook look = _look;
    look.Fill = look.Fill * Tint();
    look.Outline = look.Outline * Tint();
    painter.DrawBox(look, state.Bounds, state);
}

}
