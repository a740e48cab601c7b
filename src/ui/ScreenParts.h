#pragma once
#include "engine/Box.h"
#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/RichText.h"

#include <string>

namespace korvel {

// Builders for the parts every screen is made of, in the game's look (UiLook). Each creates
// the part under `parent`, placed by a rectangle from the parent's top-left corner (or
// stretched over it), and returns it.

// A text in one of the game's fonts.
RichText& AddText(Node& parent, std::string name, std::string text, const Rect& rect, float size,
                  TextAlign align = TextAlign::Left, const char* font = nullptr);
// A heading in the heading font.
RichText& AddHeading(Node& parent, std::string name, std::string text, const Rect& rect, float size,
                     TextAlign align = TextAlign::Centre);
// A picture by key, keeping its aspect.
Image& AddPicture(Node& parent, std::string name, std::string key, const Rect& rect);
Box& AddBox(Node& parent, std::string name, const Rect& rect, const BoxLook& look);
// A button drawn as a box; its parts go inside it.
Button& AddBoxButton(Node& parent, std::string name, const Rect& rect, const BoxLook& look);
// A box button with a heading label across it.
Button& AddLabelButton(Node& parent, std::string name, std::string label, const Rect& rect, const BoxLook& look,
                       const Color& labelColour);
// A round button with a white icon tinted `tint`.
Button& AddRoundIconButton(Node& parent, std::string name, std::string icon, const Rect& rect, const Color& tint);

// Views are drawn for the shortest screen (a view of `designHeight`: the canvas's least height,
// less the banner's room when the view shows it) and keep their look on taller ones by where
// each part holds on: the top (a plain rectangle), the bottom or the middle. A part placed by
// `rect` in the short view keeps its distance from the view's bottom edge, or from its middle.
void PinToBottom(Node& part, const Rect& rect, float designHeight);
void PinToMiddle(Node& part, const Rect& rect, float designHeight);
// A part that grows with the view: it keeps its distances `top` from the top edge and `bottom`
// from the bottom edge, and the rectangle's left edge and width.
void StretchDown(Node& part, float left, float top, float width, float bottom);
// The view's height on the shortest screen, with or without the banner's room.
float ShortViewHeight(bool banner);
// The plain `backdrop` behind everything else of a view, over the whole screen.
Box& AddPlainBackdrop(Node& view);

// The parts of a pop-up panel. The panel is its box, in the middle of the screen; under the
// box lies the shaded `_backgroundButton`, reaching over the whole screen. The `_titleText`
// runs across the box's top and the round `_closeButton` sits in its corner. Its other parts
// are placed from the box's top-left corner.
Box& MakePopUp(Node& panel, Vec2 size);
RichText& AddPanelTitle(Node& panel, std::string title);
Button& AddCloseButton(Node& panel);

}
