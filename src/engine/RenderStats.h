#pragma once

namespace korvel {

// What one frame cost the renderer; reset when a frame begins.
struct RenderStats {
    // Strings turned into pixels by the font engine.
    int TextRasterisations = 0;
    // Pictures sent to the renderer (text, scaled images, shapes).
    int TextureUploads = 0;
    // Copies, fills and shapes drawn.
    int DrawCalls = 0;
    // Pictures resized on the frame (not prepared beforehand).
    int PictureResizes = 0;
    // Copies whose size differs from their picture's (the slow path of the software renderer).
    int ScaledCopies = 0;
};

}
