/*
 * Builds the middle of the bar with two faces in the same space: a title with a second line, and a
 * rating and a chemistry value, each within a ring gauge. The parts are all made once in the
 * constructor, and switching face only changes which are active. ShowTitle sets the title face and
 * is also the starting state.
 */
#include "ui/TopMenuObjectMiddle.h"

#include "ui/ScreenParts.h"
#include "ui/UiLook.h"

#include <initializer_list>

namespace korvel {

namespace {
Image& AddGauge(Node& parent, std::string name, const Rect& rect)
{
    auto& gauge = AddPicture(parent, std::move(name), TopMenuObjectMiddle::GAUGE_RING, rect);
    gauge.SetFillMethod(Image::Fill::Radial);
    // The track frames the ring without covering it, so lying over the fill does no harm.
    auto& track = AddPicture(gauge, "track", TopMenuObjectMiddle::GAUGE_TRACK, {});
    track.Stretch();
    track.SetTint(UiLook::OUTLINE);
    return gauge;
}
}

TopMenuObjectMiddle::TopMenuObjectMiddle(std::string name)
    : TopMenuObjectBase(std::move(name)),
      _button(AddBoxButton(*this, "Button", { 0, 0, 600, 130 }, BoxLook { Color::Clear() })),
      _text(AddHeading(*this, "Text", "", { 20, 4, 560, 84 }, 80.0f)),
      _text2(AddText(*this, "Text2", "", { 20, 86, 560, 40 }, 30.0f, TextAlign::Centre)),
      _ratingValue(AddHeading(*this, "RatingValue", "", { 60, 10, 110, 110 }, 60.0f)),
      _ratingImage(AddGauge(*this, "RatingImage", { 60, 10, 110, 110 })),
      _chemistryValue(AddHeading(*this, "ChemistryValue", "", { 430, 10, 110, 110 }, 60.0f)),
      _chemistryImage(AddGauge(*this, "ChemistryImage", { 430, 10, 110, 110 }))
{
    _button.Stretch();
    // Only a view that binds the title makes it tappable.
    _button.SetTakesTouches(false);
    _text2.SetTint(UiLook::TEXT_MUTED);
    ShowTitle("", "");
}

void TopMenuObjectMiddle::ShowTitle(std::string title, std::string second)
{
    _text.SetText(std::move(title));
    _text2.SetText(std::move(second));
    _text.SetActive(true);
    _text2.SetActive(true);
    // The gauges, at 60 to 170 and 430 to 540, lie within the title's 20 to 580, so they must go
    // when the title shows. Empty texts still count as the title face.
    for (Node* part : std::initializer_list<Node*> { &_ratingValue, &_ratingImage, &_chemistryValue, &_chemistryImage })
        part->SetActive(false);
}

}
