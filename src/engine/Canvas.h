#pragma once
#include "core/Event.h"
#include "engine/Node.h"
#include "engine/NodeRef.h"
#include "core/Random.h"

#include <optional>
#include <vector>

namespace korvel {

class Button;
class Clock;
class FontLibrary;
class ImageLibrary;
class Input;

// The root of the UI tree: the design canvas, 1080 units wide and as tall as the output's
// aspect gives but at least 1920 (a 1080 x 2340 phone gets a 1080 x 2340 canvas), fitted into
// the output (window or offscreen surface); only an output wider than 9:16 gets bars, at its
// sides. Also the passes that run over the tree each frame. Widgets reach the shared services
// (fonts, images, input, clock) through it.
class Canvas : public Node {
public:
    static constexpr float DESIGN_WIDTH = 1080.0f;
    static constexpr float MIN_DESIGN_HEIGHT = 1920.0f;

    Canvas();
    const char* Kind() const override { return "Canvas"; }

    // The output in pixels: the canvas takes its aspect down to 9:16, and is centred in an
    // output wider than that.
    void SetOutputSize(int width, int height);
    // The canvas in design units: DESIGN_WIDTH by at least MIN_DESIGN_HEIGHT.
    float DesignHeight() const { return _designHeight; }
    Rect DesignRect() const { return { 0.0f, 0.0f, DESIGN_WIDTH, _designHeight }; }
    // Output pixels per design unit.
    float PixelScale() const { return _pixelScale; }
    // The screen: the canvas's area in output pixels.
    Rect ScreenRect() const { return _screen; }
    // The safe area in pixels from the screen's top-left corner; the whole screen unless set
    // (a phone's notch and rounded corners).
    Rect SafeArea() const;
    void SetSafeArea(std::optional<Rect> safeArea) { _safeArea = safeArea; }
    Transform DesignToOutput() const;
    // The map from a node's own space to output pixels as the drawing pass builds it, from the
    // last layout; the node must be in this canvas's tree.
    Transform ToPixels(const Node& node) const;
    Vec2 OutputToDesign(Vec2 pixels) const;

    // The node a touch at this design point lands on: top-down (later siblings first,
    // children before parents), skipping inactive, invisible and touch-refusing subtrees and
    // what a clipping ancestor cuts off. Empty when nothing takes it.
    Node* HitTest(Vec2 point) const;

    // The frame's passes over the active tree.
    void UpdateNodes(double seconds);
    void UpdateLayout();
    void Draw(Painter& painter) const;

    // Marks a dispatch over the tree: node removals wait until the outermost scope ends.
    class DispatchScope {
    public:
        explicit DispatchScope(Canvas& canvas);
        ~DispatchScope();
        DispatchScope(const DispatchScope&) = delete;
        DispatchScope& operator=(const DispatchScope&) = delete;

    private:
        Canvas& _canvas;
    };
    bool Dispatching() const { return _dispatchDepth > 0; }

    FontLibrary* Fonts() const { return _fonts; }
    void SetFonts(FontLibrary* fonts) { _fonts = fonts; }
    void SetImages(ImageLibrary* images) { _images = images; }
    Input* GetInput() const { return _input; }
    void SetInput(Input* input) { _input = input; }
    const Clock* GetClock() const { return _clock; }
    void SetClock(const Clock* clock) { _clock = clock; }
    // Random numbers for visual effects (particles), apart from the game's generators.
    Random& EffectsRandom() { return _effectsRandom; }

    // Fired after any button's click handlers: the game wires its click sound here.
    Event<Button&> ButtonClicked;

private:
    friend class Node;
    void DeferDestroy(Node& node);
    void FlushDestroyed();

    int _outputWidth = static_cast<int>(DESIGN_WIDTH);
    int _outputHeight = static_cast<int>(MIN_DESIGN_HEIGHT);
    float _designHeight = MIN_DESIGN_HEIGHT;
    float _pixelScale = 1.0f;
    Rect _screen { 0.0f, 0.0f, DESIGN_WIDTH, MIN_DESIGN_HEIGHT };
    std::optional<Rect> _safeArea;
    int _dispatchDepth = 0;
    std::vector<NodeRef<Node>> _pendingDestroy;
    FontLibrary* _fonts = nullptr;
    ImageLibrary* _images = nullptr;
    Input* _input = nullptr;
    const Clock* _clock = nullptr;
    Random _effectsRandom { 23 };
};

}
