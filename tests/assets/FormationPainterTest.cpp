#include "art/ArtCanvas.h"
#include "art/FormationPainter.h"
#include "assets/PngImage.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace korvel {
namespace {

// Ten outfield slots and the goalkeeper in slot 10, with y counted either way.
std::vector<FormationPainter::Slot> Formation(bool goalkeeperAtLargeY)
{
    std::vector<FormationPainter::Slot> slots;
    for (int i = 0; i < 10; ++i)
        slots.push_back({ 10.0 + (i % 5) * 20, goalkeeperAtLargeY ? 20.0 + (i / 5) * 30 : 80.0 - (i / 5) * 30, "CM" });
    slots.push_back({ 50, goalkeeperAtLargeY ? 95.0 : 5.0, "GK" });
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
        EXPECT_GT(GoalkeeperHeight(image), FormationPainter::HEIGHT * 0.75) << "goalkeeper at large y: " << largeY;
    }
}

TEST(FormationPainterTest, ReadsSlotsAndLinks)
{
    auto slot = FormationPainter::ParseSlot("12.5:80:LWB");
    EXPECT_DOUBLE_EQ(slot.X, 12.5);
    EXPECT_DOUBLE_EQ(slot.Y, 80);
    EXPECT_EQ(slot.Code, "LWB");
    for (const char* bad : { "", "10:ST", "a:b:ST", "10:20:" })
        EXPECT_THROW(FormationPainter::ParseSlot(bad), std::invalid_argument) << bad;
    auto links = FormationPainter::ParseLines("0:1/2:10/3:11/x:1/4");
    ASSERT_EQ(links.size(), 2u);
    EXPECT_EQ(links[1], std::make_pair(2, 10));
}

}
}
