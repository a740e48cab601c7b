/*
 * Runs the buy pop-up around one PackPurchase order, which decides the limits, the texts and the
 * purchase. Show creates the order, WhenShown fills the panel from it and connects the buttons,
 * and WhenHidden drops it. Taps on plus and minus change the order at once, while the texts follow
 * after a short fold. The order must exist before the panel is shown, because WhenShown reads it
 * without a check.
 */
#include "packs/PackBuyPanel.h"

#include "engine/NodeRef.h"
#include "engine/Tweener.h"
#include "packs/PackOddsPanel.h"
#include "ui/EllipsisText.h"
#include "ui/PackController.h"
#include "ui/ScreenParts.h"
#include "ui/UIManager.h"
#include "ui/UiLook.h"

namespace korvel {

namespace {
constexpr Vec2 SIZE { 900.0f, 1240.0f };

// Called from the first widget's initializer, so the pop-up's box, title and close button are in
// place before the other widgets are added.
PackController& BuildBox(Node& panel, Tweener& tweens)
{
    MakePopUp(panel, SIZE);
    AddPanelTitle(panel, "BUY PACKS");
    AddCloseButton(panel);
    auto& picture = panel.Add<PackController>("_packController", tweens);
    picture.SetRect({ 285, 160, 330, 500 });
    picture.SetTakesTouches(false);
    return picture;
}

// The whole description, which a store entry may have to cut.
EllipsisText& AddDescription(Node& panel)
{
    auto& text = panel.Add<EllipsisText>("_descriptionText");
    text.SetRect({ 60, 668, 780, 150 });
    text.SetFontFamily(UiLook::TEXT_FONT);
    text.SetFontSize(36.0f);
    text.SetAlign(TextAlign::Centre);
    text.SetVerticalAlign(TextVerticalAlign::Middle);
    text.SetLineSpacing(0.9f);
    text.SetTint(UiLook::TEXT);
    return text;
}

// Why the count cannot move on, or nothing when it can.
const char* WhyNot(PackPurchase::CountLimit limit)
{
    // Null means that the step is allowed; ChangeCount and DrawLimits both test for that.
    switch (limit) {
    case PackPurchase::CountLimit::None:
        return nullptr;
    case PackPurchase::CountLimit::AtLeastOne:
        return PackBuyPanel::AT_LEAST_ONE;
    case PackPurchase::CountLimit::Coins:
        return PackBuyPanel::NO_COINS_FOR_MORE;
    case PackPurchase::CountLimit::PromoLeftToday:
        return PackBuyPanel::NO_PROMO_LEFT;
    }
    // Reached only by a value outside the four named ones, which then counts as no limit.
    return nullptr;
}

RichText& AddHowMany(Node& panel)
{
    auto& text = AddText(panel, "howMany", PackBuyPanel::HOW_MANY, { 60, 830, 780, 50 }, 36.0f, TextAlign::Centre);
    text.SetTint(UiLook::TEXT_MUTED);
    return text;
}

// The count folds about its middle line.
RichText& AddCountText(Node& panel)
{
    auto& text = AddHeading(panel, "_packCountText", "1", { 330, 890, 240, 150 }, 140.0f);
    text.SetPivot({ 0.5f, 0.5f });
    // With the pivot in the middle, the position is the middle of the rectangle above: 330 + 240 /
    // 2 = 450 and 890 + 150 / 2 = 965.
    text.SetPosition({ 450.0f, 965.0f });
    text.SetTint(UiLook::GOLD);
    return text;
}

Button& AddBuyButton(Node& panel)
{
    auto& button = AddBoxButton(panel, "_buyButton", { 150, 1070, 600, 130 }, UiLook::GOLD_BOX);
    AddPicture(button, "icon", "UI/buy", { 40, 25, 80, 80 }).SetTint(UiLook::SURFACE);
    return button;
}
}

PackBuyPanel::PackBuyPanel(std::string name, UIManager& ui, DatabaseManager& database, GameManager& game)
    : Panel(std::move(name), ui, Setup { PopUpAnimation() }),
      _database(database),
      _game(game),
      _packController(BuildBox(*this, ui.Tweens())),
      _descriptionText(AddDescription(*this)),
      _howManyText(AddHowMany(*this)),
      _packCountText(AddCountText(*this)),
      _minusButton(AddRoundIconButton(*this, "_minusButton", "UI/minus", { 150, 900, 130, 130 }, UiLook::TEXT)),
      _plusButton(AddRoundIconButton(*this, "_plusButton", "UI/plus", { 620, 900, 130, 130 }, UiLook::TEXT)),
      _buyButton(AddBuyButton(*this)),
      _buyText(AddHeading(_buyButton, "_buyText", "", { 130, 10, 440, 110 }, 84.0f)),
      _oddsButton(AddLabelButton(*this, "_oddsButton", ODDS, { 660, 180, 190, 90 }, UiLook::RAISED_BOX, UiLook::GOLD))
{
    _buyText.SetTint(UiLook::SURFACE);
}

void PackBuyPanel::Show(StorePack& pack)
{
    // Replaces an order left from before, and has to come first because WhenShown reads the new
    // one.
    _purchase.emplace(_database, _game, pack);
    Panel::Show();
}

void PackBuyPanel::WhenShown()
{
    _packController.SetPack(_purchase->Pack());
    _descriptionText.SetText(_purchase->Pack().Description);
    _packCountText.SetScale(1.0f);
    WriteTexts();
    DrawLimits();
    // The panel keeps no member for these two buttons, so they are found by name. Both must exist
    // under these names, as the result is dereferenced at once.
    for (const char* name : { "_backgroundButton", "_closeButton" })
        Bindings() += FindAs<Button>(name)->Clicked.Subscribe([this] { _ui.HidePanel(*this); });
    Bindings() += _minusButton.Clicked.Subscribe([this] { ChangeCount(-1); });
    Bindings() += _plusButton.Clicked.Subscribe([this] { ChangeCount(1); });
    Bindings() += _buyButton.Clicked.Subscribe([this] { Buy(); });
    Bindings() += _oddsButton.Clicked.Subscribe([this] { ShowOdds(); });
}

void PackBuyPanel::WhenHidden()
{
    // A fold still running would write the closed order's texts.
    _ui.Tweens().Kill(_packCountText);
    // A fold stopped halfway leaves the text squashed, so its scale is put back.
    _packCountText.SetScale(1.0f);
    _packCountText.SetText("1");
    _buyText.SetText("");
    ShowHowMany();
    // Without an order, the count, odds and buy handlers return at once.
    _purchase.reset();
}

// A refused step leaves the count alone and puts the reason in red, where it stays until an
// allowed step or the panel's hiding restores the question.
void PackBuyPanel::ChangeCount(int step)
{
    if (!_purchase)
        return;
    if (const char* why = WhyNot(_purchase->LimitFor(step))) {
        _howManyText.SetText(why);
        _howManyText.SetTint(UIManager::RedColor);
        return;
    }
    _purchase->ChangeCount(step);
    ShowHowMany();
    DrawLimits();
    Tweener& tweens = _ui.Tweens();
    // Quick taps add up in the order while the fold starts again. Two allowed taps on plus within
    // 0.1 seconds take the count from 1 to 3, and the text can skip 2.
    tweens.Kill(_packCountText);
    // The fold ends later, when the panel may be gone or its order dropped, so the callback checks
    // both before it writes.
    NodeRef<PackBuyPanel> self(*this);
    tweens.Scale(_packCountText, Vec2 { 1.0f, 0.0f }, COUNT_FLIP_SECONDS).OnComplete([self] {
        PackBuyPanel* panel = self.Get();
        if (!panel || !panel->_purchase)
            return;
        // The text has no height at this moment, so the change is not seen. Folding and unfolding
        // take 0.1 seconds each, 0.2 together.
        panel->WriteTexts();
        panel->_ui.Tweens().Scale(panel->_packCountText, Vec2 { 1.0f, 1.0f }, COUNT_FLIP_SECONDS);
    });
}

// Only dims the buttons. They still take taps, so that ChangeCount can say why a step is refused.
// Needed after each change of count, since the limits depend on it.
void PackBuyPanel::DrawLimits()
{
    _minusButton.SetOpacity(WhyNot(_purchase->LimitFor(-1)) ? DISABLED_OPACITY : 1.0f);
    _plusButton.SetOpacity(WhyNot(_purchase->LimitFor(+1)) ? DISABLED_OPACITY : 1.0f);
}

void PackBuyPanel::ShowHowMany()
{
    _howManyText.SetText(HOW_MANY);
    _howManyText.SetTint(UiLook::TEXT_MUTED);
}

void PackBuyPanel::WriteTexts()
{
    _packCountText.SetText(_purchase->CountText());
    _buyText.SetText(_purchase->BuyText());
}

void PackBuyPanel::ShowOdds()
{
    if (!_purchase)
        return;
    if (auto* odds = _ui.GetPanel<PackOddsPanel>())
        _ui.ShowPanel(*odds, static_cast<const StorePack&>(_purchase->Pack()));
}

// Buys the order's present count, which can be ahead of the text during a fold. The panel closes
// whether or not the purchase succeeds, but PackBought fires only on success.
void PackBuyPanel::Buy()
{
    if (!_purchase)
        return;
    if (_purchase->Buy())
        PackBought.Fire();
    _ui.HidePanel(*this);
}

}
