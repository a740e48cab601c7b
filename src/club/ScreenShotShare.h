#pragma once
#include "core/Task.h"
#include "core/TaskHandle.h"
#include "engine/FrameCapture.h"

#include <optional>

namespace korvel {

class App;
class Panel;
class ShareSheet;
class TaskScheduler;
class UIManager;

// Shares a picture of the screen from a dropdown menu: the menu closes, the screen is taken
// as the frame ends, kept to 1920 pixels high, padded to a square on black and handed to the
// share sheet as "Korvel23Screenshot" with an empty message and subject. It lives as long as
// the interface, so closing the menu does not stop it.
class ScreenShotShare {
public:
    static constexpr const char* SCREENSHOT_NAME = "Korvel23Screenshot";

    ScreenShotShare(UIManager& ui, Panel& dropdown, App& app, ShareSheet& shareSheet);
    ScreenShotShare(const ScreenShotShare&) = delete;
    ScreenShotShare& operator=(const ScreenShotShare&) = delete;

    // Closes the dropdown and starts the sharing; a tap while a picture is on its way adds
    // nothing.
    void DropdownOneStepSharing();
    bool Sharing() const { return _sharing.Running(); }

private:
    Task Share();

    UIManager& _ui;
    Panel& _dropdown;
    TaskScheduler& _tasks;
    ShareSheet& _shareSheet;
    FrameCapture _capture;
    std::optional<PixelImage> _frame;
    TaskHandle _sharing;
};

}
