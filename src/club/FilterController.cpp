/*
 * Draws one tappable entry: a framed picture or a round gauge, with a name beneath. SetFilter asks
 * FilterPanelEntries how a record looks, switches picture and gauge on or off by which of the two
 * the look holds, and remembers the record for the tap that SetAction binds. An entry can be given
 * one record after another.
 */
#include "club/FilterController.h"

#include "club/FilterPanelEntries.h"
#include "club/LoadRecordImage.h"
#include "engine/Tweener.h"
#include "ui/ScreenParts.h"
#include "ui/UiLook.h"

namespace korvel {

namespace {
constexpr Rect PICTURE { 35, 20, 220, 200 };

Image& Build(Button& entry)
{
    AddBox(entry, "frame", { 0, 0, FilterController::WIDTH, FilterController::HEIGHT }, UiLook::RAISED_BOX)
        .SetBlocksTouches(false);
    return AddPicture(entry, "image", "", PICTURE);
}

Node& AddGauge(Node& entry)
{
    auto& gauge = entry.Add<Node>("gauge");
    gauge.SetRect(PICTURE);
    AddPicture(gauge, "track", "UI/ring", { 0, 0, PICTURE.Width, PICTURE.Height }).SetTint(UiLook::OUTLINE);
    auto& fill = AddPicture(gauge, "fill", "UI/ring", { 0, 0, PICTURE.Width, PICTURE.Height });
    fill.SetFillMethod(Image::Fill::Radial);
    fill.SetTint(UiLook::GOLD);
    return gauge;
}
}

FilterController::FilterController(std::string name, const FilterPanelEntries& entries, ImageLibrary& images,
                                   const DatabaseManager& database, Tweener& tweens)
    : Button(std::move(name)),
      _entries(entries),
      _images(images),
      _database(database),
      _tweens(tweens),
      _image(Build(*this)),
      _gauge(AddGauge(*this)),
      _gaugeFill(*_gauge.FindAs<Image>("fill")),
      _gaugeText(AddHeading(_gauge, "value", "", { 0, 0, PICTURE.Width, PICTURE.Height }, 60.0f)),
      _nameText(AddText(*this, "name", "", { 12, 228, 266, 92 }, 38.0f, TextAlign::Centre))
{
    _nameText.SetBold(true);
    _nameText.SetShrinkToFit(true, 24.0f);
}

void FilterController::SetFilter(const BaseClass& record)
{
    // Kept as a pointer, so the record must outlive its stay in this entry.
    _filter = &record;
    const FilterPanelEntries::Look look = _entries.LookOf(record);
    _nameText.SetText(look.Name);
    // A fill still running for the previous record would go on moving the new one's gauge.
    _tweens.Kill(_gaugeFill);
    _image.SetActive(look.Image.has_value());
    _gauge.SetActive(look.GaugeFill.has_value());
    if (look.Image)
        LoadRecordImage(_image, *look.Image, _images, _database);
    if (look.GaugeFill) {
        _gaugeText.SetText(look.GaugeText);
        _gaugeFill.SetFillAmount(0.0f);
        // An overall of 150 gives 0.75, reached from 0 in 0.3 seconds.
        _tweens.Fill(_gaugeFill, *look.GaugeFill, GAUGE_SECONDS);
    }
}

void FilterController::SetAction(std::function<void(const BaseClass&)> action)
{
    _action = Clicked.Subscribe([this, action = std::move(action)] {
        // _filter is read at the tap, so the action gets the record shown then, not the one set
        // when it was bound.
        if (_filter)
            action(*_filter);
    });
}

void FilterController::RemoveAction()
{
    _action.Reset();
}

void FilterController::FilterHidden()
{
    _tweens.Kill(_gaugeFill);
}

}
