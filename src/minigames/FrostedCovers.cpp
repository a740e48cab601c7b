/*
 * Lays a translucent panel over each coverable part of a card. The constructor pairs the panels
 * with the card's nodes once, by name; Update then copies places and opacities from those nodes,
 * so nothing has to tell the panels that a part was hidden or revealed. The card must outlive this
 * object, which keeps pointers into it.
 */
#include "minigames/FrostedCovers.h"

#include "engine/Box.h"
#include "ui/PlayerController.h"
#include "ui/ScreenParts.h"

#include <algorithm>
#include <cstring>

namespace korvel {

namespace {
constexpr BoxLook FROST { Color { 0.86f, 0.91f, 1.0f, 0.34f }, Color { 1.0f, 1.0f, 1.0f, 0.6f }, 3.0f, 12.0f };
constexpr float MARGIN = 4.0f;
constexpr std::array<const char*, 3> FACE_SLOTS { "faceDefault", "faceNormal", "facePhoto" };
// The card's attribute groups, whichever labels they show.
constexpr std::array<const char*, 6> ATTRIBUTE_GROUPS { "pac", "sho", "pas", "dri", "def", "phy" };

// A part's rectangle in the card's space: the card places its parts with fixed rectangles,
// and the groups they sit in are stretched over the card.
Rect RectOf(const Node& part)
{
    return { part.Position().X, part.Position().Y, part.Size().X, part.Size().Y };
}

// The smallest rectangle holding both, widened by MARGIN on all sides: spans 10 to 30 and 40 to 70
// give a left edge of 6 and a width of 68. Passing one rectangle twice just adds the margin.
Rect Around(const Rect& a, const Rect& b)
{
    const float left = std::min(a.X, b.X), top = std::min(a.Y, b.Y);
    const float right = std::max(a.X + a.Width, b.X + b.Width), bottom = std::max(a.Y + a.Height, b.Y + b.Height);
    return { left - MARGIN, top - MARGIN, right - left + 2 * MARGIN, bottom - top + 2 * MARGIN };
}
}

FrostedCovers::FrostedCovers(PlayerController& card) : _card(card)
{
    const auto add = [&card](const char* part) -> Box& {
        auto& panel = card.Add<Box>(std::string("frost_") + part, FROST);
        panel.SetBlocksTouches(false);
        panel.SetOpacity(0.0f);
        return panel;
    };
    std::size_t i = 0;
    // The face has no fixed part: First stays null, which tells Update to look up the slot in use
    // each time.
    _covers[i++] = { "face", card.Find("face"), nullptr, nullptr, &add("face") };
    for (const char* part : { "rating", "position", "nation", "club", "name" }) {
        Node* node = card.Find(part);
        _covers[i++] = { part, node, node, nullptr, &add(part) };
    }
    for (int attribute = 0; attribute < 6; ++attribute) {
        const char* group = ATTRIBUTE_GROUPS[static_cast<std::size_t>(attribute)];
        Node* node = card.Find(std::string("rest/") + group);
        // One, five and six entries fill the array of 12 exactly; another part needs a larger
        // array.
        _covers[i++] = { group, node, node->Find("label" + std::to_string(attribute)),
                         node->Find("value" + std::to_string(attribute)), &add(group) };
    }
    auto& mark = AddHeading(*_covers[0].Panel, "mark", "?", {}, 160.0f);
    mark.Stretch();
    mark.SetTint(Color { 1.0f, 1.0f, 1.0f, 0.8f });
}

void FrostedCovers::Update()
{
    for (Cover& cover : _covers) {
        Rect place;
        if (!cover.First)
            place = RectOf(*_card.Find(std::string("face/") + FACE_SLOTS[static_cast<std::size_t>(_card.ActiveFaceSlot())]));
        else
            place = cover.Second ? Around(RectOf(*cover.First), RectOf(*cover.Second))
                                 : Around(RectOf(*cover.First), RectOf(*cover.First));
        cover.Panel->SetRect(place);
        // The inverse of the group's opacity: a part at 0.25 gets a cover at 0.75, and a fully
        // shown one none.
        cover.Panel->SetOpacity(1.0f - std::clamp(cover.Group->Opacity(), 0.0f, 1.0f));
    }
}

float FrostedCovers::CoverOpacity(const char* part) const
{
    for (const Cover& cover : _covers)
        if (std::strcmp(cover.Part, part) == 0)
            return cover.Panel->Opacity();
    return -1.0f;
}

}
