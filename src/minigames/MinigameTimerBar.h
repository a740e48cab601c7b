#pragma once
#include "engine/Node.h"

#include <string>

namespace korvel {

class Box;
class RichText;

// The round's clock on a minigame screen: the seconds left in a ring at the left and a bar
// that empties, green, then orange, then red as the time runs out.
class MinigameTimerBar : public Node {
public:
    static constexpr float ORANGE_FROM = 0.5f;
    static constexpr float RED_FROM = 0.25f;

    explicit MinigameTimerBar(std::string name);
    const char* Kind() const override { return "TimerBar"; }

    void Show(const std::string& label, float fill);
    float Fill() const { return _fill; }
    RichText& Label() { return _label; }

    void Layout(const Rect& rect) override;

private:
    Box& _track;
    Box& _bar;
    Box& _ring;
    RichText& _label;
    float _fill = 1.0f;
};

}
