/*
 * Decides a whole face from its id: the id is hashed into a 64-bit state, and the traits are then
 * drawn from that state one after another. Since each draw advances the shared state, adding,
 * removing or moving one changes the traits drawn after it, and so the faces of existing ids.
 * Resizing or reordering a palette also changes faces.
 */
#include "FaceLook.h"

#include <array>
#include <cstdint>

namespace korvel {

namespace {

constexpr std::array SKIN_TONES = { FaceColour::FromRgb(0xF6D7C3), FaceColour::FromRgb(0xEEC1A0), FaceColour::FromRgb(0xE0AC85),
                                    FaceColour::FromRgb(0xC98E64), FaceColour::FromRgb(0xB07548), FaceColour::FromRgb(0x8D5A36),
                                    FaceColour::FromRgb(0x6B4226), FaceColour::FromRgb(0x4A2D1A) };
constexpr std::array HAIR_COLOURS = { FaceColour::FromRgb(0x1B1410), FaceColour::FromRgb(0x2E1F16), FaceColour::FromRgb(0x4A3123),
                                      FaceColour::FromRgb(0x6E4A2F), FaceColour::FromRgb(0x8C4A26), FaceColour::FromRgb(0xB8894E),
                                      FaceColour::FromRgb(0xE0C387) };
constexpr FaceColour GREY_HAIR = FaceColour::FromRgb(0x9C9A96);
constexpr std::array EYE_COLOURS = {
    FaceColour::FromRgb(0x3B2A1E), FaceColour::FromRgb(0x5A3B22), FaceColour::FromRgb(0x1E1A18),
    FaceColour::FromRgb(0x3F6E9E), FaceColour::FromRgb(0x4F7A4A), FaceColour::FromRgb(0x7A6A3A)
};
constexpr std::array SHIRT_COLOURS = {
    FaceColour::FromRgb(0xC8102E), FaceColour::FromRgb(0x0B3D91), FaceColour::FromRgb(0x1E73BE), FaceColour::FromRgb(0x6CABDD),
    FaceColour::FromRgb(0xF2F2F2), FaceColour::FromRgb(0x1A1A1A), FaceColour::FromRgb(0x00843D), FaceColour::FromRgb(0xFFD100),
    FaceColour::FromRgb(0xF47A20), FaceColour::FromRgb(0x5B2C83), FaceColour::FromRgb(0x7A263A), FaceColour::FromRgb(0x00A3AD)
};
// Skin tones from this index on mostly come with dark hair and eyes.
constexpr int FIRST_DARK_SKIN = 5;
// Used as a limit on the index, so the dark shades must stay the first three entries of both the
// hair and the eye palette.
constexpr int DARK_CHOICES = 3;

// FNV-1a over the id, then splitmix64 draws.
std::uint64_t Seed(std::string_view faceId)
{
    std::uint64_t hash = 14695981039346656037ull;
    // Read as unsigned char because plain char is signed on some platforms, where bytes above 127
    // would hash differently.
    for (unsigned char c : faceId) {
        hash = (hash ^ c) * 1099511628211ull;
    }
    return hash;
}

// The state itself only steps by a constant, wrapping at 64 bits; the mixing works on a copy and
// never feeds back.
std::uint64_t Draw(std::uint64_t& state)
{
    std::uint64_t z = (state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

int Pick(std::uint64_t& state, int count)
{
    // The result runs from 0 to count - 1, so count must be above zero.
    return static_cast<int>(Draw(state) % static_cast<std::uint64_t>(count));
}

// Relies on the enumerators being numbered from 0 with COUNT last; COUNT itself is never drawn.
template <typename Style>
Style PickStyle(std::uint64_t& state)
{
    return static_cast<Style>(Pick(state, static_cast<int>(Style::COUNT)));
}

double Between(std::uint64_t& state, double low, double high)
{
    // The top 53 bits are as many as a double holds exactly, which gives a unit from 0 up to, but
    // not including, 1.
    double unit = static_cast<double>(Draw(state) >> 11) / static_cast<double>(1ull << 53);
    return low + (high - low) * unit;
}

template <typename Palette>
FaceColour PickFrom(std::uint64_t& state, const Palette& palette, int count = static_cast<int>(std::tuple_size_v<Palette>))
{
    return palette[Pick(state, count)];
}

}

FaceLook FaceLook::ForFace(std::string_view faceId)
{
    std::uint64_t state = Seed(faceId);
    FaceLook look;
    int skin = Pick(state, static_cast<int>(SKIN_TONES.size()));
    bool darkSkin = skin >= FIRST_DARK_SKIN;
    look.Skin = SKIN_TONES[skin].Shade(Between(state, 0.97, 1.03));
    look.HairColour = PickFrom(state, HAIR_COLOURS, darkSkin ? DARK_CHOICES : static_cast<int>(HAIR_COLOURS.size()));
    // About 8 faces in 100 turn grey. The palette colour is drawn beforehand either way, so
    // greying does not shift the later draws.
    if (Between(state, 0, 1) < 0.08) {
        look.HairColour = GREY_HAIR;
    }
    // The limit starts one tone earlier than for hair: skin 4 may get any of the seven hair
    // colours but only the first three eye colours.
    look.EyeColour = PickFrom(state, EYE_COLOURS,
                              skin >= FIRST_DARK_SKIN - 1 ? DARK_CHOICES : static_cast<int>(EYE_COLOURS.size()));
    int shirt = Pick(state, static_cast<int>(SHIRT_COLOURS.size()));
    // The step from the shirt is 1 to 11 among 12 colours, so the trim always differs from it.
    // Shirt 10 with a pick of 4 gives (10 + 1 + 4) % 12 = 3.
    int trim = (shirt + 1 + Pick(state, static_cast<int>(SHIRT_COLOURS.size()) - 1)) % static_cast<int>(SHIRT_COLOURS.size());
    look.ShirtColour = SHIRT_COLOURS[shirt];
    look.TrimColour = SHIRT_COLOURS[trim];
    look.Haircut = PickStyle<HairStyle>(state);
    // The second draw can give None as well, so about 0.45 + 0.55 / 5 = 56 in 100 faces have no
    // beard. It happens only when the first draw reaches 0.45, so the two outcomes leave different
    // states for the traits below.
    look.Beard = Between(state, 0, 1) < 0.45 ? BeardStyle::None : PickStyle<BeardStyle>(state);
    look.Pattern = PickStyle<ShirtPattern>(state);
    look.Collar = PickStyle<CollarStyle>(state);
    look.PartOnLeft = Pick(state, 2) == 0;
    look.HeadRx = Between(state, 46, 55);
    look.HeadRy = Between(state, 59, 67);
    look.Jaw = Between(state, 0.42, 0.72);
    look.NeckWidth = Between(state, 40, 52);
    look.ShoulderSpread = Between(state, -10, 8);
    look.BrowTilt = Between(state, -3, 3.5);
    look.BrowWeight = Between(state, 3.2, 5.6);
    look.Smile = Between(state, -1.5, 6);
    look.MouthWidth = Between(state, 11, 16);
    return look;
}

}
