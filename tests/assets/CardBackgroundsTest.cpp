/*
 * Draws one set of card backgrounds into a temporary folder and then judges the PNG files by their
 * pixels. The fixture writes the set once and its tests only read it, so they can run in any
 * order. They check size and outline, that the looks differ, and that text stays readable on the
 * plate. The last test stands apart from the fixture, because it needs a fresh folder for each
 * quality that must be refused.
 */
#include "art/CardBackgrounds.h"
#include "art/ArtColor.h"
#include "assets/PngImage.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <stdexcept>

namespace korvel {
namespace {

const std::vector<CardArt> QUALITIES {
    { "bronze", 1, "#3B2413", "#7A4E2A", 0, 0, 0 }, { "silver", 2, "#262B31", "#5B636B", 0, 0, 0 },
    { "gold", 3, "#3D2B05", "#8A6514", 0, 0, 0 },   { "goldRare", 3, "#FFE9A8", "#E5C15A", 0, 0, 0 },
    { "inform", 4, "#FFFFFF", "#F2C94C", 0, 0, 1 }, { "hero", 4, "white", "#E0523F", 1, 0, 0 },
    { "icon", 5, "#3A2A05", "#D9B04A", 0, 0, 0 },   { "legend", 5, "#FFFFFF", "#35D0FF", 0, 1, 1 },
};

class CardBackgroundsTest : public testing::Test {
protected:
    static void SetUpTestSuite()
    {
        // Drawing happens once for the whole suite; a static pointer lets the folder be created
        // here and removed in TearDownTestSuite, so File() may only be called between the two.
        _folder = new TempFolder();
        WriteCardBackgrounds(QUALITIES, _folder->Path());
    }
    static void TearDownTestSuite() { delete _folder; }
    static std::filesystem::path File(const std::string& name) { return _folder->Path() / name; }

    static TempFolder* _folder;
};
TempFolder* CardBackgroundsTest::_folder = nullptr;

// The WCAG contrast ratio of two relative luminances, in either order: black against white gives
// 1.05 / 0.05 = 21, equal colours give 1.
double Contrast(double a, double b)
{
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

TEST_F(CardBackgroundsTest, WritesBothSizesOfEveryQualityAndTheDecoyAsCardShapes)
{
    std::vector<std::string> stems;
    for (const auto& quality : QUALITIES)
        stems.push_back(quality.Id);
    // The writer adds this image by itself; it has no entry in QUALITIES.
    stems.push_back("default");
    for (const auto& stem : stems) {
        for (auto [suffix, width, height] : { std::tuple { "Full", 540, 756 }, std::tuple { "Small", 270, 378 } }) {
            PngImage image(File(stem + suffix + ".png"));
            ASSERT_EQ(image.Width(), width) << stem << suffix;
            ASSERT_EQ(image.Height(), height) << stem << suffix;
            // Transparent outside the shape's cut and rounded corners, opaque inside.
            for (auto [x, y] : { std::pair { 0, 0 }, std::pair { width - 1, 0 }, std::pair { 0, height - 1 },
                                 std::pair { width - 1, height - 1 } })
                EXPECT_EQ(image.At(x, y).A, 0) << stem << suffix << " corner " << x << "," << y;
            EXPECT_EQ(image.At(width / 2, height / 2).A, 255) << stem << suffix;
            EXPECT_EQ(image.At(width / 2, height / 5).A, 255) << stem << suffix;
        }
    }
}

TEST_F(CardBackgroundsTest, TiersHeroesAndTheDecoyLookDifferent)
{
    // The average colour of the face area: two qualities that look alike would be close.
    std::map<std::string, std::array<double, 3>> looks;
    // goldRare is not compared here, so it may resemble another quality without failing.
    for (const std::string stem : { "bronze", "silver", "gold", "inform", "hero", "icon", "legend", "default" }) {
        PngImage image(File(stem + "Full.png"));
        std::array<double, 3> rgb {};
        image.Average(60, 60, 420, 300, rgb[0], rgb[1], rgb[2]);
        looks[stem] = rgb;
    }
    // Starting b after a compares each pair once and never a look with itself: 8 looks make 28
    // pairs.
    for (auto a = looks.begin(); a != looks.end(); ++a)
        for (auto b = std::next(a); b != looks.end(); ++b) {
            // Channels run from 0 to 1, so the distance between black and white would be about
            // 1.73.
            double distance = std::hypot(a->second[0] - b->second[0], a->second[1] - b->second[1], a->second[2] - b->second[2]);
            EXPECT_GT(distance, 0.08) << a->first << " and " << b->first << " look alike";
        }
}

TEST_F(CardBackgroundsTest, TextColorsStandOutFromTheNamePlate)
{
    for (const auto& quality : QUALITIES) {
        for (const std::string suffix : { "Full", "Small" }) {
            PngImage image(File(quality.Id + suffix + ".png"));
            // The plate's rectangle is given in pixels of the 540 wide image. For the small one
            // the scale is 0.5, and 120, 415, 300, 60 become 60, 207, 150, 30, with 207.5 cut
            // down.
            double scale = image.Width() / 540.0;
            double r, g, b;
            image.Average(static_cast<int>(120 * scale), static_cast<int>(415 * scale), static_cast<int>(300 * scale),
                          static_cast<int>(60 * scale), r, g, b);
            double plate = ArtColor { r, g, b, 1 }.Luminance();
            // The parse result is dereferenced unchecked, so each TextColor in QUALITIES must be a
            // colour that ArtColor can read.
            double text = ArtColor::Parse(quality.TextColor)->Luminance();
            EXPECT_GT(Contrast(plate, text), 3.0) << quality.Id << suffix;
        }
    }
}

TEST(CardBackgroundsRefusalTest, NamesTheQualityThatCannotBeDrawn)
{
    struct Case {
        CardArt quality;
        const char* expected;
    };
    // The first two cases spoil a colour (five hex digits, an unknown word) and must name the
    // field too; the other three spoil the Id, which becomes part of a file name.
    const Case cases[] = {
        { { "gold", 3, "#3D2B0", "#8A6514", 0, 0, 0 }, "quality \"gold\": TextColor" },
        { { "gold", 3, "#3D2B05", "shiny", 0, 0, 0 }, "quality \"gold\": LinesColor" },
        { { "../gold", 3, "#3D2B05", "#8A6514", 0, 0, 0 }, "quality \"../gold\"" },
        { { "gold.big", 3, "#3D2B05", "#8A6514", 0, 0, 0 }, "quality \"gold.big\"" },
        { { "", 3, "#3D2B05", "#8A6514", 0, 0, 0 }, "quality \"\"" },
    };
    for (const auto& c : cases) {
        TempFolder folder;
        try {
            // The target is a subfolder so that an Id of "../gold" would land in the temporary
            // folder itself, where the goldFull.png check below can see it.
            WriteCardBackgrounds({ c.quality }, folder.Path() / "Cards");
            ADD_FAILURE() << "accepted " << c.expected;
        } catch (const std::invalid_argument& error) {
            EXPECT_NE(std::string(error.what()).find(c.expected), std::string::npos) << error.what();
        }
        EXPECT_FALSE(std::filesystem::exists(folder.Path() / "gold.bigFull.png"));
        EXPECT_FALSE(std::filesystem::exists(folder.Path() / "goldFull.png"));
    }
}

}
}
