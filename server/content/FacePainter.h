#pragma once
#include "FaceLook.h"

#include <cairo.h>
#include <string>
#include <string_view>

namespace korvel {

// Paints a footballer's head-and-shoulders portrait for a face id on a transparent
// background: skin, hair, beard and shirt follow from the id's look, so an id always gets the
// same face and different ids look different.
class FacePainter {
public:
    static constexpr int SIZE = 256;

    // The portrait as PNG bytes, SIZE x SIZE. Throws std::runtime_error if cairo fails.
    static std::string PaintPng(std::string_view faceId);

private:
    FacePainter(cairo_t* cr, const FaceLook& look);

    void Paint();
    double Top() const { return _cy - _ry; }
    double Chin() const { return _cy + _ry; }
    double EyeY() const { return _cy - _ry * 0.02; }
    double MouthY() const { return _cy + _ry * 0.56; }

    void SetColour(FaceColour colour, double alpha = 1.0);
    void Ellipse(double x, double y, double rx, double ry);
    void ShouldersPath();
    void HeadPath();
    void BeardPath();
    void MoustachePath();
    void GoateePath();
    // The hair on top of the head, `volume` pixels above the scalp, down to a hairline at
    // `hairline` (a share of the head's half-height above its centre), its middle moved
    // sideways by `partShift`.
    void CapPath(double volume, double hairline, double partShift);

    void PaintShirt();
    void PaintLongHairBehind();
    void PaintNeck();
    void PaintCollar();
    void PaintAfroBehind();
    void PaintEars();
    void PaintHead();
    void PaintBeard();
    void PaintEyes();
    void PaintNose();
    void PaintMouth();
    void PaintHair();
    void FillHair(double alpha = 1.0);
    void HairShine(double volume);
    void Curls(double volume, double radius);
    void PaintBrows();

    cairo_t* _cr;
    const FaceLook& _look;
    double _cx;
    double _cy;
    double _rx;
    double _ry;
};

}
