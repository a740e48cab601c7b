// Engine frame benchmark: offscreen at 540 x 960, a menu screen at rest and a recycling grid
// of 60 picture-and-text cells scrolling without pause. Prints the frames per second, the
// engine's overhead (a frame's time over the time of replaying the same frame's SDL calls
// straight to SDL; goal at most 1.25) and the text rasterisations and texture uploads of a
// frame in which nothing changes (goal 0).
#include "FrameBench.h"

#include "engine/App.h"
#include "engine/Box.h"
#include "engine/Button.h"
#include "engine/CellAdapter.h"
#include "engine/Image.h"
#include "core/Log.h"
#include "engine/RecyclingGrid.h"
#include "engine/RichText.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <random>
#include <string>

namespace {
using namespace korvel;

// CardAdapter's item count and the number printed after the scroll. The scene label in main spells
// out 60 by hand, so the two change together.
constexpr int CARD_COUNT = 60;

// A package of pictures at the sizes the game's art has, and the Debian fonts.
class BenchPackage {
public:
    // Creates a folder with a random suffix, links the fonts, then draws each picture into it. The
    // picture keys here are the ones BuildMenu, AddCard and CardAdapter ask for, so renaming one
    // means changing it in both places.
    BenchPackage()
    {
        std::random_device device;
        _folder = std::filesystem::temp_directory_path() / ("korvel-bench-" + std::to_string(device()));
        std::filesystem::create_directories(_folder / "fonts");
        // Symbolic links, not copies: when the destructor removes the folder only the links go,
        // and the system's font files stay.
        for (const char* font : { "/usr/share/fonts/truetype/roboto/unhinted/RobotoTTF/Roboto-Regular.ttf",
                                  "/usr/share/fonts/truetype/roboto/unhinted/RobotoTTF/Roboto-Bold.ttf",
                                  "/usr/share/fonts/opentype/bebas-neue/BebasNeue-Regular.otf" }) {
            const std::filesystem::path file(font);
            std::filesystem::create_symlink(file, _folder / "fonts" / file.filename());
        }
        Picture("Backgrounds/menu", 1080, 1920, 0xFF14305A, 0xFF0A1830, true);
        Picture("UI/coin", 64, 64, 0xFFF0C020, 0x00000000, false);
        // Quality 2 adds 0x404040 to the base, giving 0xF0C060. The bottom colour's zero alpha
        // does not make the cards fade out, because Picture ignores the alpha of both colours;
        // they darken towards black.
        for (int quality = 0; quality < 4; ++quality)
            Picture("Cards/quality" + std::to_string(quality), 512, 720, 0xFFB08020 + quality * 0x202020, 0x00000000, false);
        // The multiplication may carry from one colour byte into the next, which merely varies the
        // hue. The largest product, for nation 11, is 0xE8575D, still within 24 bits.
        for (int nation = 0; nation < 12; ++nation)
            Picture("Nations/" + std::to_string(nation), 96, 64, 0xFF000000 | (nation * 0x151F37), 0xFFFFFFFF, true);
    }
    // The error_code overload reports a failed removal without throwing; an exception leaving a
    // destructor would end the process.
    ~BenchPackage()
    {
        std::error_code ignored;
        std::filesystem::remove_all(_folder, ignored);
    }
    const std::filesystem::path& Path() const { return _folder; }
    int Pictures() const { return _pictures; }

private:
    // A vertical gradient, rounded corners unless opaque.
    void Picture(const std::string& key, int width, int height, Uint32 top, Uint32 bottom, bool opaque)
    {
        // Pixels are written below as whole 32-bit values in this format's order, alpha in the top
        // byte, so the format and the shifts given to mix belong together.
        SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
        // Corners are 12% of the width: 61.44 pixels for a 512-pixel card. A radius of 0 makes the
        // inside test below hold for every pixel, which is how opaque pictures get square corners.
        const float radius = opaque ? 0.0f : width * 0.12f;
        for (int y = 0; y < height; ++y) {
            // Rows are found through the pitch, in bytes, since SDL may pad a row beyond width *
            // 4.
            auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface->pixels) + y * surface->pitch);
            const float t = static_cast<float>(y) / height;
            // Blends one colour channel and puts it back at its own shift. For the menu's red,
            // 0x14 to 0x0A, halfway down: 20 + (10 - 20) * 0.5 = 15, so 0x0F << 16.
            auto mix = [&](int shift) {
                const float a = (top >> shift) & 0xFF, b = (bottom >> shift) & 0xFF;
                return static_cast<Uint32>(a + (b - a) * t) << shift;
            };
            for (int x = 0; x < width; ++x) {
                // How far the pixel lies beyond the nearest corner centre on each axis, 0 between
                // the centres. On a card's pixel (0, 0) both are 61.44, so the squares sum to
                // twice the radius squared and the pixel is left transparent; halfway down the
                // left edge dy is 0 and it is filled.
                const float dx = std::max({ radius - x, x - (width - 1 - radius), 0.0f });
                const float dy = std::max({ radius - y, y - (height - 1 - radius), 0.0f });
                const bool inside = dx * dx + dy * dy <= radius * radius;
                row[x] = inside ? (0xFF000000 | mix(16) | mix(8) | mix(0)) : 0;
            }
        }
        // A key holds a subfolder, as in "Nations/3", so the parent folder must exist before the
        // PNG is written.
        const auto file = _folder / "images" / (key + ".png");
        std::filesystem::create_directories(file.parent_path());
        IMG_SavePNG(surface, file.string().c_str());
        SDL_FreeSurface(surface);
        ++_pictures;
    }

    std::filesystem::path _folder;
    int _pictures = 0;
};

// A small card: background, rating, position, name and flag.
Node& AddCard(Node& parent, const std::string& name)
{
    // Used both for the menu's showcase cards and for the grid's cells. The children are anchored
    // by fractions of the card, so one layout serves 400 x 560 and 320 x 448. BindCell finds
    // "background", "nation", "rating" and "name" by these names and types; "position" keeps its
    // text in every cell.
    auto& card = parent.Add<Button>(name);
    auto& background = card.Add<Image>("background", "Cards/quality1");
    background.Stretch();
    auto& rating = card.Add<RichText>("rating", "87");
    rating.SetAnchors({ 0.08f, 0.06f }, { 0.45f, 0.24f });
    rating.SetSize({ 0, 0 });
    rating.SetFontFamily("BebasNeue");
    rating.SetFontSize(64);
    auto& position = card.Add<RichText>("position", "ST");
    position.SetAnchors({ 0.08f, 0.24f }, { 0.45f, 0.34f });
    position.SetSize({ 0, 0 });
    position.SetFontSize(30);
    auto& nation = card.Add<Image>("nation", "Nations/3");
    nation.SetAnchors({ 0.6f, 0.1f }, { 0.9f, 0.24f });
    nation.SetSize({ 0, 0 });
    auto& label = card.Add<RichText>("name", "Name");
    label.SetAnchors({ 0.05f, 0.72f }, { 0.95f, 0.86f });
    label.SetSize({ 0, 0 });
    label.SetAlign(TextAlign::Centre);
    label.SetFontSize(30);
    label.SetBold(true);
    label.SetTint(Color::FromBytes(30, 20, 10));
    return card;
}

// Builds a scene that nothing changes afterwards, so the still-frame counts apply to it directly.
// The fixed rects assume a canvas 1080 units wide: the club name ends at 540 + 500, leaving the
// same 40 units of margin as the coins on the left.
void BuildMenu(Canvas& canvas)
{
    auto& view = canvas.Add("MainMenuView");
    view.Stretch();
    view.Add<Image>("background", "Backgrounds/menu").Stretch();
    auto& top = view.Add<Box>("TopMenu", BoxLook { Color::FromBytes(8, 16, 32, 230) });
    top.SetAnchors({ 0, 0 }, { 1, 0 });
    top.SetPivot({ 0.5f, 0 });
    top.SetSize({ 0, 160 });
    auto& coins = top.Add<RichText>("CoinsText", "50,000 <sprite=0>");
    coins.SetRect({ 40, 40, 500, 80 });
    coins.SetFontSize(48);
    auto& club = top.Add<RichText>("ClubName", "Real Korvel FC");
    club.SetRect({ 540, 40, 500, 80 });
    club.SetAlign(TextAlign::Right);
    club.SetFontSize(48);
    auto& progress = view.Add<RichText>("_collectionsText", "Collection <color=#FFB000>1,234</color> / 5,000");
    progress.SetRect({ 60, 200, 960, 80 });
    progress.SetAlign(TextAlign::Centre);
    progress.SetFontSize(44);
    auto& bar = view.Add<Box>("progressBar", BoxLook { Color::FromBytes(255, 255, 255, 60), Color::White(), 3, 20 });
    bar.SetRect({ 140, 290, 800, 40 });
    auto& fill = bar.Add<Box>("fill", BoxLook { Color::FromBytes(80, 200, 90), Color::Clear(), 0, 20 });
    // A quarter of the bar's 800 units, 200, close to the 1,234 of 5,000 in the text above it.
    fill.SetRect({ 0, 0, 800 * 0.25f, 40 });
    for (int i = 0; i < 2; ++i) {
        auto& card = AddCard(view, "showcase" + std::to_string(i));
        card.SetSize({ 400, 560 });
        // The centres are 460 units apart and the cards 400 wide, which leaves a gap of 60.
        card.SetPosition({ i == 0 ? -230.0f : 230.0f, -380 });
    }
    const char* labels[] = { "Buy packs", "Club", "Squads", "Challenges", "Draft", "Matches", "Minigames", "Daily rewards" };
    for (int i = 0; i < 8; ++i) {
        auto& button = view.Add<Button>("_button" + std::to_string(i));
        button.SetSize({ 460, 150 });
        // Two columns, filled row by row; i / 2 is an integer division. Button 5 goes to the right
        // column at 140 + 2 * 180 = 500, and rows 180 apart leave 30 units between buttons 150
        // high.
        button.SetPosition({ (i % 2 == 0) ? -250.0f : 250.0f, 140.0f + (i / 2) * 180.0f });
        button.Add<Box>("box", BoxLook { Color::FromBytes(30, 90, 200), Color::FromBytes(160, 200, 255), 4, 30 }).Stretch();
        auto& text = button.Add<RichText>("Text", labels[i]);
        text.Stretch(10);
        text.SetAlign(TextAlign::Centre);
        text.SetVerticalAlign(TextVerticalAlign::Middle);
        text.SetFontSize(46);
        text.SetBold(true);
    }
}

// Sixty cards, named and rated by index.
class CardAdapter : public CellAdapter {
public:
    int ItemCount() const override { return CARD_COUNT; }
    Node& CreateCell(Node& parent) override { return AddCard(parent, "cell"); }
    // A recycled cell still shows its previous card, so whatever differs between cards must be set
    // here. Card 47 gets quality 3, nation 11, rating 60 + 7 = 67 and "Player 47". The moduli 4
    // and 12 match the numbers of pictures BenchPackage draws, and the found children are used
    // unchecked, so AddCard must provide them.
    void BindCell(Node& cell, int index) override
    {
        cell.FindAs<Image>("background")->SetKey("Cards/quality" + std::to_string(index % 4));
        cell.FindAs<Image>("nation")->SetKey("Nations/" + std::to_string(index % 12));
        cell.FindAs<RichText>("rating")->SetText(std::to_string(60 + index % 40));
        cell.FindAs<RichText>("name")->SetText("Player " + std::to_string(index));
    }
};

}

int main()
{
    Log::SetQuiet(true);
    // Declared before both apps, so the folder is removed only after they have been destroyed.
    BenchPackage package;
    std::printf("engine frame benchmark: offscreen 540x960, %d frames a scene timed in %d rounds (medians), %d generated "
                "pictures (1080x1920 background, 512x720 cards, 96x64 flags)\n",
                BENCH_FRAMES, BENCH_ROUNDS, package.Pictures());

    {
        // Each scene has its own App in its own block, so the first is gone, with its textures,
        // before the second starts.
        App app(AppOptions { .RunMode = AppOptions::Mode::Headless, .PackageFolder = package.Path() });
        app.SetDrawEveryFrame(true);
        BuildMenu(app.Root());
        std::printf("menu at rest: %zu nodes\n", CountNodes(app.Root()));
        PrintFrameFigures("menu at rest", MeasureFrames(app, [](int) {}));
    }
    {
        App app(AppOptions { .RunMode = AppOptions::Mode::Headless, .PackageFolder = package.Path() });
        app.SetDrawEveryFrame(true);
        CardAdapter adapter;
        auto& grid = AddGridView(app.Root(), "CollectionsPlayersView");
        grid.SetAdapter(&adapter);
        // ScrollBackAndForth reads MaxOffset once, when called, so the layout must be up to date
        // by then. A range of 0 would make its std::fmod return NaN.
        app.Root().UpdateLayout();
        const FrameFigures figures = MeasureFrames(app, ScrollBackAndForth(grid));
        // Printed after the measuring, so that the count includes cells made while the grid
        // scrolled.
        std::printf("grid of %d cards: %zu cells made for all the scrolling, %zu nodes\n", CARD_COUNT, grid.CellCount(),
                    CountNodes(app.Root()));
        PrintFrameFigures("grid of 60 cards scrolling", figures);
    }
    return 0;
}
