/*
 * Draws one offer in overlapping layers, a formation, a card with its three records or the "NO
 * OFFER" text, of which SetButtonInfo or SetButtonEmpty makes one active. The choice is kept apart
 * from the contents: SetButtonSelected and SetButtonUnselected change just the border, chip and
 * lift. A button is reused from offer to offer, so each content method sets every layer, the
 * opacity and whether taps are taken. ButtonHidden ends a use by stopping the movement and
 * releasing the card.
 */
#include "draft/DraftSelectButton.h"

#include "data/DatabaseManager.h"
#include "data/Formation.h"
#include "engine/ImageLibrary.h"
#include "engine/Tweener.h"
#include "ui/PlayerController.h"
#include "ui/PlayerControllerContext.h"
#include "ui/ScreenParts.h"
#include "ui/UIManager.h"
#include "ui/UiLook.h"

namespace korvel {

namespace {
constexpr float INSET = 12.0f;
constexpr float CARD_WIDTH = DraftSelectButton::SIZE.X - 2 * INSET;
// The card keeps a 5 to 7 shape: 196 less two insets of 12 is 172 wide, so 240.8 high.
constexpr float CARD_HEIGHT = CARD_WIDTH * 7.0f / 5.0f;
constexpr float ICON = 54.0f;
constexpr float ROWS_TOP = INSET + CARD_HEIGHT + 14.0f;
// A picture over a name of up to three lines.
constexpr float NAME_HEIGHT = 106.0f;
// Three rows of 166 from ROWS_TOP at 266.8 end at 764.8, just above the chip, whose top is at 850
// - 64 - 12 = 774; much taller rows would run under it.
constexpr float ROW_HEIGHT = ICON + NAME_HEIGHT + 6.0f;
constexpr float TEXT_SIZE = 30.0f;
constexpr float CHIP_HEIGHT = 64.0f;

BoxLook Border(const Color& outline, float width)
{
    return { UiLook::SURFACE_RAISED, outline, width, 22.0f };
}

// Wrapped and aligned to the top, so that a name of one line stays right under its picture.
RichText& AddName(Node& parent, std::string name, float top)
{
    auto& text = AddText(parent, std::move(name), "", { 6, top, DraftSelectButton::SIZE.X - 12.0f, NAME_HEIGHT }, TEXT_SIZE,
                         TextAlign::Centre);
    text.SetWrap(true);
    text.SetLineSpacing(0.9f);
    text.SetVerticalAlign(TextVerticalAlign::Top);
    return text;
}
}

// The references are bound in the header's order and each part is added to one bound before it, so
// _content, the two layers and _chooseChip must stay declared ahead of their children.
DraftSelectButton::DraftSelectButton(std::string name, PlayerControllerContext& cards)
    : Button(std::move(name)),
      _cards(cards),
      _content(Add<Node>("content")),
      _borderImage(AddBox(_content, "_borderImage", { 0, 0, SIZE.X, SIZE.Y }, Border(UIManager::WhiteColor, 3.0f))),
      _formationObject(_content.Add<Node>("_formationObject")),
      _formationImage(AddPicture(_formationObject, "_formationImage", "", { INSET, 60, CARD_WIDTH, CARD_WIDTH * 1.4f })),
      _formationText(
          AddHeading(_formationObject, "_formationText", "", { 6, 80 + CARD_WIDTH * 1.4f, SIZE.X - 12.0f, 90 }, 64.0f)),
      _playerObject(_content.Add<Node>("_playerObject")),
      _playerController(_playerObject.Add<PlayerController>("_playerController", cards, PlayerController::CardLayout::Small)),
      _leagueImage(AddPicture(_playerObject, "_leagueImage", "", { (SIZE.X - ICON) * 0.5f, ROWS_TOP, ICON, ICON })),
      _leagueText(AddName(_playerObject, "_leagueText", ROWS_TOP + ICON)),
      _clubImage(AddPicture(_playerObject, "_clubImage", "", { (SIZE.X - ICON) * 0.5f, ROWS_TOP + ROW_HEIGHT, ICON, ICON })),
      _clubText(AddName(_playerObject, "_clubText", ROWS_TOP + ROW_HEIGHT + ICON)),
      _nationImage(
          AddPicture(_playerObject, "_nationImage", "", { (SIZE.X - ICON) * 0.5f, ROWS_TOP + 2 * ROW_HEIGHT, ICON, ICON })),
      _nationText(AddName(_playerObject, "_nationText", ROWS_TOP + 2 * ROW_HEIGHT + ICON)),
      _chooseChip(AddBox(_content, "chooseChip", { INSET, SIZE.Y - CHIP_HEIGHT - INSET, CARD_WIDTH, CHIP_HEIGHT },
                         BoxLook { UiLook::BACKGROUND, UiLook::OUTLINE, 2.0f, CHIP_HEIGHT * 0.5f })),
      _chooseText(AddHeading(_chooseChip, "Text", "CHOOSE", { 0, 0, CARD_WIDTH, CHIP_HEIGHT }, 44.0f)),
      _emptyText(AddHeading(_content, "_emptyText", "NO OFFER", { 6, SIZE.Y * 0.5f - 50.0f, SIZE.X - 12.0f, 100 }, 48.0f))
{
    SetSize(SIZE);
    _content.SetRect({ 0, 0, SIZE.X, SIZE.Y });
    _formationObject.Stretch();
    _playerObject.Stretch();
    _formationText.SetTint(UiLook::GOLD);
    // The chip and the border lie over the button, so they let touches through to it.
    _chooseChip.SetBlocksTouches(false);
    _borderImage.SetBlocksTouches(false);
    _emptyText.SetTint(UiLook::TEXT_MUTED);
    _playerController.SetRect({ INSET, INSET, CARD_WIDTH, CARD_HEIGHT });
    for (RichText* text : { &_leagueText, &_clubText, &_nationText })
        text->SetTint(UiLook::TEXT_MUTED);
    SetButtonEmpty();
}

void DraftSelectButton::SetButtonInfo(const Formation& formation)
{
    _formationObject.SetActive(true);
    _playerObject.SetActive(false);
    _emptyText.SetActive(false);
    _chooseChip.SetActive(true);
    _formationImage.SetKey("Formations/" + formation.Id);
    _formationText.SetText(formation.Name);
    SetInteractable(true);
    _content.SetOpacity(1.0f);
}

void DraftSelectButton::SetButtonInfo(Player& player, const std::function<void(Player&)>& showFullCard)
{
    _formationObject.SetActive(false);
    _playerObject.SetActive(true);
    _emptyText.SetActive(false);
    _chooseChip.SetActive(true);
    // The action of an earlier card goes first, so that without `showFullCard` no old one stays
    // behind.
    _playerController.RemoveAction();
    _playerController.SetPlayer(player, false);
    if (showFullCard)
        _playerController.SetAction(showFullCard);
    const DatabaseManager& database = _cards.Database;
    SetRecord(_leagueImage, _leagueText, "Leagues", player.League, database.GetLeague(player.League).Name);
    SetRecord(_clubImage, _clubText, "Clubs", player.Club, database.GetClub(player.Club).Name);
    SetRecord(_nationImage, _nationText, "Nations", player.Nation, database.GetNation(player.Nation).Name);
    SetInteractable(true);
    _content.SetOpacity(1.0f);
}

void DraftSelectButton::SetRecord(Image& image, RichText& text, const std::string& kind, const std::string& id,
                                  const std::string& name)
{
    const std::string key = kind + "/" + id;
    // A league "x" is drawn with "Leagues/x" where the library has that picture, otherwise with
    // "Leagues/Default".
    image.SetKey(_cards.Images.Has(key) ? key : kind + "/Default");
    text.SetText(name);
}

void DraftSelectButton::SetButtonEmpty()
{
    _formationObject.SetActive(false);
    _playerObject.SetActive(false);
    _chooseChip.SetActive(false);
    _emptyText.SetActive(true);
    _playerController.RemoveAction();
    SetInteractable(false);
    _content.SetOpacity(EMPTY_OPACITY);
}

void DraftSelectButton::SetButtonSelected()
{
    // The panel reads this to find the button it must put back when another is chosen.
    _selected = true;
    _borderImage.SetLook(Border(UIManager::BlueColor, 8.0f));
    _chooseChip.SetLook({ UIManager::BlueColor, UIManager::BlueColor, 2.0f, CHIP_HEIGHT * 0.5f });
    _chooseText.SetText("CHOSEN");
    Lift(true);
}

void DraftSelectButton::SetButtonUnselected()
{
    _selected = false;
    _borderImage.SetLook(Border(UIManager::WhiteColor, 3.0f));
    _chooseChip.SetLook({ UiLook::BACKGROUND, UiLook::OUTLINE, 2.0f, CHIP_HEIGHT * 0.5f });
    _chooseText.SetText("CHOOSE");
    Lift(false);
}

// The content moves, not the button, whose own rect stays where it is. A running lift is stopped
// first, as two tweens would both write the Y position. The target is absolute, so a lift cut
// short at -10 still drops to 0.
void DraftSelectButton::Lift(bool lifted)
{
    _cards.Tweens.Kill(_content);
    _cards.Tweens.PositionY(_content, lifted ? -LIFT : 0.0f, LIFT_SECONDS).SetEase(Ease::OutQuad);
}

void DraftSelectButton::ButtonHidden()
{
    SetButtonUnselected();
    // Unselecting has just started a tween back to 0; it is stopped and the position set at once,
    // so that the next offer does not open while still dropping.
    _cards.Tweens.Kill(_content);
    _content.SetPosition({ 0.0f, 0.0f });
    _playerController.RemoveAction();
    _playerController.PlayerHidden();
}

}
