#pragma once
#include <string>

namespace korvel {

class ArtCanvas;

// Achievement medals: the activity's pictogram on a medal whose metal rises with the
// threshold (bronze, silver, gold, platinum, diamond), the threshold on a plaque below.
class AchievementPainter {
public:
    static constexpr int SIZE = 256;

    // rank: 0 for the category's lowest threshold, 1 for the next...
    static void Paint(ArtCanvas& canvas, const std::string& category, int threshold, int rank);
    // The pictogram of a counter category ("WinMatchNum" is a ball...).
    static std::string GlyphFor(const std::string& category);
};

}
