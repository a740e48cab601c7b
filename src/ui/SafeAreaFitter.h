#pragma once
#include "engine/Node.h"

namespace korvel {

class Canvas;

// A node fitted to the screen's safe area once, when it first comes on screen; what lies in it
// stays clear of a phone's notch and rounded corners.
class SafeAreaFitter : public Node {
public:
    using Node::Node;

    // Anchors an element of a full-screen parent to the safe area, its bottom edge raised by
    // `bannerPixels` (the advertising banner's height in screen pixels).
    static void Fit(Node& element, const Canvas& canvas, float bannerPixels);

    void OnEnabled() override;

private:
    bool _fitted = false;
};

}
