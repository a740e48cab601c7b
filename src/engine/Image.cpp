/*
 * Draws a keyed picture through the painter, whole or as a gauge, and has the library make its
 * sized copy beforehand. Draw and Prepare both take their rectangle from Fitted, so that the two
 * work out the size alike.
 */
#include "engine/Image.h"

#include "engine/ImageLibrary.h"
#include "engine/Painter.h"

#include <algorithm>

namespace korvel {

Image::Image(std::string name, std::string key) : Graphic(std::move(name)), _key(std::move(key)) { }

void Image::SetFillAmount(float amount)
{
    _fillAmount = std::clamp(amount, 0.0f, 1.0f);
}

void Image::Draw(Painter& painter, const DrawState& state) const
{
    if (_key.empty())
        return;
    const Rect rect = Fitted(state.Bounds, _preserveAspect ? painter.PictureSize(_key) : std::nullopt);
    switch (_fill) {
    case Fill::Whole:
        painter.DrawImage(_key, rect, state, Tint());
        break;
    case Fill::Horizontal: {
        if (_fillAmount <= 0.0f)
            return;
        painter.DrawImage(_key, rect, state, Tint(), Rect { 0.0f, 0.0f, _fillAmount, 1.0f });
        break;
    }
    case Fill::Radial:
        painter.DrawRadialImage(_key, rect, state, Tint(), _fillAmount);
        break;
    }
}

Rect Image::Fitted(const Rect& bounds, std::optional<Vec2> pictureSize) const
{
    // An unknown or zero picture size leaves the bounds unchanged, which also keeps zero out of
    // the divisions below.
    if (!_preserveAspect || !pictureSize || pictureSize->X <= 0 || pictureSize->Y <= 0)
        return bounds;
    // The smaller ratio fits both sides: a 200 x 100 picture in 100 x 100 bounds gets scale 0.5,
    // so it is 100 x 50 and sits 25 in from the bounds' Y.
    const float scale = std::min(bounds.Width / pictureSize->X, bounds.Height / pictureSize->Y);
    const Vec2 fitted = *pictureSize * scale;
    return { bounds.X + (bounds.Width - fitted.X) * 0.5f, bounds.Y + (bounds.Height - fitted.Y) * 0.5f, fitted.X, fitted.Y };
}

SDL_Point Image::Prepare(ImageLibrary& images, const Transform& toPixels, const std::string& key) const
{
    const std::string& shown = key.empty() ? _key : key;
    if (shown.empty() || !images.Has(shown))
        return { 0, 0 };
    std::optional<Vec2> pictureSize;
    if (auto size = images.Size(shown))
        pictureSize = Vec2(static_cast<float>(size->Width), static_cast<float>(size->Height));
    // Drawn whole: the part of a gauge is cut from the whole picture's copy.
    const SDL_Point pixels = Painter::PixelSize(Fitted(LayoutRect(), pictureSize), toPixels);
    images.Prepare(shown, pixels.x, pixels.y);
    return pixels;
}

}
