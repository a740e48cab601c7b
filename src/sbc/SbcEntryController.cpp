/*
 * Builds and fills one row of the challenge lists. The constructor creates all the parts once;
 * Draw then fills them for an Sbc and leaves the picture to SetPicture, which shows only the parts
 * its code needs. SetAction and RemoveAction bind and release the taps, so one row can serve
 * different entries one after another.
 */
#include "sbc/SbcEntryController.h"

#include "engine/Box.h"
#include "engine/Image.h"
#include "engine/RichText.h"
#include "sbc/SbcCatalogue.h"
#include "sbc/SbcPicture.h"
#include "ui/PlayerController.h"
#include "ui/ScreenParts.h"
#include "ui/UIManager.h"
#include "ui/UiLook.h"

namespace korvel {

namespace {
// Side of the square picture area; the card fills it and the other pictures are inset from it.
constexpr float FRAME = 250.0f;
constexpr float TEXT_LEFT = 300.0f;

Box& AddOutline(Node& row)
{
    // The box is 24 shorter than the row (300 - 24 = 276), which leaves a gap below it.
    auto& outline = AddBox(row, "outline", { 0, 0, SbcEntryController::WIDTH, SbcEntryController::HEIGHT - 24.0f },
                           UiLook::SURFACE_BOX);
    // The entry itself is the button, so the parts lying on it let touches through.
    outline.SetBlocksTouches(false);
    auto& stage = AddBox(row, "stage", { 14, 13, FRAME, FRAME }, BoxLook { UiLook::BACKGROUND, UiLook::OUTLINE, 3.0f, 22.0f });
    stage.SetBlocksTouches(false);
    return outline;
}

PlayerController& AddCard(Node& row, PlayerControllerContext& cards)
{
    auto& card = row.Add<PlayerController>("_player", cards, PlayerController::CardLayout::Small);
    card.SetRect({ 14, 13, FRAME, FRAME });
    return card;
}

// The done mark: a green disc with a white tick.
Node& AddDoneMark(Node& row)
{
    // The disc starts at 1020 - 150 = 870 and is 120 wide, so it ends 30 before the right edge.
    // Corner 60 is half its side, which makes the square round.
    auto& mark = AddBox(row, "_doneMark", { SbcEntryController::WIDTH - 150.0f, 30, 120, 120 },
                        BoxLook { UIManager::GreenColor, Color::Clear(), 0.0f, 60.0f });
    mark.SetBlocksTouches(false);
    AddPicture(mark, "tick", "UI/check", { 22, 22, 76, 76 });
    return mark;
}
}

// The parts are references, so each is created in the initializer list, in the order the header
// declares them. The main image is inset 10 on each side of the frame (250 - 20 = 230), the extra
// image 50 (250 - 100 = 150).
SbcEntryController::SbcEntryController(std::string name, PlayerControllerContext& cards, const SbcCatalogue& catalogue)
    : Button(std::move(name)),
      _catalogue(catalogue),
      _outline(AddOutline(*this)),
      _mainImage(AddPicture(*this, "_mainImage", "", { 24, 23, FRAME - 20.0f, FRAME - 20.0f })),
      _extraImage(AddPicture(*this, "_extraImage", "", { 64, 63, FRAME - 100.0f, FRAME - 100.0f })),
      _pictureText(AddHeading(*this, "_pictureText", "", { 24, 83, FRAME - 20.0f, 110 }, 110.0f)),
      _player(AddCard(*this, cards)),
      _titleText(AddHeading(*this, "_titleText", "", { TEXT_LEFT, 20, 520, 76 }, 72.0f, TextAlign::Left)),
      _descriptionText(AddText(*this, "_descriptionText", "", { TEXT_LEFT + 2.0f, 98, 560, 58 }, 38.0f)),
      _rewardsText(AddText(*this, "_rewardsText", "", { TEXT_LEFT + 20.0f, 186, 660, 54 }, 36.0f)),
      _doneMark(AddDoneMark(*this))
{
    _pictureText.SetTint(UiLook::GOLD);
    _pictureText.SetShrinkToFit(true, 40.0f);
    _titleText.SetShrinkToFit(true, 44.0f);
    _descriptionText.SetTint(UiLook::TEXT_MUTED);
    _descriptionText.SetShrinkToFit(true, 28.0f);
    _rewardsText.SetShrinkToFit(true, 28.0f);
    for (Graphic* part : std::initializer_list<Graphic*> { &_mainImage, &_extraImage, &_pictureText })
        part->SetBlocksTouches(false);
}

void SbcEntryController::SetPicture(const std::string& imageName)
{
    // All four parts are hidden first, because a reused row may still show those of its last
    // entry. For an unknown code it stays that way.
    _player.SetActive(false);
    _mainImage.SetActive(false);
    _extraImage.SetActive(false);
    _pictureText.SetActive(false);
    const SbcPicture picture = SbcPicture::Of(imageName);
    switch (picture.What) {
    case SbcPicture::Kind::Image:
        _mainImage.SetKey(picture.MainKey);
        _mainImage.SetActive(true);
        break;
    case SbcPicture::Kind::Card:
        _player.SetActive(true);
        _player.SetPlayer(picture.Value, false);
        break;
    case SbcPicture::Kind::Badge:
        _mainImage.SetKey(picture.MainKey);
        _mainImage.SetActive(true);
        _extraImage.SetKey(picture.ExtraKey);
        _extraImage.SetActive(true);
        break;
    case SbcPicture::Kind::Text:
        _mainImage.SetKey(picture.MainKey);
        _mainImage.SetActive(true);
        _pictureText.SetText(picture.Value);
        _pictureText.SetActive(true);
        break;
    case SbcPicture::Kind::None:
        break;
    }
}

void SbcEntryController::Draw(const Sbc& sbc, const SbcEntry& entry)
{
    // Only the address is kept, so `sbc` has to outlive its use through CurrentSbc().
    _sbc = &sbc;
    _titleText.SetText(sbc.Name);
    _descriptionText.SetText(sbc.Description);
    SetPicture(sbc.Image);
    _doneMark.SetActive(entry.DoneMark);
    // The reward line is not filled here; derived entries reach it through RewardsText().
    SetTakesTouches(entry.Tappable);
    _outline.SetLook(BoxLook { UiLook::SURFACE, entry.DoneMark ? UIManager::GreenColor : UiLook::OUTLINE,
                               entry.DoneMark ? 5.0f : 3.0f, UiLook::CORNER });
}

void SbcEntryController::SetAction(std::function<void(SbcEntryController&)> action, std::function<void(Player&)> showCard)
{
    _action = Clicked.Subscribe([this, action = std::move(action)] { action(*this); });
    // The old card action goes first: with an empty `showCard` nothing replaces it, and a reused
    // row would still open a card for its earlier entry.
    _player.RemoveAction();
    if (showCard)
        _player.SetAction(std::move(showCard));
}

void SbcEntryController::RemoveAction()
{
    _action.Reset();
    _player.RemoveAction();
}

}
