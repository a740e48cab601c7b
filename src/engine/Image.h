#pragma once
#include "engine/Graphic.h"

#include <SDL.h>

#include <optional>
#include <string>

namespace korvel {

class ImageLibrary;

// A picture by key ("Nations/13", "goldSmall"), tinted. It can keep the picture's aspect
// inside its rectangle, and show only a part of it for gauges: a horizontal fill from the
// left or a radial fill clockwise from the top.
class Image : public Graphic {
public:
    enum class Fill { Whole, Horizontal, Radial };

    explicit Image(std::string name, std::string key = {});
    const char* Kind() const override { return "Image"; }

    const std::string& Key() const { return _key; }
    void SetKey(std::string key) { _key = std::move(key); }
    void SetPreserveAspect(bool preserve) { _preserveAspect = preserve; }
    void SetFillMethod(Fill fill) { _fill = fill; }
    // How much of the picture shows, 0 to 1.
    float FillAmount() const { return _fillAmount; }
    void SetFillAmount(float amount);

    void Draw(Painter& painter, const DrawState& state) const override;
    // Has the library prepare `key`'s picture (this image's own when empty) at the pixel size
    // this image would draw it at with that map from its space to output pixels; that size
    // (0 x 0 when there is nothing to prepare).
    SDL_Point Prepare(ImageLibrary& images, const Transform& toPixels, const std::string& key = {}) const;

private:
    // Where the picture of that native size is drawn within `bounds`.
    Rect Fitted(const Rect& bounds, std::optional<Vec2> pictureSize) const;

    std::string _key;
    bool _preserveAspect = false;
    Fill _fill = Fill::Whole;
    float _fillAmount = 1.0f;
};

}
