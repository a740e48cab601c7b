/*
 * Feeds PngProblem whole, oversized, damaged and foreign bytes and checks the text it returns,
 * where an empty text means the picture is taken. Most inputs are made in memory from one small
 * grey picture; the second test reads the card pictures of the fixtures from disk.
 */
#include "core/PngHeader.h"
#include "services/PngCheck.h"
#include "support/PngBytes.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

namespace korvel {
namespace {

using Bytes = PngBytes::Bytes;

Bytes Damaged(Bytes png, std::size_t at)
{
    // Flipping all eight bits guarantees a changed byte, and at() throws if the position lies
    // outside the picture. The parameter is a copy, so the caller's picture stays whole.
    png.at(at) ^= 0xFF;
    return png;
}

TEST(PngCheck, OnlyWholePicturesWithinTheSizeAreTaken)
{
    const Bytes small = PngBytes::Grey(8, 8);
    struct Case {
        const char* What;
        Bytes Png;
        std::uint32_t MaxSide;
        const char* Problem; // empty: taken
    };
    // The side limit is inclusive: a card 4096 wide is taken and one of 4097 is not. The "no end"
    // case drops the last 12 bytes, the length of a PNG's closing IEND chunk.
    const Case cases[] = {
        { "a whole picture", small, MAX_CARD_PICTURE_SIDE, "" },
        { "as wide as a card may be", PngBytes::Grey(MAX_CARD_PICTURE_SIDE, 1), MAX_CARD_PICTURE_SIDE, "" },
        { "one pixel wider", PngBytes::Grey(MAX_CARD_PICTURE_SIDE + 1, 1), MAX_CARD_PICTURE_SIDE, "more than 4096 a side" },
        { "a face one pixel taller", PngBytes::Grey(1, MAX_FACE_PICTURE_SIDE + 1), MAX_FACE_PICTURE_SIDE,
          "more than 1024 a side" },
        { "a small file declaring 30000 x 30000", PngBytes::Declaring(small, 30000, 30000), MAX_CARD_PICTURE_SIDE,
          "30000 x 30000 pixels" },
        { "rows missing for its declared size", PngBytes::Declaring(small, 8, 16), MAX_CARD_PICTURE_SIDE, "damaged" },
        { "cut short", Bytes(small.begin(), small.begin() + small.size() / 2), MAX_CARD_PICTURE_SIDE, "damaged" },
        { "a pixel row changed on the way", Damaged(small, small.size() - 30), MAX_CARD_PICTURE_SIDE, "damaged" },
        { "no end", Bytes(small.begin(), small.end() - 12), MAX_CARD_PICTURE_SIDE, "damaged" },
        { "an error page", Bytes { '<', 'h', 't', 'm', 'l', '>' }, MAX_CARD_PICTURE_SIDE, "not a PNG picture" },
        { "nothing", Bytes {}, MAX_CARD_PICTURE_SIDE, "not a PNG picture" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        const std::string problem = PngProblem(c.Png, c.MaxSide);
        // An empty string is found in any text, so a picture that should be taken needs the exact
        // comparison.
        if (*c.Problem == '\0')
            EXPECT_EQ(problem, "");
        else
            EXPECT_NE(problem.find(c.Problem), std::string::npos) << problem;
    }
}

TEST(PngCheck, TheGamesOwnCardPicturesAreWhole)
{
    const auto cards = std::filesystem::path(KORVEL_FIXTURES_DIR) / "basic" / "Cards";
    int checked = 0;
    for (const auto& file : std::filesystem::directory_iterator(cards)) {
        std::ifstream in(file.path(), std::ios::binary);
        const Bytes bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        EXPECT_EQ(PngProblem(bytes, MAX_CARD_PICTURE_SIDE), "") << file.path();
        const auto size = ReadPngSize(file.path());
        ASSERT_TRUE(size) << file.path();
        EXPECT_GT(size->Width, 0u);
        ++checked;
    }
    // An empty folder would pass the loop without checking anything; the count makes that a
    // failure.
    EXPECT_GT(checked, 0);
}

}
}
