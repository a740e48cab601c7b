/*
 * Paints the same formation with y counted in both directions and finds the goalkeeper again by
 * colour in the saved PNG, so the check covers the finished picture. A second test covers the
 * parsing of links between slots.
 */
#include "art/ArtCanvas.h"
#include "art/FormationPainter.h"
#include "assets/PngImage.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

namespace korvel {
namespace {

// Ten outfield slots and the goalkeeper in slot 10, with y counted either way.
std::vector<SlotText> Formation(bool goalkeeperAtLargeY)
{
    // The outfield forms two rows at x 10, 30, 50, 70, 90. With the goalkeeper at 95 the rows lie
    // at y 20 and 50; with him at 5 they lie at 80 and 50.
    std::vector<SlotText> slots;
    for (int i = 0; i < 10; ++i)
        slots.push_back({ 10.0F + (i % 5) * 20, goalkeeperAtLargeY ? 20.0F + (i / 5) * 30 : 80.0F - (i / 5) * 30, "CM" });
    slots.push_back({ 50, goalkeeperAtLargeY ? 95.0F : 5.0F, "GK" });
    return slots;
}

// The mean height of the goalkeeper's orange dot.
double GoalkeeperHeight(const PngImage& image)
{
    double sum = 0;
    int count = 0;
    for (int y = 0; y < image.Height(); ++y)
        for (int x = 0; x < image.Width(); ++x) {
            auto p = image.At(x, y);
            if (p.A == 255 && p.R > 200 && p.G > 120 && p.G < 190 && p.B < 60) {
                sum += y;
                ++count;
            }
        }
    // Without a matching pixel the result is -1, which fails the caller's comparison instead of
    // dividing by zero.
    return count == 0 ? -1 : sum / count;
}

TEST(FormationPainterTest, DrawsTheGoalkeeperAtTheBottomWhicheverWayTheContentCounts)
{
    for (bool largeY : { true, false }) {
        auto slots = Formation(largeY);
        FormationPainter painter({ slots });
        ArtCanvas canvas(FormationPainter::WIDTH, FormationPainter::HEIGHT);
        painter.Paint(canvas, slots, {});
        TempFolder folder;
        canvas.SavePng(folder.Path() / "f.png");
        PngImage image(folder.Path() / "f.png");
        // Image rows count downwards, so a large mean row is the bottom quarter.
        EXPECT_GT(GoalkeeperHeight(image), FormationPainter::HEIGHT * 0.75) << "goalkeeper at large y: " << largeY;
    }
}

// The slots themselves are read with the game's ParseSlotText.
TEST(FormationPainterTest, ReadsLinksSkippingThoseThatNameNoSlot)
{
    // Slot 11 is past the last slot, 10; "x" is no number and "4" has no partner.
    auto links = FormationPainter::ParseLines("0:1/2:10/3:11/x:1/4");
    ASSERT_EQ(links.size(), 2u);
    EXPECT_EQ(links[1], std::make_pair(2, 10));
}

}
}
