/*
 * Shows a single card enlarged over a dark shade until a tap hides it. Build lays out the children
 * once, in the constructor; Show stores the player and opens the panel, and WhenShown puts that
 * player on the card and binds the background's tap. WhenHidden tells the card that it has left
 * the view.
 */
#include "club/FullCardPanel.h"

#include "engine/Box.h"
#include "engine/Canvas.h"
#include "ui/PlayerController.h"
#include "ui/ScreenParts.h"
#include "ui/SoundManager.h"
#include "ui/UIManager.h"
#include "ui/UiLook.h"

namespace korvel {

namespace {
constexpr Vec2 CARD_SIZE { 760.0f, 1064.0f };

UIAnimator::Setup CardAnimation()
{
    using A = UIAnimator::Animation;
    UIAnimator::Setup setup;
    setup.AnimationIn = { A { AnimationVersions::Fade, 1.0f, 0.2f }, A { AnimationVersions::Scale, 1.0f, 0.25f } };
    setup.AnimationOut = { A { AnimationVersions::Fade, 0.0f, 0.12f } };
    setup.InitalAlpha = 0.0f;
    setup.InitalScale = 0.8f;
    return setup;
}

PlayerController& Build(Node& panel, PlayerControllerContext& cards)
{
    auto& background = panel.Add<Button>("_backgroundButton");
    background.SetAnchor({ 0.5f, 0.5f });
    background.SetSize({ 4.0f * Canvas::DESIGN_WIDTH, 2.0f * Canvas::MIN_DESIGN_HEIGHT });
    background.Add<Box>("shade", BoxLook { Color { 0.0f, 0.0f, 0.0f, 0.8f } }).Stretch();
    // A soft gold halo behind the card.
    auto& halo = panel.Add<Box>("halo", BoxLook { UiLook::GOLD.WithAlpha(0.12f), UiLook::GOLD.WithAlpha(0.35f), 6.0f, 120.0f });
    halo.SetAnchor({ 0.5f, 0.5f });
    // At 840 by 1124 it stands out behind the card. It repeats the card's anchor and position, so
    // the two must be moved together.
    halo.SetSize({ CARD_SIZE.X + 80.0f, CARD_SIZE.Y + 60.0f });
    halo.SetPosition({ 0.0f, -40.0f });
    halo.SetBlocksTouches(false);
    auto& card = panel.Add<PlayerController>("_fullCard", cards, PlayerController::CardLayout::Full);
    card.SetAnchor({ 0.5f, 0.5f });
    card.SetSize(CARD_SIZE);
    card.SetPosition({ 0.0f, -40.0f });
    // Taps go through the card to the background, which closes the panel.
    card.SetTakesTouches(false);
    auto& hint = AddHeading(panel, "hint", "TAP TO CLOSE", {}, 52.0f);
    hint.SetAnchor({ 0.5f, 0.5f });
    hint.SetPivot({ 0.5f, 0.5f });
    hint.SetSize({ 700.0f, 70.0f });
    // Half the card's height plus 40 is 572, measured to the middle of the hint because of its
    // centred pivot.
    hint.SetPosition({ 0.0f, CARD_SIZE.Y * 0.5f + 40.0f });
    hint.SetTint(UiLook::TEXT_MUTED);
    return card;
}
}

FullCardPanel::FullCardPanel(std::string name, UIManager& ui, PlayerControllerContext& cards)
    : Panel(std::move(name), ui, Setup { CardAnimation() }), _card(Build(*this, cards))
{
}

void FullCardPanel::Show(Player& player)
{
    // Set before the panel opens, because WhenShown reads it. Only the pointer is kept, so the
    // player must outlive its use here.
    _player = &player;
    Panel::Show();
}

void FullCardPanel::WhenShown()
{
    _ui.Sound().PlayPlayerSound();
    if (_player)
        _card.SetPlayer(*_player, false);
    Bindings() += FindAs<Button>("_backgroundButton")->Clicked.Subscribe([this] { _ui.HidePanel(*this); });
}

void FullCardPanel::WhenHidden()
{
    // _player stays set, so ShownPlayer still gives the last card after closing.
    _card.PlayerHidden();
}

}
