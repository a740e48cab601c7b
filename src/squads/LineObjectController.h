#pragma once
#include "engine/Color.h"
#include "engine/Node.h"
#include "squads/ChemistryPalette.h"

namespace korvel {

// One link line of a squad's formation, drawn from the centre of slot Obj1 to the centre of
// slot Obj2 under the cards. Its colour tells the link's strength and so does its pattern, so
// that it reads without colour: dotted while weak (red; faint while a slot is empty), dashed
// for a fair link (orange), solid for a strong one (green). The colour-blind scheme gives
// the three strengths its own colours (ChemistryPalette).
class LineObjectController : public Node {
public:
    static constexpr float THICKNESS = 14.0f;
    enum class Pattern { Dotted, Dashed, Solid };

    explicit LineObjectController(std::string name);
    const char* Kind() const override { return "Line"; }

    int Obj1() const { return _obj1; }
    int Obj2() const { return _obj2; }
    int LinkStrength() const { return _linkStrength; }
    Color LineColor() const;
    Pattern LinePattern() const;

    // The line joins these slots, whose centres are `from` and `to` (design units) and
    // `fromAnchor` the normalised point of the parent at `from`: it is shown, starts there,
    // reaches `to` and is turned towards it.
    void SetLineObject(int obj1, int obj2, Vec2 fromAnchor, Vec2 from, Vec2 to);
    // -1 while either slot is empty, else 0 to 3; coloured in the scheme given.
    void UpdateLineColor(int linkStrength, ChemistryPalette::Scheme scheme = ChemistryPalette::Scheme::Standard);

    void Draw(Painter& painter, const DrawState& state) const override;

private:
    int _obj1 = 0;
    int _obj2 = 0;
    int _linkStrength = -1;
    ChemistryPalette::Scheme _scheme = ChemistryPalette::Scheme::Standard;
};

}
