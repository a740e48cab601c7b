/*
 * Shows or hides two edge fades on every update from how far the list is scrolled. The fades are
 * children made in the constructor and start hidden, so nothing shows before the first update. The
 * list is held through a NodeRef and checked for null, and without it both fades stay hidden.
 */
#include "ui/ScrollHint.h"

#include "engine/Image.h"
#include "engine/ScrollArea.h"

namespace korvel {

namespace {
// Less than this of the list beyond an edge is no more to see.
constexpr float HIDDEN_REACH = 1.0f;

Image& AddFade(Node& hint, const char* name, const Color& background, bool atStart)
{
    auto& fade = hint.Add<Image>(name, "UI/edgeFade");
    fade.SetTint(background);
    fade.SetBlocksTouches(false);
    const float edge = atStart ? 0.0f : 1.0f;
    fade.SetAnchors({ edge, 0.0f }, { edge, 1.0f });
    fade.SetPivot({ 0.5f, 0.5f });
    // The centre pivot lets the start's picture turn in place; the shift of 55, half the width,
    // then puts each fade just inside its edge.
    fade.SetPosition({ (atStart ? 0.5f : -0.5f) * ScrollHint::FADE_WIDTH, 0.0f });
    fade.SetSize({ ScrollHint::FADE_WIDTH, 0.0f });
    // The picture grows opaque towards its right edge: the start's is turned round.
    if (atStart)
        fade.SetRotation(180.0f);
    return fade;
}
}

ScrollHint::ScrollHint(std::string name, ScrollArea& list, const Color& background)
    : Node(std::move(name)),
      _list(list),
      _start(AddFade(*this, "start", background, true)),
      _end(AddFade(*this, "end", background, false))
{
    SetTakesTouches(false);
    _start.SetVisible(false);
    _end.SetVisible(false);
}

bool ScrollHint::StartShown() const
{
    return _start.VisibleSelf();
}

bool ScrollHint::EndShown() const
{
    return _end.VisibleSelf();
}

void ScrollHint::Update(double)
{
    const ScrollArea* list = _list.Get();
    _start.SetVisible(list && list->Offset() > HIDDEN_REACH);
    // With a greatest offset of 500, an offset of 0 shows only the end, 250 shows both and 499.5
    // only the start. A list that fits shows neither.
    _end.SetVisible(list && list->MaxOffset() - list->Offset() > HIDDEN_REACH);
}

}
