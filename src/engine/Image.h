#pragma once
#include "engine/Graphic.h"

#include <string>

namespace korvel {

// A picture by key ("Nations/13", "goldSmall"), tinted. It can keep the picture's aspect
// inside its rectangle, and show only a part of it for gauges: a horizontal fill from the
// left (or the right) or a radial fill clockwise from the top.
class Image : public Graphic {
public:
    enum class Fill { Whole, Horizontal, Radial };
    enum class FillOrigin { Start, End };

    explicit Image(std::string name, std::string key = {});
    const char* Kind() const override { return "Image"; }

    const std::string& Key() const { return _key; }
    void SetKey(std::string key) { _key = std::move(key); }
    bool PreserveAspect() const { return _preserveAspect; }
    void SetPreserveAspect(bool preserve) { _preserveAspect = preserve; }
    Fill FillMethod() const { return _fill; }
    void SetFillMethod(Fill fill) { _fill = fill; }
    // How much of the picture shows, 0 to 1.
    float FillAmount() const { return _fillAmount; }
    void SetFillAmount(float amount);
    // Where a horizontal fill starts: the left edge (Start) or the right one.
    void SetFillOrigin(FillOrigin origin) { _fillOrigin = origin; }

    void Draw(Painter& painter, const DrawState& state) const override;

private:
    std::string _key;
    bool _preserveAspect = false;
    Fill _fill = Fill::Whole;
    FillOrigin _fillOrigin = FillOrigin::Start;
    float _fillAmount = 1.0f;
};

}
