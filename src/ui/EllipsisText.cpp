#include "ui/EllipsisText.h"

#include "engine/Canvas.h"

namespace korvel {

EllipsisText::EllipsisText(std::string name, std::string text) : RichText(std::move(name), text), _whole(std::move(text)) { }

void EllipsisText::SetText(std::string text)
{
    _whole = std::move(text);
    _cutScale = 0.0f;
    RichText::SetText(_whole);
}

void EllipsisText::Layout(const Rect& rect)
{
    const Canvas* canvas = GetCanvas();
    const float scale = canvas ? canvas->PixelScale() : 0.0f;
    if (rect.Size() == _cutFor && scale == _cutScale) {
        RichText::Layout(rect);
        return;
    }
    _cutFor = rect.Size();
    _cutScale = scale;
    if (Text() != _whole)
        RichText::SetText(_whole);
    RichText::Layout(rect);
    // Words come off the end until what is left, with the ellipsis, fits. The lines are the
    // wrapping's; what counts is whether there are more than the box holds.
    auto fits = [&] { return CurrentLayout().Size().Y <= rect.Height + 0.5f; };
    std::string kept = _whole;
    while (!fits()) {
        const std::size_t space = kept.find_last_of(' ');
        if (space == std::string::npos || space == 0)
            break;
        kept.erase(kept.find_last_not_of(" ,;:.-", space) + 1);
        RichText::SetText(kept + ELLIPSIS);
        RichText::Layout(rect);
    }
}

}
