#include "packs/StorePackButton.h"

#include "engine/Box.h"
#include "core/WholeNumber.h"
#include "engine/Button.h"
#include "ui/EllipsisText.h"
#include "ui/PackController.h"
#include "ui/ScreenParts.h"
#include "ui/UiLook.h"

namespace korvel {

namespace {
constexpr BoxLook ENTRY_BOX { UiLook::SURFACE_RAISED, UiLook::OUTLINE, 3.0f, 24.0f };
// Promo packs are framed in gold: they are the day's offers.
constexpr BoxLook PROMO_BOX { UiLook::SURFACE_RAISED, UiLook::GOLD, 4.0f, 24.0f };
constexpr BoxLook BADGE { UiLook::BRAND_RED, UiLook::TEXT, 3.0f, 32.0f };
constexpr BoxLook SOLD_OUT_TAG { UiLook::BACKGROUND, UiLook::BRAND_RED, 3.0f, 24.0f };
constexpr BoxLook PRICE_TAG { UiLook::BACKGROUND, UiLook::GOLD_DARK, 3.0f, 23.0f };

Button& AddEntryButton(Node& entry)
{
    auto& button = entry.Add<Button>("_button");
    button.Stretch();
    return button;
}

// Under the picture, from the entry's bottom up: the price, the description, the name.
constexpr float BOTTOM_PARTS = 178.0f;
constexpr float H = StorePackButton::HEIGHT;
constexpr float W = StorePackButton::WIDTH;

PackController& AddPicture(Node& button, Tweener& tweens)
{
    auto& picture = button.Add<PackController>("_packController", tweens, PackController::NameLabel::None);
    picture.SetAnchors({ 0.0f, 0.0f }, { 1.0f, 1.0f });
    picture.SetPivot({ 0.0f, 0.0f });
    picture.SetPosition({ 20.0f, 12.0f });
    picture.SetSize({ -40.0f, -12.0f - BOTTOM_PARTS });
    // The entry takes the tap, not the picture inside it.
    picture.SetTakesTouches(false);
    return picture;
}

RichText& AddName(Node& button)
{
    auto& name = AddHeading(button, "_packNameText", "", {}, 42.0f);
    PinToBottom(name, { 8, H - BOTTOM_PARTS + 4, W - 16, 44 }, H);
    name.SetShrinkToFit(true, 32.0f);
    return name;
}

// Two lines at a size that reads; a longer description is cut, the buy panel shows it whole.
EllipsisText& AddDescription(Node& button)
{
    auto& text = button.Add<EllipsisText>("_packDescriptionText");
    PinToBottom(text, { 14, H - 128, W - 28, 72 }, H);
    text.SetFontFamily(UiLook::TEXT_FONT);
    text.SetFontSize(30.0f);
    text.SetAlign(TextAlign::Centre);
    text.SetVerticalAlign(TextVerticalAlign::Middle);
    text.SetLineSpacing(0.9f);
    text.SetTint(UiLook::TEXT_MUTED);
    return text;
}

// A part of the entry that is hidden unless the entry shows it: a box with a text across it.
RichText& AddTag(Node& button, const char* name, const char* textName, const Rect& rect, const BoxLook& look, float size)
{
    auto& tag = AddBox(button, name, rect, look);
    tag.SetBlocksTouches(false);
    tag.SetActive(false);
    auto& text = AddHeading(tag, textName, "", { 0, 0, rect.Width, rect.Height }, size);
    text.Stretch(4.0f);
    return text;
}
}

StorePackButton::StorePackButton(std::string name, Tweener& tweens)
    : Node(std::move(name)),
      _button(AddEntryButton(*this)),
      _frame(_button.Add<Box>("box", ENTRY_BOX)),
      _packController(AddPicture(_button, tweens)),
      _packNameText(AddName(_button)),
      _packDescriptionText(AddDescription(_button)),
      _packCountText(AddTag(_button, "_packCount", "_packCountText", { W - 78, 2, 70, 64 }, BADGE, 44.0f)),
      _packCostText(AddTag(_button, "_packCost", "_packCostText", { 22, H - 52, W - 44, 46 }, PRICE_TAG, 38.0f)),
      _packCount(*_packCountText.Parent()),
      _packCost(*_packCostText.Parent()),
      _soldOut(*AddTag(_button, "soldOut", "Text", { W - 202, 10, 120, 48 }, SOLD_OUT_TAG, 34.0f).Parent())
{
    _frame.Stretch();
    _frame.SetSiblingIndex(0);
    PinToBottom(_packCost, { 22, H - 52, W - 44, 46 }, H);
    _packCostText.SetTint(UiLook::GOLD);
    _soldOut.FindAs<RichText>("Text")->SetText(SOLD_OUT);
}

void StorePackButton::SetStorePack(const StorePackEntry& entry)
{
    _entry = entry;
    const StorePack& pack = *entry.Pack;
    _packController.SetPack(pack);
    _packNameText.SetText(pack.Name);
    _packDescriptionText.SetText(pack.Description);
    _frame.SetLook(pack.IsPromo == "1" && !entry.MyPack ? PROMO_BOX : ENTRY_BOX);
    _packCount.SetActive(entry.CountText.has_value());
    _packCountText.SetText(entry.CountText.value_or(""));
    _packCost.SetActive(entry.CostText.has_value());
    _packCostText.SetText(entry.CostText.value_or(""));
    // The badge of a promo pack for sale counts what is left to buy today.
    _soldOut.SetActive(!entry.MyPack && pack.IsPromo == "1" && entry.CountText && ReadWholeNumber(*entry.CountText) <= 0);
}

}
