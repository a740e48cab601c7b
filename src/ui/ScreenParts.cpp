/*
 * Builds the common parts of the screens in layers: the basic builders add a node and place it,
 * and the richer ones call them and then restyle or stretch the result. The parent owns what Add
 * creates, and callers get a reference. The pinning functions turn a rectangle of the short view
 * into anchors and offsets, so one layout serves taller views too. A pop-up is sized by MakePopUp
 * first, because its title and close button are placed from the panel's width.
 */
#include "ui/ScreenParts.h"

#include "engine/Canvas.h"
#include "ui/HouseAdvertising.h"
#include "ui/UiLook.h"

namespace korvel {

namespace {
void Place(Node& node, const Rect& rect)
{
    node.SetRect(rect);
}
}

RichText& AddText(Node& parent, std::string name, std::string text, const Rect& rect, float size, TextAlign align,
                  const char* font)
{
    auto& part = parent.Add<RichText>(std::move(name), std::move(text));
    Place(part, rect);
    part.SetFontFamily(font ? font : UiLook::TEXT_FONT);
    part.SetFontSize(size);
    part.SetAlign(align);
    part.SetVerticalAlign(TextVerticalAlign::Middle);
    part.SetTint(UiLook::TEXT);
    return part;
}

RichText& AddHeading(Node& parent, std::string name, std::string text, const Rect& rect, float size, TextAlign align)
{
    auto& part = AddText(parent, std::move(name), std::move(text), rect, size, align, UiLook::HEADING_FONT);
    part.SetWrap(false);
    // A long heading stays on one line and shrinks instead, with half its size as the limit: 44
    // for a pop-up title of 88.
    part.SetShrinkToFit(true, size * 0.5f);
    return part;
}

Image& AddPicture(Node& parent, std::string name, std::string key, const Rect& rect)
{
    auto& picture = parent.Add<Image>(std::move(name), std::move(key));
    Place(picture, rect);
    picture.SetPreserveAspect(true);
    // Lets touches through, so an icon laid over a button does not take the button's taps.
    picture.SetBlocksTouches(false);
    return picture;
}

Box& AddBox(Node& parent, std::string name, const Rect& rect, const BoxLook& look)
{
    auto& box = parent.Add<Box>(std::move(name), look);
    Place(box, rect);
    return box;
}

Button& AddBoxButton(Node& parent, std::string name, const Rect& rect, const BoxLook& look)
{
    auto& button = parent.Add<Button>(std::move(name));
    Place(button, rect);
    // The box is a stretched child, so the look follows when the button is resized.
    button.Add<Box>("box", look).Stretch();
    return button;
}

Button& AddLabelButton(Node& parent, std::string name, std::string label, const Rect& rect, const BoxLook& look,
                       const Color& labelColour)
{
    auto& button = AddBoxButton(parent, std::move(name), rect, look);
    auto& text = AddHeading(button, "Text", std::move(label), { 0.0f, 0.0f, rect.Width, rect.Height }, rect.Height * 0.55f);
    // Replaces the rectangle given above, of which only the height matters, through the font size:
    // a button 100 high gets a label of 55.
    text.Stretch(8.0f);
    text.SetTint(labelColour);
    return button;
}

Button& AddRoundIconButton(Node& parent, std::string name, std::string icon, const Rect& rect, const Color& tint)
{
    // A corner radius of half the width makes a square rectangle a circle: 52 for the close
    // button's 104.
    auto& button = AddBoxButton(parent, std::move(name), rect,
                                BoxLook { UiLook::SURFACE_RAISED, UiLook::OUTLINE, 3.0f, rect.Width * 0.5f });
    auto& picture = AddPicture(button, "icon", std::move(icon), {});
    picture.Stretch(rect.Width * 0.22f);
    picture.SetTint(tint);
    return button;
}

void PinToBottom(Node& part, const Rect& rect, float designHeight)
{
    part.SetAnchor({ 0.0f, 1.0f });
    part.SetPivot({ 0.0f, 0.0f });
    // The offset is negative for a part above the bottom edge: with a design height of 1000, a
    // part at 900 gets -100, and in a view of 1200 its top lies at 1100.
    part.SetPosition({ rect.X, rect.Y - designHeight });
    part.SetSize(rect.Size());
}

void PinToMiddle(Node& part, const Rect& rect, float designHeight)
{
    part.SetAnchor({ 0.0f, 0.5f });
    part.SetPivot({ 0.0f, 0.0f });
    // With a design height of 1000, a part at 400 gets -100 from the middle, which puts its top at
    // 500 in a view of 1200.
    part.SetPosition({ rect.X, rect.Y - designHeight * 0.5f });
    part.SetSize(rect.Size());
}

void StretchDown(Node& part, float left, float top, float width, float bottom)
{
    part.SetAnchors({ 0.0f, 0.0f }, { 0.0f, 1.0f });
    part.SetPivot({ 0.0f, 0.0f });
    part.SetPosition({ left, top });
    // Between stretched anchors the size is added to the parent's height: a top of 300 and a
    // bottom of 100 give -400, so a view of 1600 leaves the part 1200 high.
    part.SetSize({ width, -top - bottom });
}

float ShortViewHeight(bool banner)
{
    return Canvas::MIN_DESIGN_HEIGHT - (banner ? HouseAdvertising::BANNER_HEIGHT : 0.0f);
}

Box& MakePopUp(Node& panel, Vec2 size)
{
    panel.SetAnchor({ 0.5f, 0.5f });
    panel.SetPivot({ 0.5f, 0.5f });
    panel.SetSize(size);
    // Added before the box so that it lies under it. It is a child of the panel, so it is made far
    // larger than the design screen to reach past the panel on every side.
    auto& background = panel.Add<Button>("_backgroundButton");
    background.SetAnchor({ 0.5f, 0.5f });
    background.SetSize({ 4.0f * Canvas::DESIGN_WIDTH, 2.0f * Canvas::MIN_DESIGN_HEIGHT });
    background.Add<Box>("shade", BoxLook { UiLook::SHADE }).Stretch();
    auto& box = panel.Add<Box>("box", UiLook::PANEL_BOX);
    box.Stretch();
    return box;
}

RichText& AddPanelTitle(Node& panel, std::string title)
{
    // Reads the panel's size, so MakePopUp has to come first. A panel 900 wide gives a title 600
    // wide, with 150 left free on each side for the close button.
    auto& text = AddHeading(panel, "_titleText", std::move(title), { 150.0f, 36.0f, panel.Size().X - 300.0f, 110.0f }, 88.0f);
    text.SetTint(UiLook::GOLD);
    return text;
}

Box& AddPlainBackdrop(Node& view)
{
    auto& backdrop = view.Add<Box>("backdrop", BoxLook { UiLook::BACKGROUND });
    backdrop.Stretch();
    // Moves it behind the parts already added, so it may be called at any point while the view is
    // built.
    backdrop.SetSiblingIndex(0);
    return backdrop;
}

Button& AddCloseButton(Node& panel)
{
    return AddRoundIconButton(panel, "_closeButton", "UI/close", { panel.Size().X - 140.0f, 36.0f, 104.0f, 104.0f },
                              UiLook::TEXT);
}

}
