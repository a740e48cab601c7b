/*
 * Draws real frames in a headless App and checks their pixels, the canvas geometry and the
 * renderer's per-frame counters, then tests ImageLibrary on its own. The fixture puts squares of
 * known colour on a blue background, so an expected pixel follows from position, tint, opacity and
 * fill. The library tests follow a key from file or bytes through registration, decoding and
 * preparation to being forgotten. Pictures pass from the library to the renderer, which keeps
 * uploaded copies per size; that is why the tests count uploads, resizes and scaled copies.
 */
#include "EnginePackage.h"

#include "engine/App.h"
#include "engine/Box.h"
#include "engine/Image.h"
#include "engine/ImageLibrary.h"
#include "engine/PictureScaler.h"
#include "engine/SdlLibraries.h"
#include "support/PngBytes.h"

#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <iterator>
#include <vector>

namespace korvel {
namespace {

class Rendering : public testing::Test {
protected:
    // Declared before the app, so the folder exists while the app is built and is removed only
    // after the app is gone.
    EnginePackage package;
    App app { AppOptions {
        .RunMode = AppOptions::Mode::Headless, .PackageFolder = package.Path(), .Background = Color::FromBytes(0, 0, 255) } };

    // The frame's pixel at a point of the design canvas, as 0xRRGGBB.
    Uint32 PixelAt(Vec2 design)
    {
        const Vec2 pixel = app.Root().DesignToOutput().Apply(design);
        return RawPixel(static_cast<int>(pixel.X), static_cast<int>(pixel.Y));
    }
    // Reads the whole frame back for a single pixel, which is fine for a few checks but slow in a
    // loop. The pitch counts bytes, so the row is found on a byte pointer before the cast to
    // 32-bit pixels. The caller owns the surface and frees it; the mask drops alpha.
    Uint32 RawPixel(int x, int y)
    {
        SDL_Surface* frame = app.GetRenderer().ReadFrame();
        const Uint32 argb = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(frame->pixels) + y * frame->pitch)[x];
        SDL_FreeSurface(frame);
        return argb & 0xFFFFFF;
    }
    // Positions count from the canvas's centre, (540, 960) in design units, so { -300, 0 } puts
    // the square's centre at x 240. The key serves as the node's name too.
    Image& Square(const std::string& key, Vec2 position)
    {
        auto& image = app.Root().Add<Image>(key, key);
        image.SetSize({ 200, 200 });
        image.SetPosition(position);
        return image;
    }
};

TEST_F(Rendering, BoxesImagesTintsAndOpacity)
{
    auto& box = app.Root().Add<Box>("box", BoxLook { Color::FromBytes(0, 255, 0) });
    box.SetSize({ 200, 200 });
    box.SetPosition({ -300, 0 });
    auto& tinted = Square("Test/white", { 0, 0 });
    // The tint multiplies the picture's colour, so a white picture comes out in the tint itself,
    // 0xFF8000.
    tinted.SetTint(Color::FromBytes(255, 128, 0));
    auto& faded = Square("Test/red", { 300, 0 });
    faded.SetOpacity(0.5f);
    app.Render();

    EXPECT_EQ(PixelAt({ 240, 960 }), 0x00FF00u);
    EXPECT_EQ(PixelAt({ 540, 960 }), 0xFF8000u);
    // Half red over the blue background.
    const Uint32 blend = PixelAt({ 840, 960 });
    // Half of 255 from each of red and blue; the tolerance of 2 leaves room for rounding in the
    // blend.
    EXPECT_NEAR(static_cast<int>(blend >> 16), 128, 2);
    EXPECT_NEAR(static_cast<int>(blend & 0xFF), 127, 2);
    EXPECT_EQ(PixelAt({ 540, 400 }), 0x0000FFu) << "nothing drawn there";
}

TEST_F(Rendering, GaugeFills)
{
    auto& bar = Square("Test/red", { -300, 0 });
    bar.SetFillMethod(Image::Fill::Horizontal);
    bar.SetFillAmount(0.5f);
    auto& dial = Square("Test/red", { 300, 0 });
    dial.SetFillMethod(Image::Fill::Radial);
    dial.SetFillAmount(0.25f);
    app.Render();

    // The bar spans 140 to 340 and is filled from the left up to 240, so 190 is red and 290 shows
    // the background.
    EXPECT_EQ(PixelAt({ 240 - 50, 960 }), 0xFF0000u);
    EXPECT_EQ(PixelAt({ 240 + 50, 960 }), 0x0000FFu);
    // A quarter turn clockwise from the top: the top-right quarter only.
    EXPECT_EQ(PixelAt({ 840 + 50, 960 - 50 }), 0xFF0000u);
    EXPECT_EQ(PixelAt({ 840 - 50, 960 - 50 }), 0x0000FFu);
    EXPECT_EQ(PixelAt({ 840 + 50, 960 + 50 }), 0x0000FFu);
}

TEST_F(Rendering, LetterboxedInAWideFrame)
{
    // The renderer and the canvas hold the output size separately, so both have to be told.
    app.GetRenderer().Resize(960, 960);
    app.Root().SetOutputSize(960, 960);
    auto& fill = app.Root().Add<Box>("fill", BoxLook { Color::White() });
    fill.Stretch();
    app.Render();
    const Rect screen = app.Root().ScreenRect();
    // The height decides: 960 / 1920 is a scale of 0.5, which makes the 1080 units 540 pixels wide
    // and leaves (960 - 540) / 2 = 210 on each side.
    EXPECT_FLOAT_EQ(screen.Height, 960.0f);
    EXPECT_FLOAT_EQ(screen.Width, 540.0f);
    EXPECT_FLOAT_EQ(screen.X, 210.0f);
    EXPECT_EQ(RawPixel(100, 480), 0x0000FFu) << "bar";
    EXPECT_EQ(RawPixel(480, 480), 0xFFFFFFu);
    EXPECT_EQ(app.Root().OutputToDesign({ 210, 0 }), Vec2(0, 0));
}

TEST_F(Rendering, ACanvasAsTallAsTheScreenDownTo9By16)
{
    struct Case {
        int Width, Height;
        float DesignHeight, PixelScale;
        Rect Screen;
    };
    // Up to 9:16 the width sets the scale and the canvas grows taller: 1440 / 1080 = 4/3, and 3200
    // / (4/3) = 2400. In the wider last case the height sets it: 1600 / 1920 makes the canvas 900
    // pixels wide, with (1200 - 900) / 2 = 150 left at each side.
    const std::vector<Case> cases {
        { 540, 960, 1920, 0.5f, { 0, 0, 540, 960 } },
        { 720, 1280, 1920, 2.0f / 3.0f, { 0, 0, 720, 1280 } },
        { 1080, 2340, 2340, 1.0f, { 0, 0, 1080, 2340 } },
        { 1440, 3200, 2400, 4.0f / 3.0f, { 0, 0, 1440, 3200 } },
        // Wider than 9:16: 1920 tall, bars at the sides.
        { 1200, 1600, 1920, 1600.0f / 1920.0f, { 150, 0, 900, 1600 } },
    };
    for (const Case& c : cases) {
        // Names the screen size in the message of any check that fails in this round.
        SCOPED_TRACE(std::to_string(c.Width) + "x" + std::to_string(c.Height));
        app.GetRenderer().Resize(c.Width, c.Height);
        app.Root().SetOutputSize(c.Width, c.Height);
        EXPECT_NEAR(app.Root().DesignHeight(), c.DesignHeight, 0.01f);
        EXPECT_FLOAT_EQ(app.Root().PixelScale(), c.PixelScale);
        const Rect screen = app.Root().ScreenRect();
        EXPECT_EQ(screen.X, c.Screen.X);
        EXPECT_EQ(screen.Y, c.Screen.Y);
        EXPECT_EQ(screen.Width, c.Screen.Width);
        EXPECT_EQ(screen.Height, c.Screen.Height);
    }

    // On a tall screen a strip anchored at the canvas's bottom is drawn at the frame's bottom.
    app.GetRenderer().Resize(1080, 2340);
    app.Root().SetOutputSize(1080, 2340);
    auto& fill = app.Root().Add<Box>("fill", BoxLook { Color::White() });
    fill.Stretch();
    auto& strip = app.Root().Add<Box>("strip", BoxLook { Color::FromBytes(255, 0, 0) });
    strip.SetAnchors({ 0.0f, 1.0f }, { 1.0f, 1.0f });
    strip.SetPivot({ 0.5f, 1.0f });
    strip.SetSize({ 0.0f, 150.0f });
    app.Render();
    EXPECT_EQ(RawPixel(540, 0), 0xFFFFFFu) << "no bar above";
    EXPECT_EQ(RawPixel(540, 2339), 0xFF0000u);
    // The strip covers rows 2190 to 2339, so row 2189 is the last one above it.
    EXPECT_EQ(RawPixel(540, 2340 - 151), 0xFFFFFFu);
    EXPECT_EQ(app.Root().OutputToDesign({ 1080, 2340 }), Vec2(1080, 2340));
}

TEST_F(Rendering, PicturesAreUploadedAtTheirSizeOnlyOnceTheSizeHoldsStill)
{
    auto& image = Square("Test/red", { 0, 0 });
    app.Render();
    // The counters describe the latest frame alone. The first drawing has no earlier size to wait
    // for, so it uploads at once and at the drawn size.
    EXPECT_EQ(app.GetRenderer().Stats().TextureUploads, 1);
    EXPECT_EQ(app.GetRenderer().Stats().ScaledCopies, 0);
    // Growing every frame: drawn scaled from the copy there is, nothing uploaded.
    for (int frame = 1; frame <= 10; ++frame) {
        image.SetScale(1.0f + frame * 0.05f);
        app.Render();
        EXPECT_EQ(app.GetRenderer().Stats().TextureUploads, 0) << frame;
        EXPECT_EQ(app.GetRenderer().Stats().ScaledCopies, 1) << frame;
    }
    // Settled: one upload at the new size, then unscaled copies.
    app.Render();
    // The scale is still the 1.5 of the loop's last round; this is the first frame whose size
    // equals the one before.
    EXPECT_EQ(app.GetRenderer().Stats().TextureUploads, 1);
    app.Render();
    EXPECT_EQ(app.GetRenderer().Stats().TextureUploads, 0);
    EXPECT_EQ(app.GetRenderer().Stats().ScaledCopies, 0);
}

// A picture about to be shown at a new size is prepared beforehand: the frame that shows it
// only uploads it. Copies unused for a while are dropped; one drawn every frame never is.
TEST_F(Rendering, PreparedSizesAreUploadedAtOnceAndOnlyUnusedCopiesAreDropped)
{
    auto& shown = Square("Test/red", { 0, 0 });
    auto& hidden = Square("Test/white", { 300, 0 });
    app.Render();
    shown.SetScale(1.5f);
    // The pixel size is taken while the scale is 1.5, then the scale goes back, so the larger size
    // is prepared without a frame having shown it.
    shown.Prepare(app.Images(), app.Root().ToPixels(shown));
    shown.SetScale(1.0f);
    EXPECT_EQ(app.Images().PreparedCount(), 1u);
    shown.SetScale(1.5f);
    app.Render();
    // A reference to the renderer's own counters, so the checks further down see the frames
    // rendered later.
    const RenderStats& stats = app.GetRenderer().Stats();
    EXPECT_EQ(stats.TextureUploads, 1);
    // The resizing was done by Prepare, outside this frame.
    EXPECT_EQ(stats.PictureResizes, 0);
    EXPECT_EQ(stats.ScaledCopies, 0) << "the prepared size is the drawn one";
    // Uploading takes the prepared picture out of the library.
    EXPECT_EQ(app.Images().PreparedCount(), 0u);
    EXPECT_EQ(PixelAt({ 540, 960 }), 0xFF0000u);

    hidden.SetVisible(false);
    // Long enough for the hidden picture's copy to count as unused, while the shown one is drawn
    // in every round.
    for (int frame = 0; frame < 700; ++frame) {
        app.Render();
        ASSERT_EQ(stats.TextureUploads, 0) << "the picture in use keeps its copy, frame " << frame;
    }
    hidden.SetVisible(true);
    app.Render();
    EXPECT_EQ(stats.TextureUploads, 1) << "the unused copy was dropped and is made again";
    // Nothing was prepared for it this time, so the frame has to resize the picture itself.
    EXPECT_EQ(stats.PictureResizes, 1);
}

TEST_F(Rendering, ScreenshotIsTheFrame)
{
    auto& box = app.Root().Add<Box>("box", BoxLook { Color::FromBytes(10, 20, 30) });
    box.Stretch();
    const auto file = package.Path() / "shot.png";
    // No frame has been rendered in this test, so the shot has to draw one itself.
    ASSERT_TRUE(app.SaveShot(file));
    SDL_Surface* loaded = IMG_Load(file.string().c_str());
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->w, 540);
    EXPECT_EQ(loaded->h, 960);
    Uint8 r = 0, g = 0, b = 0;
    // Looks at the top-left pixel; SDL_GetRGB goes by the surface's own format, so the channel
    // order of the loaded file does not matter.
    SDL_GetRGB(*static_cast<Uint32*>(loaded->pixels), loaded->format, &r, &g, &b);
    EXPECT_EQ(r, 10);
    EXPECT_EQ(g, 20);
    EXPECT_EQ(b, 30);
    SDL_FreeSurface(loaded);
}

TEST(ImageLibrary, KeysFromThePackageFoldersAndBytes)
{
    EnginePackage package;
    SdlLibraries sdl;
    ImageLibrary images(package.Path());
    EXPECT_TRUE(images.Has("Test/red"));
    EXPECT_FALSE(images.Has("Nations/999"));
    // The path leads back to an existing picture, yet a key that climbs out with \"..\" is
    // refused.
    EXPECT_FALSE(images.Has("../images/Test/red"));
    EnginePackage::WriteSquareFile(package.Path() / "outside.png", 4, 0xFF000000);
    EXPECT_FALSE(images.Has((package.Path() / "outside").string())) << "an absolute key stays out of images/";

    const auto cards = package.Path() / "Cards";
    std::filesystem::create_directories(cards);
    EnginePackage::WriteSquareFile(cards / "goldFull.png", 8, 0xFFFFD700);
    EnginePackage::WriteSquareFile(cards / "gold.v2.png", 8, 0xFFFFD700);
    std::ofstream(cards / "notes.txt") << "not a picture";
    // Only the two pictures count. A key ends at the first dot of the file name, so gold.v2.png is
    // found as \"gold\".
    EXPECT_EQ(images.RegisterFolder(cards), 2);
    EXPECT_TRUE(images.Has("goldFull"));
    EXPECT_TRUE(images.Has("gold"));
    EXPECT_FALSE(images.Has("notes"));

    // A face arriving at run time replaces what the key showed.
    const auto faceFile = package.Path() / "face.png";
    EnginePackage::WriteSquareFile(faceFile, 4, 0xFF00FF00);
    std::ifstream in(faceFile, std::ios::binary);
    // The extra parentheses around the first argument keep this from being parsed as a function
    // declaration.
    const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const auto before = images.Version("Test/red");
    ASSERT_TRUE(images.RegisterPng("Test/red", bytes));
    EXPECT_NE(images.Version("Test/red"), before);
    // 4 is the width of the registered face, 64 that of the package's own picture, so the width
    // tells which one the key shows.
    EXPECT_EQ(images.Decode("Test/red")->w, 4);
    const std::vector<std::uint8_t> junk { 1, 2, 3 };
    // Bytes that are no picture are refused at registration and leave no key behind.
    EXPECT_FALSE(images.RegisterPng("Faces/1", junk));
    EXPECT_FALSE(images.Has("Faces/1"));

    // Forgotten, a picture from bytes is gone; one that covered a package file uncovers it,
    // under a version of its own so that copies of the forgotten one are not drawn.
    ASSERT_TRUE(images.RegisterPng("Faces/2", bytes));
    images.Forget("Faces/2");
    EXPECT_FALSE(images.Has("Faces/2"));
    EXPECT_EQ(images.Decode("Faces/2"), nullptr);
    const auto registered = images.Version("Test/red");
    images.Forget("Test/red");
    ASSERT_TRUE(images.Has("Test/red"));
    EXPECT_NE(images.Version("Test/red"), registered);
    EXPECT_EQ(images.Decode("Test/red")->w, 64);
    // Forgetting a key that was never there has no effect.
    images.Forget("Nations/999");
    EXPECT_FALSE(images.Has("Nations/999"));
}

// Stored card images are outside input: a file is decoded only as a PNG picture, and only
// once its header declares a size the game can afford; a face is held to a smaller size.
TEST(ImageLibrary, DecodesOnlyPngPicturesOfASaneSize)
{
    EnginePackage package;
    SdlLibraries sdl;
    ImageLibrary images(package.Path());
    const auto cards = package.Path() / "Cards";
    std::filesystem::create_directories(cards);
    auto write = [&](const char* name, const PngBytes::Bytes& bytes) {
        std::ofstream(cards / name, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    };
    // One picture exactly at the limit and one a single pixel beyond it, to pin the limit as
    // inclusive. The height of 1 keeps the files small.
    write("widest.png", PngBytes::Grey(MAX_CARD_PICTURE_SIDE, 1));
    write("wider.png", PngBytes::Grey(MAX_CARD_PICTURE_SIDE + 1, 1));
    // Another format under a PNG name: the header check must not be stepped around.
    SDL_Surface* bitmap = SDL_CreateRGBSurfaceWithFormat(0, MAX_CARD_PICTURE_SIDE + 1, 1, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_SaveBMP(bitmap, (cards / "bitmap.png").string().c_str());
    SDL_FreeSurface(bitmap);
    // All three are registered, as the folder is taken by file name; the refusal comes when a
    // picture is decoded.
    EXPECT_EQ(images.RegisterFolder(cards), 3);
    ASSERT_NE(images.Decode("widest"), nullptr);
    EXPECT_EQ(images.Decode("widest")->w, static_cast<int>(MAX_CARD_PICTURE_SIDE));
    EXPECT_EQ(images.Decode("wider"), nullptr);
    EXPECT_EQ(images.Decode("bitmap"), nullptr);

    // Bytes are checked when they are registered, against the side limit passed last, so a picture
    // too wide never gets a key.
    EXPECT_TRUE(images.RegisterPng("Faces/1", PngBytes::Grey(MAX_FACE_PICTURE_SIDE, 2), MAX_FACE_PICTURE_SIDE));
    EXPECT_FALSE(images.RegisterPng("Faces/2", PngBytes::Grey(MAX_FACE_PICTURE_SIDE + 1, 2), MAX_FACE_PICTURE_SIDE));
    EXPECT_FALSE(images.Has("Faces/2"));
}

// Prepared pictures are made on a worker thread from the picture as it is registered, taken
// once, dropped with a new registration of their key, and only the most recent are kept.
TEST(ImageLibrary, PreparesSizedPicturesAndKeepsOnlyTheRecentOnes)
{
    EnginePackage package;
    SdlLibraries sdl;
    ImageLibrary images(package.Path());
    package.WriteSquare("Test/mixed", 8, 0x80FF8000);

    images.Prepare("Test/mixed", 5, 3);
    images.Prepare("Test/mixed", 5, 3);
    images.Prepare("Nations/999", 5, 3);
    // The repeated request adds no second copy, and the unknown key adds none at all.
    EXPECT_EQ(images.PreparedCount(), 1u);
    ASSERT_TRUE(images.Prepared("Test/mixed", 5, 3));
    // Ownership passes to the caller, which is why a second take below finds nothing.
    const OwnedSurface prepared = images.TakePrepared("Test/mixed", 5, 3);
    ASSERT_NE(prepared, nullptr);
    const OwnedSurface decoded = images.Decode("Test/mixed");
    // The same resize made directly on this thread is the reference: preparing must not change the
    // result.
    const OwnedSurface resized(PictureScaler::Resize(decoded.get(), 5, 3));
    ASSERT_EQ(prepared->w, 5);
    ASSERT_EQ(prepared->h, 3);
    // Row by row, 5 pixels of 4 bytes each, because the two surfaces may differ in pitch and in
    // what lies in the padding.
    for (int y = 0; y < 3; ++y)
        EXPECT_EQ(std::memcmp(static_cast<const Uint8*>(prepared->pixels) + y * prepared->pitch,
                              static_cast<const Uint8*>(resized->pixels) + y * resized->pitch, 5 * 4),
                  0)
            << "row " << y;
    EXPECT_EQ(images.TakePrepared("Test/mixed", 5, 3), nullptr) << "taken once";

    images.Prepare("Test/red", 10, 10);
    // Points the key at the white square's file, which makes the red copy prepared just before out
    // of date.
    images.Register("Test/red", package.Path() / "images" / "Test" / "white.png");
    EXPECT_FALSE(images.Prepared("Test/red", 10, 10)) << "made from the picture the key no longer shows";

    // Asks for one size more than are kept, so the oldest, 1 by 1, is pushed out while 2 by 2 is
    // just still there.
    for (int side = 1; side <= static_cast<int>(ImageLibrary::KEPT_PREPARED) + 1; ++side)
        images.Prepare("Test/white", side, side);
    EXPECT_EQ(images.PreparedCount(), ImageLibrary::KEPT_PREPARED);
    EXPECT_FALSE(images.Prepared("Test/white", 1, 1));
    EXPECT_TRUE(images.Prepared("Test/white", 2, 2));
}

}
}
