#pragma once
#include "engine/Color.h"
#include "engine/Node.h"

namespace korvel {

// A soft light: a disc fading out towards its edge, filling the node's square. Its colour also
// tints everything it holds (the beams around it), so a change of colour is a change of
// modulation and never a new picture.
class StageLight : public Node {
public:
    explicit StageLight(std::string name);
    const char* Kind() const override { return "Light"; }

    const Color& Colour() const { return _colour; }
    void SetColour(const Color& colour) { _colour = colour; }

    Color ContentTint() const override { return _colour; }
    void Draw(Painter& painter, const DrawState& state) const override;

private:
    Color _colour = Color::White();
};

}
