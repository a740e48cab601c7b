#pragma once
#include "core/Subscription.h"
#include "engine/PixelImage.h"

#include <functional>
#include <vector>

namespace korvel {

class App;

// Takes the screen as the current frame ends, once everything of it has been drawn: the
// window's frame as presented, or headless the frame drawn offscreen for the purpose.
class FrameCapture {
public:
    explicit FrameCapture(App& app);
    FrameCapture(const FrameCapture&) = delete;
    FrameCapture& operator=(const FrameCapture&) = delete;

    // Hands the frame to `taken` at the end of the current frame (once). A frame that cannot
    // be read is logged and handed as an empty picture.
    void CaptureAtEndOfFrame(std::function<void(PixelImage)> taken);

private:
    void FrameEnded();

    App& _app;
    std::vector<std::function<void(PixelImage)>> _waiting;
    Subscription _frameEnd;
};

}
