/*
 * Renders contact sheets from a small tree of generated images and compares their sizes: one sheet
 * of everything, one limited to the Cards folder. A folder without images must throw.
 */
#include "art/ArtCanvas.h"
#include "art/ContactSheet.h"
#include "assets/PngImage.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace korvel {
namespace {

TEST(ContactSheetTest, LaysOutEveryImageAndRefusesAnEmptyFolder)
{
    TempFolder from;
    for (int i = 0; i < 23; ++i) {
        ArtCanvas canvas(40, 30);
        // Nothing here creates the subfolders, so the test relies on SavePng to do it.
        canvas.SavePng(from.Path() / "images/Nations" / (std::to_string(i) + ".png"));
    }
    ArtCanvas card(54, 75);
    card.SavePng(from.Path() / "Cards/goldFull.png");
    ContactSheet::Render(from.Path(), from.Path() / "sheet.png");
    ContactSheet::Render(from.Path(), from.Path() / "cards.png", "Cards");
    PngImage sheet(from.Path() / "sheet.png");
    PngImage cards(from.Path() / "cards.png");
    // The width must not depend on how many images a sheet holds.
    EXPECT_EQ(sheet.Width(), cards.Width());
    // The 23 flags take rows of their own below the card.
    EXPECT_GT(sheet.Height(), cards.Height() + 2 * 150);

    TempFolder empty;
    EXPECT_THROW(ContactSheet::Render(empty.Path(), empty.Path() / "sheet.png"), std::runtime_error);
}

}
}
