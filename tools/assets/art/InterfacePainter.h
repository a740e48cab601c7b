#pragma once
#include <string>

namespace korvel {

class ArtCanvas;

// The game's own pictures that no content row names: the logo, the coin glyph, the menu
// icons, the face silhouette, the card fader, the filter placeholders and the gauge rings.
class InterfacePainter {
public:
    static constexpr int ICON_SIZE = 128;
    static constexpr int COIN_SIZE = 96;
    static constexpr int LOGO_WIDTH = 1024;
    static constexpr int LOGO_HEIGHT = 400;
    static constexpr int FACE_SIZE = 256;
    static constexpr int PLACEHOLDER_SIZE = 160;
    static constexpr int GAUGE_SIZE = 256;
    static constexpr int EDGE_FADE_WIDTH = 128;
    static constexpr int EDGE_FADE_HEIGHT = 16;

    // A white pictogram on transparency, for the screens to tint (a Glyphs name).
    static void PaintIcon(ArtCanvas& canvas, const std::string& glyph);
    static void PaintCoin(ArtCanvas& canvas);
    static void PaintLogo(ArtCanvas& canvas);
    // Head and shoulders in grey: shown until a face arrives.
    static void PaintFaceDefault(ArtCanvas& canvas);
    // Darkens the lower part of a card's face area so that a face blends into the card.
    static void PaintCardFader(ArtCanvas& canvas);
    // White from clear on the left to opaque on the right: tinted, it fades a scrolling list
    // into its background where more of it lies beyond the edge.
    static void PaintEdgeFade(ArtCanvas& canvas);
    // A glyph on a round grey plate: the "any value" pictures of the filters (Cards/Default,
    // Cost/Default).
    static void PaintPlaceholder(ArtCanvas& canvas, const std::string& glyph);
    // A stack of coins on a gold plate: the cost filter's "Coins".
    static void PaintCostCoins(ArtCanvas& canvas);
    // A white ring for the round gauges to fill clockwise and tint (UI/gaugeRing).
    static void PaintGaugeRing(ArtCanvas& canvas);
    // The gauge's groove (UI/gaugeTrack): two thin white rings hugging the gauge ring's outer
    // and inner edges, so it shows the empty part and may lie over the fill without hiding it.
    static void PaintGaugeTrack(ArtCanvas& canvas);
};

}
