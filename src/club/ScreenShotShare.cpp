/*
 * Hides the dropdown, then runs Share as a task that waits for a captured frame, shapes it and
 * passes the encoded PNG to the share sheet. The running task itself is the guard against a second
 * start.
 */
#include "club/ScreenShotShare.h"

#include "engine/App.h"
#include "engine/PngEncoder.h"
#include "engine/ScreenShotPicture.h"
#include "services/ShareSheet.h"
#include "ui/UIManager.h"

namespace korvel {

ScreenShotShare::ScreenShotShare(UIManager& ui, Panel& dropdown, App& app, ShareSheet& shareSheet)
    : _ui(ui), _dropdown(dropdown), _tasks(app.Loop().Tasks()), _shareSheet(shareSheet), _capture(app)
{
}

void ScreenShotShare::DropdownOneStepSharing()
{
    _ui.HidePanel(_dropdown);
    if (!Sharing())
        _sharing = _tasks.Start(Share());
}

Task ScreenShotShare::Share()
{
    // The frame being drawn now, without the menu, once it is complete.
    _frame.reset();
    // The callback stores the frame in this object, and the wait below resumes once it is there.
    _capture.CaptureAtEndOfFrame([this](PixelImage frame) { _frame = std::move(frame); });
    co_await Until([this] { return _frame.has_value(); });
    PixelImage picture = std::move(*_frame);
    _frame.reset();
    // An empty capture ends the task before anything is encoded or shared.
    if (picture.Width == 0 || picture.Height == 0)
        co_return;
    ScreenShotPicture::LimitHeight(picture);
    const PixelImage square = ScreenShotPicture::AddBackground(picture);
    _shareSheet.Share({ .Png = PngEncoder::Encode(square),
                        .Width = square.Width,
                        .Height = square.Height,
                        .FileName = SCREENSHOT_NAME,
                        .Message = "",
                        .Subject = "" });
}

}
