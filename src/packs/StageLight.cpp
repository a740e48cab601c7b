#include "packs/StageLight.h"

#include "engine/Painter.h"

#include <algorithm>

namespace korvel {

StageLight::StageLight(std::string name) : Node(std::move(name))
{
    SetTakesTouches(false);
}

void StageLight::Draw(Painter& painter, const DrawState& state) const
{
    // The tint of the state already carries this light's colour.
    const float size = std::min(state.Bounds.Width, state.Bounds.Height);
    painter.DrawParticle("", state.Bounds.Centre(), size, state, Color::White());
}

}
