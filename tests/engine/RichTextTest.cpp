/*
 * Checks how marked-up text becomes pieces, then placed runs, then drawn pixels. The parser is
 * tested alone, with its pieces written out as one string to compare with a table. The layout
 * tests add a text node to a headless app, let the app lay it out and read the runs back from the
 * node. The last two tests render whole frames and use the renderer's counters to tell a new
 * raster from a reused one.
 */
#include "EnginePackage.h"

#include "engine/App.h"
#include "engine/RichText.h"
#include "engine/TextMarkup.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace korvel {
namespace {

// Breaks and sprites leave the loop body early through continue, so quotes and style marks are
// written for text pieces only. Even an empty text adds its two quotes, so the test for the
// separator holds for every piece after the first.
std::string Describe(const std::vector<TextMarkup::Piece>& pieces)
{
    std::string out;
    for (const auto& piece : pieces) {
        if (!out.empty())
            out += " | ";
        switch (piece.What) {
        case TextMarkup::Piece::Kind::LineBreak:
            out += "break";
            continue;
        case TextMarkup::Piece::Kind::Sprite:
            out += "sprite" + std::to_string(piece.Sprite);
            continue;
        case TextMarkup::Piece::Kind::Text:
            break;
        }
        out += "'" + piece.Text + "'";
        if (piece.Look.Tint)
            out += " " + piece.Look.Tint->ToHtml();
        if (piece.Look.Bold)
            out += " b";
        if (piece.Look.Underline)
            out += " u";
    }
    return out;
}

TEST(TextMarkup, TagsOfTheGamesTexts)
{
    struct Case {
        const char* text;
        bool tags;
        const char* pieces;
    };
    // Closing a colour brings back the one around it: c returns to #00FF0080 after the white b. An
    // unknown tag such as i, a bad value or a missing bracket stays in the text as typed and does
    // not split the piece.
    const Case cases[] = {
        { "plain", true, "'plain'" },
        { "<color=red>red <b>bold</b></color> back", true, "'red ' #FF0000FF | 'bold' #FF0000FF b | ' back'" },
        { "<color=#00FF0080>a<color=white>b</color>c</color>", true, "'a' #00FF0080 | 'b' #FFFFFFFF | 'c' #00FF0080" },
        { "2,500 <sprite=0>", true, "'2,500 ' | sprite0" },
        { "one\ntwo<br>three", true, "'one' | break | 'two' | break | 'three'" },
        { "<u>under</u>", true, "'under' u" },
        { "a < b and <i>c</i>", true, "'a < b and <i>c</i>'" },
        { "<color=nope>x</color>", true, "'<color=nope>x'" },
        { "<sprite=x>", true, "'<sprite=x>'" },
        { "no end <b", true, "'no end <b'" },
        { "<b>typed</b>", false, "'<b>typed</b>'" },
    };
    for (const Case& c : cases)
        EXPECT_EQ(Describe(TextMarkup::Parse(c.text, c.tags)), c.pieces) << c.text;
}

class RichTextLayout : public testing::Test {
protected:
    // The app is given this folder's path, so package has to be declared first; it is also
    // destroyed after the app.
    EnginePackage package;
    App app { AppOptions { .RunMode = AppOptions::Mode::Headless, .PackageFolder = package.Path() } };

    // Each call adds another node to the app's root. Tests call UpdateLayout or Render before they
    // read the layout, and again after a change.
    RichText& Text(const std::string& content, Vec2 size, float fontSize = 40.0f)
    {
        auto& text = app.Root().Add<RichText>("text", content);
        text.SetSize(size);
        text.SetFontSize(fontSize);
        return text;
    }
};

TEST_F(RichTextLayout, WrapsStylesAndPlacesTheCoin)
{
    auto& text = Text("Coins: 2,500 <sprite=0>\n<b>Bold</b> and <u>under</u> <color=#FF0000>red</color> words that wrap",
                      { 600, 400 });
    app.Root().UpdateLayout();
    // Roboto at 20 px (40 design units on the 540 x 960 frame).
    EXPECT_EQ(text.CurrentLayout().Dump(),
              "0 0.0 0.0 230.0 48.0 \"Coins: 2,500 \"\n"
              "0 230.0 6.6 34.0 34.0 sprite 0\n"
              "1 0.0 48.0 82.0 48.0 bold \"Bold\"\n"
              "1 82.0 48.0 86.0 48.0 \" and \"\n"
              "1 168.0 48.0 102.0 48.0 underline \"under\"\n"
              "1 270.0 48.0 10.0 48.0 \" \"\n"
              "1 280.0 48.0 58.0 48.0 #FF0000FF \"red\"\n"
              "1 338.0 48.0 200.0 48.0 \" words that\"\n"
              "2 0.0 96.0 88.0 48.0 \"wrap\"\n");
    EXPECT_EQ(text.CurrentLayout().LineCount(), 3);
    EXPECT_TRUE(text.CurrentLayout().Fits());
}

TEST_F(RichTextLayout, AlignsLinesAndBlock)
{
    auto& text = Text("short\na longer line", { 800, 400 });
    text.SetAlign(TextAlign::Centre);
    text.SetVerticalAlign(TextVerticalAlign::Middle);
    app.Root().UpdateLayout();
    const auto& runs = text.CurrentLayout().Runs();
    ASSERT_EQ(runs.size(), 2u);
    for (const auto& run : runs)
        EXPECT_NEAR(run.Bounds.X + run.Bounds.Width / 2, 400.0f, 2.0f) << run.Text;
    // The block of lines is centred as a whole: two lines of 48 make 96, so its top belongs near
    // (400 - 96) / 2 = 152.
    const float blockTop = runs[0].Bounds.Y;
    EXPECT_NEAR(blockTop + text.CurrentLayout().Size().Y / 2, 200.0f, 2.0f);

    text.SetAlign(TextAlign::Right);
    text.SetVerticalAlign(TextVerticalAlign::Bottom);
    app.Root().UpdateLayout();
    for (const auto& run : text.CurrentLayout().Runs())
        EXPECT_NEAR(run.Bounds.X + run.Bounds.Width, 800.0f, 2.0f) << run.Text;
    EXPECT_NEAR(text.CurrentLayout().Runs()[0].Bounds.Y + text.CurrentLayout().Size().Y, 400.0f, 2.0f);
}

TEST_F(RichTextLayout, NoLineIsWiderThanItsBoxAndLongWordsBreak)
{
    auto& text = Text("Supercalifragilisticexpialidocious is long", { 300, 600 });
    app.Root().UpdateLayout();
    const auto& layout = text.CurrentLayout();
    EXPECT_GE(layout.LineCount(), 3);
    // Joining the runs shows what a break costs: splitting the long word loses no letter, while
    // the space in front of "is" goes because the line breaks there.
    std::string joined;
    for (const auto& run : layout.Runs()) {
        EXPECT_LE(run.Bounds.X + run.Bounds.Width, 300.5f) << run.Text;
        joined += run.Text;
    }
    EXPECT_EQ(joined, "Supercalifragilisticexpialidociousis long");

    text.SetWrap(false);
    app.Root().UpdateLayout();
    EXPECT_EQ(text.CurrentLayout().LineCount(), 1);
    EXPECT_FALSE(text.CurrentLayout().Fits());
}

TEST_F(RichTextLayout, ShrinksToFitItsBox)
{
    auto& name = Text("Maximiliano Fernández-Oyarzábal", { 400, 80 }, 56.0f);
    // With wrapping off the name has to stay on one line, so only a smaller font can make it fit.
    name.SetWrap(false);
    name.SetShrinkToFit(true, 16.0f);
    app.Root().UpdateLayout();
    EXPECT_LT(name.UsedFontSize(), 56.0f);
    EXPECT_TRUE(name.CurrentLayout().Fits());
    EXPECT_LE(name.CurrentLayout().Size().X, 400.5f);

    name.SetText("Ba");
    app.Root().UpdateLayout();
    // Back at the full 56: the size is worked out from the set size, not from the last shrunken
    // one.
    EXPECT_FLOAT_EQ(name.UsedFontSize(), 56.0f);
}

TEST_F(RichTextLayout, StillFrameRasterisesAndUploadsNothing)
{
    auto& title = Text("Collection <color=orange>42%</color>", { 800, 100 });
    auto& coins = Text("12,500 <sprite=0>", { 800, 100 });
    coins.SetPosition({ 0, 200 });
    app.Render();
    const RenderStats first = app.GetRenderer().Stats();
    // One raster per text run: the colour tag splits the title into two, and the coins have one.
    // The sprite is not counted.
    EXPECT_EQ(first.TextRasterisations, 3);
    app.Render();
    EXPECT_EQ(app.GetRenderer().Stats().TextRasterisations, 0);
    EXPECT_EQ(app.GetRenderer().Stats().TextureUploads, 0);

    coins.SetText("12,750 <sprite=0>");
    app.Render();
    EXPECT_EQ(app.GetRenderer().Stats().TextRasterisations, 1);
    app.Render();
    EXPECT_EQ(app.GetRenderer().Stats().TextRasterisations, 0);
    // Fading the title needs no new raster either: opacity is applied when copying.
    title.SetOpacity(0.5f);
    app.Render();
    EXPECT_EQ(app.GetRenderer().Stats().TextRasterisations, 0);
    EXPECT_EQ(app.GetRenderer().Stats().TextureUploads, 0);
}

TEST_F(RichTextLayout, AGrowingTextIsDrawnScaledUntilItsSizeHoldsStill)
{
    auto& rating = Text("87", { 300, 200 }, 80.0f);
    app.Render();
    int rasterised = 0;
    // The scale differs in each frame, from 1.35 up to 1.9, so the first raster is stretched
    // instead of redrawn. The render after the loop is the first to see an unchanged scale, and
    // that brings the one new raster.
    for (int frame = 1; frame <= 12; ++frame) {
        rating.SetScale(1.3f + frame * 0.05f);
        app.Render();
        rasterised += app.GetRenderer().Stats().TextRasterisations;
    }
    EXPECT_EQ(rasterised, 0);
    app.Render();
    EXPECT_EQ(app.GetRenderer().Stats().TextRasterisations, 1) << "settled: rasterised at its new size";
    EXPECT_EQ(app.GetRenderer().Stats().ScaledCopies, 0);
    app.Render();
    EXPECT_EQ(app.GetRenderer().Stats().TextRasterisations, 0);
}

}
}
