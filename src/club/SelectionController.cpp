/*
 * Builds one tappable entry with a picture, a name, a gauge and a count, and fills them from a
 * record in SetSelection. The record is remembered, so the action set by SetAction receives
 * whichever one the entry shows when tapped.
 */
#include "club/SelectionController.h"

#include "club/Collection.h"
#include "club/LoadRecordImage.h"
#include "club/RecordImage.h"
#include "ui/FillBar.h"
#include "ui/ScreenParts.h"
#include "ui/UiLook.h"

namespace korvel {

namespace {
Image& Build(Button& entry)
{
    // The frame is added before the picture so that it lies behind it, and it lets touches through
    // to the entry, which is the button.
    AddBox(entry, "frame", { 0, 0, SelectionController::WIDTH, SelectionController::HEIGHT }, UiLook::RAISED_BOX)
        .SetBlocksTouches(false);
    return AddPicture(entry, "image", "", { 40, 26, 240, 214 });
}

FillBar& AddGauge(Node& entry)
{
    auto& gauge = entry.Add<FillBar>("gauge", BoxLook { UiLook::BACKGROUND, UiLook::OUTLINE, 2.0f, 12.0f },
                                     BoxLook { UiLook::GOLD, Color::Clear(), 0.0f, 12.0f });
    gauge.SetRect({ 34, 320, 252, 24 });
    return gauge;
}
}

SelectionController::SelectionController(std::string name, ImageLibrary& images, const DatabaseManager& database)
    : Button(std::move(name)),
      _images(images),
      _database(database),
      _image(Build(*this)),
      _nameText(AddHeading(*this, "name", "", { 14, 248, 292, 64 }, 52.0f)),
      _gauge(AddGauge(*this)),
      _countText(AddText(*this, "count", "", { 14, 348, 292, 40 }, 30.0f, TextAlign::Centre))
{
    _countText.SetTint(UiLook::TEXT_MUTED);
}

void SelectionController::SetSelection(const BaseClass& record)
{
    // Only the address is kept, so the record must live as long as the entry can be tapped.
    _selection = &record;
    _gauge.SetFillAmount(Collection::GaugeFill(record));
    _nameText.SetText(record.Name);
    _countText.SetText(std::to_string(record.SavedPlayerNum) + " / " + std::to_string(record.AllPlayerNum));
    // An entry can be given another record, so the scale left by the previous one is undone before
    // a new one is chosen.
    _image.SetScale(1.0f);
    if (const auto picture = RecordImage::For(record)) {
        LoadRecordImage(_image, *picture, _images, _database);
        _image.SetScale(Collection::ImageScale(record));
    }
}

void SelectionController::SetAction(std::function<void(const BaseClass&)> action)
{
    // _action holds a single subscription, so setting another action replaces the earlier one. A
    // tap before any SetSelection does nothing.
    _action = Clicked.Subscribe([this, action = std::move(action)] {
        if (_selection)
            action(*_selection);
    });
}

void SelectionController::RemoveAction()
{
    _action.Reset();
}

}
