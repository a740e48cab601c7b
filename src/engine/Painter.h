#pragma once
#include "engine/BoxLook.h"
#include "engine/DrawState.h"
#include "engine/ImageTextures.h"
#include "engine/RenderStats.h"
#include "engine/ShapeTextures.h"
#include "engine/TextTextures.h"

#include <SDL_ttf.h>

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace korvel {

class FontLibrary;
class ImageLibrary;
class Renderer;

// A font as a text run is laid out with: the font in a slot of the family's chain at the
// pixel size the layout was measured at, for a canvas of `LayoutScale` pixels per design
// unit, and the direction and script the run is shaped in.
struct TextFace {
    std::string_view Family;
    bool Bold = false;
    int PixelSize = 0;
    float LayoutScale = 1.0f;
    int Font = 0;
    bool RightToLeft = false;
    std::string_view Script;
};

// What a text run remembers of its last drawing, so a still frame needs no lookup at all.
struct TextMemo {
    std::shared_ptr<Texture> Picture;
    std::uint32_t Color = 0;
};

// Draws nodes onto the renderer: maps their rectangles to output pixels, picks the uploaded
// copy of a picture or text at its on-screen size, tints and fades, clips and skips what lies
// outside the clip.
class Painter {
public:
    Painter(Renderer& renderer, ImageLibrary& images, FontLibrary& fonts);

    void BeginFrame(const Color& background);
    void EndFrame();
    // The pixel size a rectangle (node space) is drawn at with that map to output pixels.
    static SDL_Point PixelSize(const Rect& rect, const Transform& toPixels);
    // The native pixel size of a picture; empty when the key has none.
    std::optional<Vec2> PictureSize(const std::string& key) const;

    // A picture filling `rect` (node space). `part` is the normalised part of the picture
    // shown, in the same part of the rectangle (horizontal fills).
    void DrawImage(const std::string& key, const Rect& rect, const DrawState& state, const Color& tint,
                   const Rect& part = { 0.0f, 0.0f, 1.0f, 1.0f }, SizedCopies::Policy policy = SizedCopies::Policy::Exact);
    // The part of a picture swept clockwise from the top by `fill` (0 to 1) of a turn.
    void DrawRadialImage(const std::string& key, const Rect& rect, const DrawState& state, const Color& tint, float fill);
    void DrawBox(const BoxLook& look, const Rect& rect, const DrawState& state);
    void FillRect(const Rect& rect, const DrawState& state, const Color& color);
    // One run of text whose top-left corner is at the rectangle's.
    void DrawText(const TextFace& face, std::string_view text, const Color& color, const Rect& rect, const DrawState& state,
                  TextMemo& memo);
    // A particle: a picture (or a soft dot when the key is empty) centred on a point.
    void DrawParticle(const std::string& key, Vec2 centre, float size, const DrawState& state, const Color& color);

    // Clips what follows to a rectangle of output pixels, within the current clip.
    void PushClip(const Rect& pixels);
    void PopClip();

private:
    struct Placement {
        bool Rotated = false;
        SDL_Rect Pixels {};
        SDL_FRect RotatedPixels {};
        double Angle = 0.0;
    };
    // Where a rectangle lands in output pixels; false when it lies outside the clip.
    bool Place(const Rect& rect, const DrawState& state, Placement& placement) const;
    void Draw(const Texture& texture, const SDL_Rect* source, const Placement& placement, SDL_Color modulation);
    SDL_Color Modulation(const Color& color, const DrawState& state) const;

    Renderer& _renderer;
    const ImageLibrary& _library;
    FontLibrary& _fonts;
    ImageTextures _images;
    TextTextures _texts;
    ShapeTextures _shapes;
    std::vector<SDL_Rect> _clips;
};

}
