#include "packs/PackOpeningView.h"
#include "data/SpecialIds.h"

#include "engine/Box.h"
#include "engine/Button.h"
#include "engine/Canvas.h"
#include "engine/Image.h"
#include "core/Log.h"
#include "engine/ParticleEmitter.h"
#include "engine/RichText.h"
#include "engine/NodeRef.h"
#include "engine/Tweener.h"
#include "ui/PackController.h"
#include "packs/PackPlayersView.h"
#include "packs/ParticleGradient.h"
#include "packs/QuickReveal.h"
#include "packs/RevealLight.h"
#include "ui/ScreenParts.h"
#include "ui/SoundManager.h"
#include "ui/TopMenuController.h"
#include "ui/TopMenuObjectLeft.h"
#include "ui/TopMenuObjectMiddle.h"
#include "ui/UIManager.h"
#include "ui/UiLook.h"

#include <initializer_list>

namespace korvel {

namespace {
// The card stands in the middle of the screen; the walkout's large pictures appear over it.
// Places are given on the shortest screen: on a taller one the stage keeps to the middle and
// the fountains to the floor.
constexpr float SHORT_HEIGHT = Canvas::MIN_DESIGN_HEIGHT;
constexpr Rect CARD_RECT { 270, 560, 540, 756 };
constexpr Vec2 CARD_CENTRE { CARD_RECT.X + CARD_RECT.Width * 0.5f, CARD_RECT.Y + CARD_RECT.Height * 0.5f };
constexpr double TAP_HINT_SECONDS = 0.8;
// Before a pack ever gave a card with colours of its own, the sparks are gold and white.
const std::vector<ParticleEmitter::GradientStep> FIRST_SPARKS { { 0.5f, UiLook::GOLD }, { 1.0f, UiLook::TEXT } };

View::Setup OpeningSetup()
{
    return View::Setup { View::FadeInAnimation(), false };
}

// The dark stage; the reveal darkens it and lights it.
Box& AddBackdrop(Node& view)
{
    auto& backdrop = view.Add<Box>("backdrop", BoxLook { UiLook::BACKGROUND });
    backdrop.Stretch();
    return backdrop;
}

// With quick reveal on, a tap anywhere during the walkout (the card takes none) jumps to its end.
Button& AddSkipArea(Node& view)
{
    auto& area = view.Add<Button>("_skipArea");
    area.Stretch();
    area.SetActive(false);
    return area;
}

ParticleEmitter& AddSparks(Node& view, std::string name, Vec2 at, float direction, float spread, bool fromTheMiddle)
{
    auto& sparks = view.Add<ParticleEmitter>(std::move(name));
    sparks.SetAnchor({ 0.0f, 0.5f });
    sparks.SetPosition({ at.X, at.Y - SHORT_HEIGHT * 0.5f });
    sparks.SetSize({ 10.0f, 10.0f });
    sparks.SetVisible(false);
    ParticleEmitter::Settings& settings = sparks.Configure();
    settings.Direction = direction;
    settings.Spread = spread;
    settings.StartColors = FIRST_SPARKS;
    if (fromTheMiddle) {
        // A ring that bursts out behind the card and keeps glittering.
        settings.Rate = 90.0f;
        settings.Burst = 80;
        settings.SpeedMin = 450.0f;
        settings.SpeedMax = 900.0f;
        settings.Gravity = { 0.0f, 150.0f };
        settings.SizeMin = 20.0f;
        settings.SizeMax = 40.0f;
        settings.EndSize = 0.3f;
    } else {
        // Streams rising from behind the card's upper corners and curling out around it.
        settings.Rate = 70.0f;
        settings.SpeedMin = 500.0f;
        settings.SpeedMax = 950.0f;
        settings.LifetimeMin = 1.0f;
        settings.LifetimeMax = 1.6f;
        settings.Gravity = { 0.0f, 380.0f };
        settings.SizeMin = 18.0f;
        settings.SizeMax = 36.0f;
        settings.EndSize = 0.3f;
    }
    return sparks;
}

std::array<ParticleEmitter*, 3> AddParticles(Node& view)
{
    return { &AddSparks(view, "_particles0", CARD_CENTRE, 0.0f, 360.0f, true),
             &AddSparks(view, "_particles1", { CARD_CENTRE.X - 330.0f, CARD_CENTRE.Y - 330.0f }, -40.0f, 50.0f, false),
             &AddSparks(view, "_particles2", { CARD_CENTRE.X + 330.0f, CARD_CENTRE.Y - 330.0f }, 40.0f, 50.0f, false) };
}

PlayerController& AddCard(Node& view, PlayerControllerContext& cards)
{
    auto& card = view.Add<PlayerController>("_playerController", cards, PlayerController::CardLayout::Full);
    card.SetAnchor({ 0.0f, 0.5f });
    card.SetPosition({ CARD_CENTRE.X, CARD_CENTRE.Y - SHORT_HEIGHT * 0.5f });
    card.SetSize({ CARD_RECT.Width, CARD_RECT.Height });
    return card;
}

Node& AddWalkoutGroup(Node& view, const char* name)
{
    auto& group = view.Add(name);
    group.Stretch();
    group.SetOpacity(0.0f);
    group.SetTakesTouches(false);
    return group;
}

RichText& AddWalkoutPosition(Node& group)
{
    auto& text = AddHeading(group, "_walkoutPosition", "", {}, 340.0f);
    PinToMiddle(text, { 140, CARD_CENTRE.Y - 200, 800, 400 }, SHORT_HEIGHT);
    text.SetTint(UiLook::GOLD);
    return text;
}

PackController& AddPack(Node& view, Tweener& tweens)
{
    // The name is the view's title: under the enlarged art it would be covered.
    auto& pack = view.Add<PackController>("_packController", tweens, PackController::NameLabel::None);
    pack.SetAnchor({ 0.0f, 0.5f });
    pack.SetPosition({ CARD_CENTRE.X, CARD_CENTRE.Y - 20.0f - SHORT_HEIGHT * 0.5f });
    pack.SetSize({ 420.0f, 630.0f });
    return pack;
}

Box& AddCoinsBanner(Node& view)
{
    auto& banner = view.Add<Box>("_gotCoinsNotification", UiLook::GOLD_BOX);
    banner.SetAnchor({ 0.0f, 0.0f });
    banner.SetPosition({ Canvas::DESIGN_WIDTH * 0.5f, 360.0f });
    banner.SetSize({ 520.0f, 140.0f });
    banner.SetBlocksTouches(false);
    banner.SetScale(Vec2 { 1.0f, 0.0f });
    return banner;
}
}

PackOpeningView::PackOpeningView(std::string name, UIManager& ui, DatabaseManager& database, AchievementsManager& achievements,
                                 SettingsStore& settings, SoundManager& sound, PlayerControllerContext& cards)
    : View(std::move(name), ui, OpeningSetup()),
      _opening(database, achievements, settings),
      _sound(sound),
      _particles(AddParticles(*this)),
      _playerController(AddCard(*this, cards)),
      _walkoutNationGroup(AddWalkoutGroup(*this, "_walkoutNationGroup")),
      _walkoutNation(AddPicture(_walkoutNationGroup, "_walkoutNation", "", {})),
      _walkoutPositionGroup(AddWalkoutGroup(*this, "_walkoutPositionGroup")),
      _walkoutPosition(AddWalkoutPosition(_walkoutPositionGroup)),
      _walkoutClubGroup(AddWalkoutGroup(*this, "_walkoutClubGroup")),
      _walkoutClub(AddPicture(_walkoutClubGroup, "_walkoutClub", "", {})),
      _packController(AddPack(*this, ui.Tweens())),
      _tapText(AddHeading(*this, "_tapText", "TAP THE PACK TO OPEN IT", {}, 80.0f)),
      _gotCoinsNotification(AddCoinsBanner(*this)),
      _gotCoinsText(AddHeading(_gotCoinsNotification, "_gotCoinsText", "", { 20, 10, 480, 120 }, 100.0f)),
      _stage(*this, AddBackdrop(*this), ui.Tweens(), CARD_CENTRE, SHORT_HEIGHT),
      _quickReveal(settings),
      _skipArea(AddSkipArea(*this))
{
    PinToMiddle(_walkoutNation, { 240, CARD_CENTRE.Y - 200, 600, 400 }, SHORT_HEIGHT);
    PinToMiddle(_walkoutClub, { 290, CARD_CENTRE.Y - 250, 500, 500 }, SHORT_HEIGHT);
    PinToMiddle(_tapText, { 90, 1400, 900, 90 }, SHORT_HEIGHT);
    // Back to front: the stage, the sparks behind the card, the card and its walkout's large
    // copies, the pack, its burst, the hint and the banner.
    for (Node* layer : std::initializer_list<Node*> { &_stage.Backdrop(), &_stage.Back(), &_skipArea, _particles[0],
                                                      _particles[1], _particles[2], &_playerController, &_walkoutNationGroup,
                                                      &_walkoutPositionGroup, &_walkoutClubGroup, &_packController,
                                                      &_stage.Front(), &_tapText, &_gotCoinsNotification })
        layer->BringToFront();
    _tapText.SetTint(UiLook::GOLD);
    _gotCoinsText.SetTint(UiLook::SURFACE);
    TopMenuController& topMenu = ui.TopMenu();
    LeftButton = &topMenu.Left();
    MiddleButton = &topMenu.Middle();
}

void PackOpeningView::Show(StorePack& pack)
{
    _storePack = &pack;
    View::Show();
}

void PackOpeningView::WhenShown()
{
    LeftButton->GetButton().SetTakesTouches(true);
    // Once the pack is open the cards are saved: the way on is through the card.
    BindTopMenu(LeftButton->GetButton(), [this] {
        if (!_opening.Opened())
            _ui.ShowPreviousView();
    });
    if (!_storePack) {
        Log::Error("ERROR: " + Name() + " is shown without a pack");
        return;
    }
    _opening.Show(*_storePack);
    MiddleButton->ShowTitle(_storePack->Name, "Tap the pack to open it");
    Bindings() += _playerController.Clicked.Subscribe([this] {
        // Asked now: the pack has been used up by the tap.
        _ui.ShowView<PackPlayersView>(_opening.PlayersInPack(), _opening.RememberOpeningView());
    });
    Bindings() += _packController.GetButton().Clicked.Subscribe([this] { PackClick(); });
    // Read at every opening: the setting may have changed since the last.
    _skipArea.SetActive(_quickReveal.On());
    Bindings() += _skipArea.Clicked.Subscribe([this] {
        if (_opening.Opened())
            JumpToWalkoutEnd();
    });

    _packController.SetActive(true);
    _packController.SetTakesTouches(true);
    _packController.SetPack(*_storePack);
    _packController.AdjustPackBeforeOpening();
    _tapText.SetActive(true);
    _tapText.SetOpacity(1.0f);
    _ui.Tweens().Opacity(_tapText, 0.35f, TAP_HINT_SECONDS).SetLoops(-1, Tween::LoopType::Yoyo).SetEase(Ease::InOutSine);
    PrepareBestPlayer();
    ColourParticles();
    const Player* best = _playerController.CurrentPlayer();
    _stage.Idle(RevealLight::For(_playerController.CurrentQuality(), best ? best->Rating : 0));
}

void PackOpeningView::WhenHidden()
{
    StopEffects();
}

void PackOpeningView::PrepareBestPlayer()
{
    _playerController.ResetForAnimation();
    if (Player* best = _opening.BestPlayer()) {
        _playerController.SetPlayer(*best, false);
        // Nothing is saved yet: a card the player never had has no copy.
        _playerController.SetNewPlayerSavedCount(0);
        _playerController.PrepareWalkout({ _walkoutNation, _walkoutClub, _walkoutPosition, _walkoutNationGroup, _walkoutClubGroup,
                                           _walkoutPositionGroup, _particles });
    }
    // The card waits behind the closed pack until the pack bursts open.
    _playerController.SetVisible(false);
}

void PackOpeningView::ColourParticles()
{
    const auto gradient = ParticleGradient::Parse(_opening.ParticleVersion());
    if (!gradient)
        return;
    std::vector<ParticleEmitter::GradientStep> steps;
    for (const ParticleGradient::Key& key : gradient->Keys())
        steps.push_back({ key.Position, key.Colour });
    for (ParticleEmitter* particles : _particles)
        particles->Configure().StartColors = steps;
}

void PackOpeningView::PackClick()
{
    if (_opening.Opened() || !_opening.Pack())
        return;
    _sound.PlayPackSound();
    LeftButton->SetActive(false);
    _packController.SetTakesTouches(false);
    _ui.Tweens().Kill(_tapText);
    _tapText.SetActive(false);
    MiddleButton->Text2().SetText("Tap the card to see the whole pack");
    _packController.AnimatePackClick(PACK_OPEN_SECONDS);
    const int rating = _playerController.CurrentPlayer() ? _playerController.CurrentPlayer()->Rating : 0;
    // The card comes out when the pack bursts, a moment into its opening.
    _stage.Play(_packController, [this] { _playerController.SetVisible(true); });
    // The walkout plays on the card and on the view's large copies and effects.
    _playerController.AnimatePlayer(WalkoutElements());
    const bool opened = _opening.PackClick();
    // Saved first: the skipped card can be tapped at once.
    if (_quickReveal.SkipsWalkout(rating))
        QuickReveal::JumpToEnd(_playerController, WalkoutElements(), _ui.Tweens());
    if (opened && _opening.Pack()->Id == SpecialIds::FREE_PACK)
        ShowCoinsBanner();
}

PlayerController::WalkoutElements PackOpeningView::WalkoutElements()
{
    return { _walkoutNation,    _walkoutClub,          _walkoutPosition, _walkoutNationGroup,
             _walkoutClubGroup, _walkoutPositionGroup, _particles };
}

void PackOpeningView::JumpToWalkoutEnd()
{
    if (_playerController.WalkoutFinished())
        return;
    _stage.Settle();
    QuickReveal::JumpToEnd(_playerController, WalkoutElements(), _ui.Tweens());
}

void PackOpeningView::ShowCoinsBanner()
{
    _gotCoinsText.SetText(PackOpening::CoinsBannerText());
    Tweener& tweens = _ui.Tweens();
    tweens.Kill(_gotCoinsNotification);
    _gotCoinsNotification.SetScale(Vec2 { 1.0f, 0.0f });
    NodeRef<Box> banner(_gotCoinsNotification);
    tweens.Scale(_gotCoinsNotification, Vec2 { 1.0f, 1.0f }, BANNER_SECONDS).OnComplete([banner, &tweens] {
        if (Box* shown = banner.Get())
            tweens.Scale(*shown, Vec2 { 1.0f, 0.0f }, BANNER_SECONDS).Delay(BANNER_PAUSE_SECONDS);
    });
}

void PackOpeningView::StopEffects()
{
    Tweener& tweens = _ui.Tweens();
    for (ParticleEmitter* particles : _particles) {
        particles->Stop();
        particles->Clear();
        particles->SetVisible(false);
    }
    // The walkout's own tweens run on the large copies: it puts them away.
    _playerController.StopWalkout();
    _stage.Stop();
    tweens.Kill(_tapText);
    tweens.Kill(_gotCoinsNotification);
    _gotCoinsNotification.SetScale(Vec2 { 1.0f, 0.0f });
}

}
