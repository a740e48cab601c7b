#pragma once
#include "engine/Color.h"
#include "engine/Node.h"
#include "engine/NodeRef.h"

namespace korvel {

class Image;
class ScrollArea;

// Fades over the ends of a scrolling list where more of it lies beyond the edge, so that a
// list cut by the screen's edge shows that it scrolls. Placed over the list (its rectangle is
// the list's), in the colour of what lies behind it; it takes no touches.
class ScrollHint : public Node {
public:
    static constexpr float FADE_WIDTH = 110.0f;

    ScrollHint(std::string name, ScrollArea& list, const Color& background);

    bool StartShown() const;
    bool EndShown() const;

    void Update(double seconds) override;

private:
    NodeRef<ScrollArea> _list;
    Image& _start;
    Image& _end;
};

}
