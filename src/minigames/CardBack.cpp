/*
 * Builds a face-down card from nested boxes and a heading, with frames, corners and lettering
 * sized from the card's width so that the design scales with it.
 */
#include "minigames/CardBack.h"

#include "engine/Box.h"
#include "ui/ScreenParts.h"
#include "ui/UiLook.h"

namespace korvel {

Box& AddCardBack(Node& parent, std::string name, const Rect& rect)
{
    const float corner = rect.Width * 0.08f;
    auto& back = AddBox(parent, std::move(name), rect,
                        BoxLook { UiLook::SURFACE_RAISED, UiLook::GOLD, rect.Width * 0.02f, corner });
    back.SetBlocksTouches(false);
    auto& inner = back.Add<Box>("inner", BoxLook { UiLook::SURFACE, UiLook::GOLD_DARK, rect.Width * 0.012f, corner * 0.7f });
    inner.Stretch(rect.Width * 0.07f);
    inner.SetBlocksTouches(false);
    // The corner radius is half the ring's side, which turns the square into a circle: on a card
    // 200 wide, a side of 100 and a radius of 50.
    auto& ring = inner.Add<Box>(
        "ring", BoxLook { Color::Clear(), UiLook::GOLD.WithAlpha(0.5f), rect.Width * 0.012f, rect.Width * 0.25f });
    ring.SetSize({ rect.Width * 0.5f, rect.Width * 0.5f });
    ring.SetBlocksTouches(false);
    auto& mark = AddHeading(inner, "mark", "?", {}, rect.Width * 0.42f);
    mark.Stretch();
    mark.SetTint(UiLook::GOLD);
    return back;
}

}
