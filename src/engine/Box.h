#pragma once
#include "engine/BoxLook.h"
#include "engine/Graphic.h"

namespace korvel {

// A filled box with rounded corners and an outline: panel backgrounds, frames, bars. The
// tint multiplies both colours.
class Box : public Graphic {
public:
    explicit Box(std::string name, BoxLook look = {});
    const char* Kind() const override { return "Box"; }

    const BoxLook& Look() const { return _look; }
    void SetLook(const BoxLook& look) { _look = look; }
    void SetFill(const Color& fill) { _look.Fill = fill; }

    void Draw(Painter& painter, const DrawState& state) const override;

private:
    BoxLook _look;
};

}
