#include "engine/Image.h"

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
    Rect rect = state.Bounds;
    if (_preserveAspect) {
        if (auto size = painter.PictureSize(_key); size && size->X > 0 && size->Y > 0) {
            const float scale = std::min(rect.Width / size->X, rect.Height / size->Y);
            const Vec2 fitted = *size * scale;
            rect = { rect.X + (rect.Width - fitted.X) * 0.5f, rect.Y + (rect.Height - fitted.Y) * 0.5f, fitted.X, fitted.Y };
        }
    }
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

}
