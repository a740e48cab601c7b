#pragma once
#include "core/SlotText.h"

#include <string>
#include <utility>
#include <vector>

namespace korvel {

class ArtCanvas;

// Formation diagrams: a pitch seen from above with the eleven slots as role-coloured dots and
// the links between them. The slot coordinates of all formations share one frame, so the
// painter is made with all of them and keeps their proportions; the goalkeeper is at the
// bottom whichever way the content counts.
class FormationPainter {
public:
    static constexpr int WIDTH = 400;
    static constexpr int HEIGHT = 520;

    // Reads the links "a:b/c:d"; pairs that name no slot 0 to 10 are skipped.
    static std::vector<std::pair<int, int>> ParseLines(const std::string& lines);

    explicit FormationPainter(const std::vector<std::vector<SlotText>>& allFormations);
    void Paint(ArtCanvas& canvas, const std::vector<SlotText>& slots, const std::vector<std::pair<int, int>>& links) const;

private:
    double _minX = 0, _maxX = 1, _minY = 0, _maxY = 1;
    bool _flip = false;
};

}
