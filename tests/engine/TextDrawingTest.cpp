#include "EnginePackage.h"

#include "core/UnicodeText.h"
#include "engine/App.h"
#include "engine/FontLibrary.h"
#include "engine/RichText.h"

#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace korvel {
namespace {

// Ink per column of a picture: the sum of a channel (white text on black) or of the alpha.
std::vector<double> ColumnInk(SDL_Surface* surface, int shift)
{
    std::vector<double> ink(surface->w, 0.0);
    for (int y = 0; y < surface->h; ++y) {
        const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface->pixels) + y * surface->pitch);
        for (int x = 0; x < surface->w; ++x)
            ink[x] += ((row[x] >> shift) & 0xFF) / 255.0;
    }
    return ink;
}

// Where the ink reaches each 2% of its total, relative to where it reaches half: the shape of
// a word's letters along the line, whatever its position.
std::vector<double> InkShape(const std::vector<double>& ink)
{
    double total = 0.0;
    for (double v : ink)
        total += v;
    std::vector<double> positions;
    double sum = 0.0;
    std::size_t x = 0;
    for (int q = 1; q < 50; ++q) {
        const double target = total * q / 50.0;
        while (x < ink.size() && sum + ink[x] < target)
            sum += ink[x++];
        positions.push_back(x + (x < ink.size() && ink[x] > 0 ? (target - sum) / ink[x] : 0.0));
    }
    const double middle = positions[24];
    for (double& p : positions)
        p -= middle;
    return positions;
}

class TextDrawing : public testing::Test {
protected:
    EnginePackage package;
    App app { AppOptions { .RunMode = AppOptions::Mode::Headless, .PackageFolder = package.Path() } };

    RichText& Text(const std::string& content, const std::string& family, float fontSize)
    {
        auto& text = app.Root().Add<RichText>("text", content);
        text.SetFontFamily(family);
        text.SetFontSize(fontSize);
        text.SetWrap(false);
        text.SetSize({ 1000, 200 });
        text.SetTint(Color::White());
        return text;
    }

    // Every code point of every run is one its font has a glyph for (no boxes).
    void ExpectEveryCharacterHasItsGlyph(const RichText& text)
    {
        FontLibrary& fonts = app.Fonts();
        for (const auto& run : text.CurrentLayout().Runs()) {
            for (std::size_t i = 0, length = 0; i < run.Text.size(); i += length) {
                const char32_t code = UnicodeText::Decode(run.Text, i, length);
                if (code == 0x200D || (code >= 0xFE00 && code <= 0xFE0F))
                    continue;
                EXPECT_TRUE(fonts.Covers(text.FontFamily(), run.Font, code))
                    << "U+" << std::hex << static_cast<unsigned>(code) << " in \"" << run.Text << "\" of font " << run.Font;
            }
        }
    }
};

// At 540 x 960 a card name is 8 to 12 pixels tall; every letter must sit where the font puts
// it at that size (a pixel off reads as a space: "CAD OC BOW ANT").
TEST_F(TextDrawing, SmallWordsKeepTheirLetterSpacing)
{
    struct Font {
        const char* family;
        const char* file;
    };
    const Font fonts[] = { { "BebasNeue", "BebasNeue-Regular.otf" }, { "Roboto", "Roboto-Regular.ttf" } };
    const char* names[] = { "CADOC BOWANT", "SIZWE NTUNO", "ALASSANE TAMARA", "Arno Winterhauer", "Kamau Odhichi" };
    for (const Font& font : fonts) {
        for (int pixels = 8; pixels <= 12; ++pixels) {
            // The font's own shape of the word: drawn eight times as large, unhinted, then
            // each eight columns taken as one.
            TTF_Font* large = TTF_OpenFont((package.Path() / "fonts" / font.file).string().c_str(), pixels * 8);
            ASSERT_NE(large, nullptr);
            TTF_SetFontHinting(large, TTF_HINTING_NONE);
            for (const char* name : names) {
                SDL_Surface* reference = TTF_RenderUTF8_Blended(large, name, SDL_Color { 255, 255, 255, 255 });
                std::vector<double> expected((reference->w + 7) / 8, 0.0);
                const auto fine = ColumnInk(reference, 24);
                for (std::size_t x = 0; x < fine.size(); ++x)
                    expected[x / 8] += fine[x] / 64.0;
                SDL_FreeSurface(reference);

                auto& text = Text(name, font.family, pixels * 2.0f);
                app.Render();
                SDL_Surface* frame = app.GetRenderer().ReadFrame();
                const auto drawn = InkShape(ColumnInk(frame, 16));
                SDL_FreeSurface(frame);
                text.Destroy();

                const auto wanted = InkShape(expected);
                double shift = 0.0;
                for (std::size_t q = 0; q < wanted.size(); ++q)
                    shift += std::abs(drawn[q] - wanted[q]) / wanted.size();
                EXPECT_LT(shift, 0.3) << font.family << " " << pixels << " px: \"" << name << "\" letters are off by " << shift
                                      << " px on average";
            }
            TTF_CloseFont(large);
        }
    }
}

TEST_F(TextDrawing, EveryScriptIsDrawnByAFontThatHasIt)
{
    struct Case {
        const char* text;
        // Whether Roboto and Bebas Neue have every letter of it themselves.
        bool roboto, bebas;
    };
    const Case cases[] = {
        { "Korvel United", true, true },
        { "Зенит", true, true },
        { "ΟΛΥΜΠΙΑΚΟΣ Ολυμπιακός", true, false },
        // Vietnamese with its stacked accents written as marks after the letters.
        { "Nguye\xCC\x82\xCC\x83n Ho\xCC\x82\xCC\x80ng", true, false },
        { "الأهلي", false, false },
        { "מכבי תל אביב", false, false },
        { "北京国安", false, false },
        { "東京ヴェルディ", false, false },
        { "전북 현대", false, false },
        { "ქართული", false, false },
        { "हिन्दी", false, false },
        { "ไทย", false, false },
        { "\xF0\x9F\x91\xA8\xE2\x80\x8D\xF0\x9F\x91\xA9\xE2\x80\x8D\xF0\x9F\x91\xA7 \xE2\x9A\xBD\xEF\xB8\x8F", false, false },
        { "𝓚𝓸𝓻𝓿𝓮𝓵 ★", false, false },
    };
    for (const char* family : { "Roboto", "BebasNeue" }) {
        for (const Case& c : cases) {
            const bool ownFont = std::string(family) == "Roboto" ? c.roboto : c.bebas;
            SCOPED_TRACE(std::string(family) + ": " + c.text);
            auto& text = Text(c.text, family, 40.0f);
            app.Root().UpdateLayout();
            ExpectEveryCharacterHasItsGlyph(text);
            std::string joined;
            bool fallback = false;
            for (const auto& run : text.CurrentLayout().Runs()) {
                fallback = fallback || run.Font != 0;
                joined += run.Text;
            }
            EXPECT_EQ(joined.size(), std::string(c.text).size()) << "nothing lost";
            EXPECT_EQ(fallback, !ownFont);
            text.Destroy();
        }
    }
}

TEST_F(TextDrawing, ACharacterIsNeverSplitAcrossLinesOrFonts)
{
    // Families of three and accented letters, in a box too narrow for the word.
    std::string word;
    for (int i = 0; i < 6; ++i)
        word += "\xF0\x9F\x91\xA8\xE2\x80\x8D\xF0\x9F\x91\xA9\xE2\x80\x8D\xF0\x9F\x91\xA7"
                "e\xCC\x82\xCC\x83";
    auto& text = Text(word, "Roboto", 40.0f);
    text.SetWrap(true);
    text.SetSize({ 150, 800 });
    app.Root().UpdateLayout();
    EXPECT_GT(text.CurrentLayout().LineCount(), 1);
    for (const auto& run : text.CurrentLayout().Runs()) {
        const auto bounds = UnicodeText::CharacterBounds(run.Text);
        // A run holds whole characters: its text starts a character of the word at its offset.
        const std::string_view rest = std::string_view(word).substr(run.TextBegin);
        EXPECT_EQ(UnicodeText::FirstCharacters(rest, static_cast<int>(bounds.size()) - 1), run.Text);
    }
}

TEST_F(TextDrawing, RightToLeftTextComesOutInReadingOrder)
{
    // Base direction from the first strong letter: a Hebrew name with digits and Latin.
    auto& text = Text("הפועל 1923 FC", "Roboto", 40.0f);
    app.Root().UpdateLayout();
    std::vector<std::string> leftToRight;
    float x = -1.0f;
    for (const auto& run : text.CurrentLayout().Runs()) {
        EXPECT_GE(run.Bounds.X, x);
        x = run.Bounds.X;
        leftToRight.push_back(run.Text);
    }
    EXPECT_EQ(leftToRight, (std::vector<std::string> { "FC", " ", "1923", "הפועל " }));
    EXPECT_TRUE(text.CurrentLayout().Runs().back().RightToLeft);
    text.Destroy();

    // Within a run the letters go right to left: the word looks like its letters written
    // backwards and drawn left to right, not like them drawn in the order they are stored.
    auto& word = Text("שלום", "Roboto", 120.0f);
    app.Render();
    SDL_Surface* frame = app.GetRenderer().ReadFrame();
    const auto drawn = InkShape(ColumnInk(frame, 16));
    SDL_FreeSurface(frame);
    TTF_Font* hebrew = TTF_OpenFont((package.Path() / "fonts" / "NotoSansHebrew-Regular.ttf").string().c_str(), 60);
    ASSERT_NE(hebrew, nullptr);
    TTF_SetFontHinting(hebrew, TTF_HINTING_NONE);
    auto distance = [&](const char* letters) {
        SDL_Surface* picture = TTF_RenderUTF8_Blended(hebrew, letters, SDL_Color { 255, 255, 255, 255 });
        const auto shape = InkShape(ColumnInk(picture, 24));
        SDL_FreeSurface(picture);
        double sum = 0.0;
        for (std::size_t q = 0; q < shape.size(); ++q)
            sum += std::abs(shape[q] - drawn[q]);
        return sum / shape.size();
    };
    EXPECT_LT(distance("םולש") * 2.0, distance("שלום"));
    TTF_CloseFont(hebrew);

    // The caret after the first letter stands left of the one before it.
    ASSERT_EQ(word.CurrentLayout().Runs().size(), 1u);
    EXPECT_LT(word.CurrentLayout().CaretX(app.Fonts(), 2), word.CurrentLayout().CaretX(app.Fonts(), 0));
}

TEST_F(TextDrawing, EmojiAreDrawnInTheirColours)
{
    // A grinning face in white text: its yellow comes from the emoji font, not the tint.
    Text("\xF0\x9F\x98\x80", "Roboto", 120.0f);
    app.Render();
    SDL_Surface* frame = app.GetRenderer().ReadFrame();
    int coloured = 0;
    for (int y = 0; y < frame->h; ++y) {
        const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(frame->pixels) + y * frame->pitch);
        for (int x = 0; x < frame->w; ++x) {
            const int r = (row[x] >> 16) & 0xFF, g = (row[x] >> 8) & 0xFF, b = row[x] & 0xFF;
            coloured += r > 150 && g > 100 && b < 80;
        }
    }
    SDL_FreeSurface(frame);
    EXPECT_GT(coloured, 100);
}

}
}
