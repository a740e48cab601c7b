/*
 * Turns drawing requests in design units into texture copies, fills and triangles on the Renderer,
 * in pixels. A request passes through Place, which finds the pixel rectangle and turns away what
 * lies outside the current clip; then a texture comes from the picture, text or shape store, and
 * Modulation folds the inherited tint and opacity into the colour. BeginFrame comes before a
 * frame's drawing and EndFrame after it, when the stores end their frame too. PushClip and PopClip
 * must pair up, as Place culls against the innermost clip.
 */
#include "engine/Painter.h"

#include "engine/FontLibrary.h"
#include "engine/ImageLibrary.h"
#include "engine/Renderer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace korvel {

namespace {
SDL_Color Bytes(const Color& color)
{
    return { color.RByte(), color.GByte(), color.BByte(), color.AByte() };
}

std::uint32_t PackedRgb(SDL_Color color)
{
    // Alpha is left out, so a fading text keeps its colour key: 255, 128, 0 packs to 0xFF8000.
    return (static_cast<std::uint32_t>(color.r) << 16) | (static_cast<std::uint32_t>(color.g) << 8) | color.b;
}

bool Overlaps(const SDL_Rect& a, const SDL_Rect& b)
{
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

// Where a ray from the centre of a rectangle, `degrees` clockwise from straight up, leaves it
// (normalised coordinates).
Vec2 EdgePoint(float degrees)
{
    const float radians = degrees * std::numbers::pi_v<float> / 180.0f;
    const float dx = std::sin(radians), dy = -std::cos(radians);
    // Stretches the direction until its larger component is 0.5, the distance from centre to edge.
    // At 45 degrees both are about 0.707, the reach is 0.707 too and the point is the corner (1,
    // 0); at 90 degrees it is (1, 0.5). The divisor cannot drop below about 0.707.
    const float reach = 0.5f / std::max(std::abs(dx), std::abs(dy));
    return { 0.5f + dx * reach, 0.5f + dy * reach };
}
}

Painter::Painter(Renderer& renderer, ImageLibrary& images, FontLibrary& fonts)
    : _renderer(renderer), _library(images), _fonts(fonts), _images(renderer, images), _texts(renderer), _shapes(renderer)
{
}

std::optional<Vec2> Painter::PictureSize(const std::string& key) const
{
    const auto size = _library.Size(key);
    if (!size)
        return std::nullopt;
    return Vec2(static_cast<float>(size->Width), static_cast<float>(size->Height));
}

void Painter::BeginFrame(const Color& background)
{
    // Clips that a previous frame left pushed must not cut this one.
    _clips.clear();
    _renderer.BeginFrame(background);
}

void Painter::EndFrame()
{
    _images.EndFrame();
    _texts.EndFrame();
    _shapes.EndFrame();
}

SDL_Color Painter::Modulation(const Color& color, const DrawState& state) const
{
    Color combined = color * state.Tint;
    combined.A *= state.Opacity;
    return Bytes(combined);
}

SDL_Point Painter::PixelSize(const Rect& rect, const Transform& t)
{
    if (t.AxisAligned() && t.A > 0.0f && t.D > 0.0f) {
        // Both edges are rounded rather than the width, so neighbours sharing an edge meet without
        // a gap. At scale 1 and no shift, x 0.4 and width 10.2 give edges 0 and 11, so 11 pixels,
        // where the width alone would round to 10.
        const long left = std::lround(t.A * rect.X + t.Tx), top = std::lround(t.D * rect.Y + t.Ty);
        return { static_cast<int>(std::lround(t.A * (rect.X + rect.Width) + t.Tx) - left),
                 static_cast<int>(std::lround(t.D * (rect.Y + rect.Height) + t.Ty) - top) };
    }
    const Vec2 scale = t.AxisScale();
    return { static_cast<int>(std::lround(rect.Width * scale.X)), static_cast<int>(std::lround(rect.Height * scale.Y)) };
}

bool Painter::Place(const Rect& rect, const DrawState& state, Placement& placement) const
{
    const Transform& t = state.ToPixels;
    SDL_Rect bounds;
    const SDL_Point size = PixelSize(rect, t);
    if (t.AxisAligned() && t.A > 0.0f && t.D > 0.0f) {
        const int left = static_cast<int>(std::lround(t.A * rect.X + t.Tx));
        const int top = static_cast<int>(std::lround(t.D * rect.Y + t.Ty));
        placement.Rotated = false;
        placement.Pixels = { left, top, size.x, size.y };
        bounds = placement.Pixels;
    } else {
        const Vec2 centre = t.Apply(rect.Centre());
        const Vec2 scale = t.AxisScale();
        const float width = rect.Width * scale.X, height = rect.Height * scale.Y;
        placement.Rotated = true;
        // The rectangle before turning, around the mapped centre. Pixels then holds just a size,
        // for picking a texture, with no position.
        placement.RotatedPixels = { centre.X - width * 0.5f, centre.Y - height * 0.5f, width, height };
        placement.Angle = t.RotationDegrees();
        placement.Pixels = { 0, 0, size.x, size.y };
        const Rect box = t.Bounds(rect);
        // Used for culling alone. The extra pixel makes up for rounding the start down: x 10.7 and
        // width 5.9 end at 16.6, while 10 + 6 would stop at 16.
        bounds = { static_cast<int>(std::floor(box.X)), static_cast<int>(std::floor(box.Y)),
                   static_cast<int>(std::ceil(box.Width)) + 1, static_cast<int>(std::ceil(box.Height)) + 1 };
    }
    if (placement.Pixels.w <= 0 || placement.Pixels.h <= 0)
        return false;
    const SDL_Rect clip = _clips.empty() ? SDL_Rect { 0, 0, _renderer.Width(), _renderer.Height() } : _clips.back();
    return Overlaps(bounds, clip);
}

void Painter::Draw(const Texture& texture, const SDL_Rect* source, const Placement& placement, SDL_Color modulation)
{
    if (modulation.a == 0)
        return;
    if (placement.Rotated)
        _renderer.CopyRotated(texture, source, placement.RotatedPixels, placement.Angle, modulation);
    else
        _renderer.Copy(texture, source, placement.Pixels, modulation);
}

void Painter::DrawImage(const std::string& key, const Rect& rect, const DrawState& state, const Color& tint, const Rect& part,
                        SizedCopies::Policy policy)
{
    Placement whole;
    if (!Place(rect, state, whole))
        return;
    // Asked for at the size of the whole picture even when a part is drawn, so that different
    // parts can share one copy.
    auto texture = _images.Get(key, whole.Pixels.w, whole.Pixels.h, policy);
    if (!texture)
        return;
    const SDL_Color modulation = Modulation(tint, state);
    if (part == Rect { 0.0f, 0.0f, 1.0f, 1.0f }) {
        Draw(*texture, nullptr, whole, modulation);
        return;
    }
    // Show the part in the same place: cut both the picture and the rectangle.
    const SDL_Rect source { static_cast<int>(std::lround(part.X * texture->Width())),
                            static_cast<int>(std::lround(part.Y * texture->Height())),
                            static_cast<int>(std::lround(part.Width * texture->Width())),
                            static_cast<int>(std::lround(part.Height * texture->Height())) };
    if (source.w <= 0 || source.h <= 0)
        return;
    const Rect partRect { rect.X + part.X * rect.Width, rect.Y + part.Y * rect.Height, part.Width * rect.Width,
                          part.Height * rect.Height };
    Placement placement;
    if (!Place(partRect, state, placement))
        return;
    // When the texture has the whole picture's pixel size, the cut is placed by source pixels. A
    // picture 10 pixels wide at x 0.4, cut from 0.33, starts at source pixel 3, but on its own 3.7
    // would round to 4 and shift it by one.
    if (!placement.Rotated && texture->Width() == whole.Pixels.w && texture->Height() == whole.Pixels.h) {
        // Keep the copy unscaled: the cut's pixel size is the source's.
        placement.Pixels.x = whole.Pixels.x + source.x;
        placement.Pixels.y = whole.Pixels.y + source.y;
        placement.Pixels.w = source.w;
        placement.Pixels.h = source.h;
    }
    Draw(*texture, &source, placement, modulation);
}

void Painter::DrawRadialImage(const std::string& key, const Rect& rect, const DrawState& state, const Color& tint, float fill)
{
    fill = std::clamp(fill, 0.0f, 1.0f);
    if (fill >= 1.0f) {
        DrawImage(key, rect, state, tint);
        return;
    }
    Placement whole;
    if (fill <= 0.0f || !Place(rect, state, whole))
        return;
    auto texture = _images.Get(key, whole.Pixels.w, whole.Pixels.h, SizedCopies::Policy::Exact);
    if (!texture)
        return;
    const SDL_Color modulation = Modulation(tint, state);
    if (modulation.a == 0)
        return;
    // A fan from the centre through the swept edge: its start, the corners it passes, its end.
    std::vector<float> angles { 0.0f };
    // Corners strictly inside the sweep become points of their own, or the fan would cut them off.
    // A fill of 0.5 gives 0, 45, 135 and 180 degrees, so three triangles.
    for (float corner : { 45.0f, 135.0f, 225.0f, 315.0f })
        if (corner < fill * 360.0f)
            angles.push_back(corner);
    angles.push_back(fill * 360.0f);
    // The same normalised point serves as position and as texture coordinate, so the picture stays
    // still while the sweep grows, on turned rectangles too.
    auto vertex = [&](Vec2 normalised) {
        const Vec2 pixel = state.ToPixels.Apply(rect.At(normalised));
        return SDL_Vertex { { pixel.X, pixel.Y }, modulation, { normalised.X, normalised.Y } };
    };
    std::vector<SDL_Vertex> vertices;
    for (std::size_t i = 0; i + 1 < angles.size(); ++i) {
        vertices.push_back(vertex({ 0.5f, 0.5f }));
        vertices.push_back(vertex(EdgePoint(angles[i])));
        vertices.push_back(vertex(EdgePoint(angles[i + 1])));
    }
    _renderer.Geometry(*texture, vertices);
}

void Painter::DrawBox(const BoxLook& look, const Rect& rect, const DrawState& state)
{
    Placement placement;
    if (!Place(rect, state, placement))
        return;
    const float pixelsPerUnit = state.ToPixels.AxisScale().Y;
    // White, because the fill and outline colours reach the texture through `look`; tint and
    // opacity are applied when it is copied.
    const SDL_Color modulation = Modulation(Color::White(), state);
    if (look.CornerRadius <= 0.0f && (look.OutlineWidth <= 0.0f || look.Outline.A <= 0.0f) && !placement.Rotated) {
        // A plain rectangle needs no picture.
        Color fill = look.Fill * state.Tint;
        fill.A *= state.Opacity;
        if (fill.A > 0.0f)
            _renderer.Fill(placement.Pixels, Bytes(fill));
        return;
    }
    if (auto texture = _shapes.Box(look, placement.Pixels.w, placement.Pixels.h, pixelsPerUnit))
        Draw(*texture, nullptr, placement, modulation);
}

void Painter::FillRect(const Rect& rect, const DrawState& state, const Color& color)
{
    DrawBox(BoxLook { color, Color::Clear(), 0.0f, 0.0f }, rect, state);
}

void Painter::DrawText(const TextFace& face, std::string_view text, const Color& color, const Rect& rect, const DrawState& state,
                       TextMemo& memo)
{
    Placement placement;
    if (text.empty() || !Place(rect, state, placement))
        return;
    Color combined = color * state.Tint;
    // The text's colour is part of the picture, so the copy is modulated with white, and alpha
    // carries the opacity.
    SDL_Color modulation { 255, 255, 255, Color { 1, 1, 1, combined.A * state.Opacity }.AByte() };
    if (modulation.a == 0)
        return;
    const SDL_Color rgb = Bytes(combined);
    const std::uint32_t packed = PackedRgb(rgb);

    auto basePicture = [&]() -> std::shared_ptr<Texture> {
        // The memo is checked for its colour alone. Its owner must clear Picture when the text or
        // the face changes, or the old picture is drawn on.
        if (!memo.Picture || memo.Color != packed) {
            memo.Picture = _texts.Get(_fonts.Face(face.Family, face.Bold, face.Font, face.PixelSize), text, face.RightToLeft,
                                      face.Script, rgb);
            memo.Color = packed;
        }
        return memo.Picture;
    };

    const float scale = state.ToPixels.AxisScale().Y / face.LayoutScale;
    // A face of 40 pixels under a scale of 1.1 wants 44; the lower bound keeps a tiny scale from
    // asking for size 0.
    const int wanted = std::max(1, static_cast<int>(std::lround(face.PixelSize * scale)));
    std::shared_ptr<Texture> picture;
    bool exact = true;
    if (wanted == face.PixelSize) {
        picture = basePicture();
    } else {
        // Until Settled agrees to the wanted size, the base picture is stretched to the rectangle
        // and no picture of that size is asked for.
        if (_texts.Settled(face.Family, face.Bold, face.Font, wanted, text, rgb)) {
            picture = _texts.Get(_fonts.Face(face.Family, face.Bold, face.Font, wanted), text, face.RightToLeft, face.Script,
                                 rgb);
        } else {
            picture = basePicture();
            exact = false;
        }
    }
    if (!picture)
        return;
    // A picture made for this size keeps its own width and height, so it is copied unscaled from
    // the rectangle's top-left corner and may run past the rectangle.
    if (exact && !placement.Rotated) {
        placement.Pixels.w = picture->Width();
        placement.Pixels.h = picture->Height();
    }
    Draw(*picture, nullptr, placement, modulation);
}

void Painter::DrawParticle(const std::string& key, Vec2 centre, float size, const DrawState& state, const Color& color)
{
    const Rect rect { centre.X - size * 0.5f, centre.Y - size * 0.5f, size, size };
    if (!key.empty()) {
        DrawImage(key, rect, state, color, { 0.0f, 0.0f, 1.0f, 1.0f }, SizedCopies::Policy::Nearest);
        return;
    }
    Placement placement;
    if (!Place(rect, state, placement))
        return;
    if (auto dot = _shapes.Dot(placement.Pixels.w))
        Draw(*dot, nullptr, placement, Modulation(color, state));
}

void Painter::PushClip(const Rect& pixels)
{
    // Rounded outwards, so partly covered pixels stay inside: x 10.3 with width 5.1 ends at 15.4
    // and gives 10 to 16.
    SDL_Rect clip { static_cast<int>(std::floor(pixels.X)), static_cast<int>(std::floor(pixels.Y)),
                    static_cast<int>(std::ceil(pixels.X + pixels.Width)) - static_cast<int>(std::floor(pixels.X)),
                    static_cast<int>(std::ceil(pixels.Y + pixels.Height)) - static_cast<int>(std::floor(pixels.Y)) };
    if (!_clips.empty()) {
        SDL_Rect inner {};
        // Clips that do not meet leave an empty one, still pushed so that the matching PopClip
        // takes off the right entry.
        if (!SDL_IntersectRect(&clip, &_clips.back(), &inner))
            inner = { clip.x, clip.y, 0, 0 };
        clip = inner;
    }
    _clips.push_back(clip);
    _renderer.SetClip(&_clips.back());
}

void Painter::PopClip()
{
    if (!_clips.empty())
        _clips.pop_back();
    _renderer.SetClip(_clips.empty() ? nullptr : &_clips.back());
}

}
