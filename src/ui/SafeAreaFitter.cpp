/*
 * Turns the safe area from screen pixels into anchors, as fractions of the screen, so the result
 * does not depend on the canvas's design units.
 */
#include "ui/SafeAreaFitter.h"

#include "engine/Canvas.h"

namespace korvel {

void SafeAreaFitter::Fit(Node& element, const Canvas& canvas, float bannerPixels)
{
    const Rect screen = canvas.ScreenRect();
    const Rect safe = canvas.SafeArea();
    // An empty screen would mean dividing by zero below.
    if (screen.Empty())
        return;
    const float width = screen.Width;
    const float height = screen.Height;
    // On a 1000 by 2000 screen with a safe area from 100 to 1900 and a banner of 100, the vertical
    // anchors are 0.05 and 0.9.
    element.SetAnchors({ safe.X / width, safe.Y / height },
                       { (safe.X + safe.Width) / width, (safe.Y + safe.Height - bannerPixels) / height });
    // The position stays: it is the animator's.
    element.SetSize({});
}

void SafeAreaFitter::OnEnabled()
{
    if (_fitted)
        return;
    if (const Canvas* canvas = GetCanvas()) {
        Fit(*this, *canvas, 0.0f);
        // Set only once a canvas was found; without one, the next enabling tries again.
        _fitted = true;
    }
}

}
