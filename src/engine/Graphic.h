#pragma once
#include "engine/Color.h"
#include "engine/Node.h"

namespace korvel {

// A node that draws something: it has a tint, and by default it stops touches that land on
// it (a panel's box over the view behind it).
class Graphic : public Node {
public:
    using Node::Node;

    const Color& Tint() const { return _tint; }
    void SetTint(const Color& tint) { _tint = tint; }
    void SetBlocksTouches(bool blocks) { _blocksTouches = blocks; }
    bool IsTouchTarget() const override { return _blocksTouches; }

private:
    Color _tint = Color::White();
    bool _blocksTouches = true;
};

}
