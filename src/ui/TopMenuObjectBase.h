#pragma once
#include "engine/Node.h"

namespace korvel {

// One object of the top menu bar; a view shows the objects it uses (UIManager's
// ShowMenuObjects) and hides the others.
class TopMenuObjectBase : public Node {
public:
    using Node::Node;
};

}
