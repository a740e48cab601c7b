#pragma once
#include "ui/TopMenuObjectBase.h"

#include <string>

namespace korvel {

class Button;
class Image;
class RichText;

// The middle object of the top menu: the view's title and second line, or a squad's rating
// and chemistry with their gauges; the whole object is a button. Each gauge is a ring that
// fills clockwise from the top (its fill amount and tint are the view's to set) with its
// track as a child, so the track shows and hides with it.
class TopMenuObjectMiddle : public TopMenuObjectBase {
public:
    static constexpr const char* GAUGE_RING = "UI/gaugeRing";
    static constexpr const char* GAUGE_TRACK = "UI/gaugeTrack";

    explicit TopMenuObjectMiddle(std::string name);

    RichText& Text() { return _text; }
    RichText& Text2() { return _text2; }
    RichText& RatingValue() { return _ratingValue; }
    Image& RatingImage() { return _ratingImage; }
    RichText& ChemistryValue() { return _chemistryValue; }
    Image& ChemistryImage() { return _chemistryImage; }
    Button& GetButton() { return _button; }

    // Shows a title and a second line, without the rating and chemistry parts (the views
    // that show a squad switch those on themselves).
    void ShowTitle(std::string title, std::string second);

private:
    Button& _button;
    RichText& _text;
    RichText& _text2;
    RichText& _ratingValue;
    Image& _ratingImage;
    RichText& _chemistryValue;
    Image& _chemistryImage;
};

}
