#pragma once
#include "engine/BoxLook.h"
#include "engine/Node.h"

namespace korvel {

class Box;

// A horizontal gauge: a rounded track and, over it, the filled part from the left edge.
class FillBar : public Node {
public:
    FillBar(std::string name, const BoxLook& track, const BoxLook& fill);
    const char* Kind() const override { return "FillBar"; }

    // How much is filled, 0 to 1.
    float FillAmount() const { return _fillAmount; }
    void SetFillAmount(float amount);

    void Layout(const Rect& rect) override;

private:
    Box& _fill;
    float _fillAmount = 0.0f;
};

}
