#pragma once
#include "engine/Node.h"

namespace korvel {

class Box;
class Image;

// The pick game's timer: a bar that fills as the pick time runs, its colour going from green
// through orange to red, with a ball that turns once the time is over.
class PickTimerBar : public Node {
public:
    explicit PickTimerBar(std::string name);
    const char* Kind() const override { return "TimerBar"; }

    // 0 (empty) to 1 (full).
    void Show(float fill);
    float Fill() const { return _fill; }
    Image& Icon() { return _icon; }
    // The bar's colour at a fill.
    static Color ColourAt(float fill);

    void Layout(const Rect& rect) override;

private:
    Box& _track;
    Box& _bar;
    Image& _icon;
    float _fill = 0.0f;
};

}
