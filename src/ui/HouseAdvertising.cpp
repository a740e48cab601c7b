/*
 * Draws the game's own advertisements as nodes on the canvas: one banner, built up front and kept
 * hidden, and a full-screen overlay built anew for each showing. The frame loop calls Step in its
 * Tasks phase, which runs both clocks, the banner's loading time and the overlay's countdown.
 * _fullScreen says which overlay is up; the readiness checks read it, so a second overlay cannot
 * open over the first, and closing clears it before the events fire. A rewarded advertisement has
 * to be loaded with LoadRewarded before each showing.
 */
#include "ui/HouseAdvertising.h"

#include "engine/Box.h"
#include "engine/Button.h"
#include "engine/Canvas.h"
#include "engine/FrameLoop.h"
#include "engine/Image.h"
#include "core/Log.h"
#include "engine/RichText.h"

#include <cmath>

namespace korvel {

namespace {
constexpr Color SHADE { 0.02f, 0.03f, 0.06f, 0.92f };
constexpr Color STRIP { 0.09f, 0.13f, 0.22f, 1.0f };
constexpr Color GOLD { 0.93f, 0.74f, 0.30f, 1.0f };

RichText& AddLine(Node& parent, const char* name, const std::string& text, float size, Vec2 position, Vec2 box)
{
    auto& line = parent.Add<RichText>(name, text);
    line.SetFontSize(size);
    line.SetAlign(TextAlign::Centre);
    line.SetVerticalAlign(TextVerticalAlign::Middle);
    line.SetAnchor({ 0.5f, 0.5f });
    line.SetPosition(position);
    line.SetSize(box);
    return line;
}
}

HouseAdvertising::HouseAdvertising(Canvas& canvas, FrameLoop& loop, Options options) : _canvas(canvas), _options(options)
{
    auto& banner = canvas.Add<Box>("AdBanner", BoxLook { STRIP, GOLD, 4.0f, 0.0f });
    banner.SetAnchors({ 0.0f, 1.0f }, { 1.0f, 1.0f });
    banner.SetPivot({ 0.5f, 1.0f });
    banner.SetSize({ 0.0f, BANNER_HEIGHT });
    auto& logo = banner.Add<Image>("logo", "UI/logo");
    logo.SetPreserveAspect(true);
    logo.SetAnchor({ 0.0f, 0.5f });
    logo.SetPivot({ 0.0f, 0.5f });
    logo.SetPosition({ 24.0f, 0.0f });
    logo.SetSize({ 320.0f, 125.0f });
    auto& slogan = banner.Add<RichText>("text", "Open a pack every day - <color=#EDBD4D><b>new players this season!</b></color>");
    slogan.SetFontSize(40.0f);
    slogan.SetVerticalAlign(TextVerticalAlign::Middle);
    slogan.SetAnchors({ 0.0f, 0.0f }, { 1.0f, 1.0f });
    slogan.SetPivot({ 0.0f, 0.5f });
    slogan.SetPosition({ 360.0f, 0.0f });
    // The size is added to the span of the anchors: the text starts at 360 and is 380 narrower
    // than the banner. On a banner 1080 wide it runs from 360 to 1060, clear of the logo, which
    // ends at 344.
    slogan.SetSize({ -380.0f, 0.0f });
    banner.SetActive(false);
    _banner = banner;
    _subscriptions += loop.On(FramePhase::Tasks, [this](double seconds) { Step(seconds); });
}

// Both trees hang on the canvas, not on this object, so they are taken down here; a reference
// gives null when its node is gone already.
HouseAdvertising::~HouseAdvertising()
{
    if (Box* banner = _banner.Get())
        banner->Destroy();
    if (Node* overlay = _overlay.Get())
        overlay->Destroy();
}

// Before the banner has loaded this only records the wish, and Step shows the banner when its time
// is up; afterwards it appears at once.
void HouseAdvertising::ShowBanner()
{
    _bannerWanted = true;
    if (_bannerLoaded)
        _banner->SetActive(true);
}

// Hiding during the load stops the clock without resetting it: hidden after 0.2 s, the banner
// needs 0.3 s more once it is wanted again.
void HouseAdvertising::HideBanner()
{
    _bannerWanted = false;
    if (Box* banner = _banner.Get())
        banner->SetActive(false);
}

bool HouseAdvertising::BannerShown() const
{
    const Box* banner = _banner.Get();
    return banner && banner->ActiveSelf();
}

bool HouseAdvertising::IsInterstitialReady() const
{
    return _options.InterstitialReady && _fullScreen == FullScreen::None;
}

void HouseAdvertising::ShowInterstitial()
{
    if (IsInterstitialReady())
        OpenFullScreen(FullScreen::Interstitial);
}

// Called while an advertisement is up, this prepares the next one, which becomes ready when the
// screen is free again.
void HouseAdvertising::LoadRewarded()
{
    _rewardedLoaded = _options.RewardedReady;
}

bool HouseAdvertising::IsRewardedReady() const
{
    return _rewardedLoaded && _fullScreen == FullScreen::None;
}

void HouseAdvertising::ShowRewarded()
{
    if (!IsRewardedReady())
        return;
    // One load pays for one showing, even when the player closes it early.
    _rewardedLoaded = false;
    OpenFullScreen(FullScreen::Rewarded);
}

bool HouseAdvertising::FullScreenShown() const
{
    return _fullScreen != FullScreen::None;
}

void HouseAdvertising::Step(double seconds)
{
    if (_bannerWanted && !_bannerLoaded && _options.BannerReady) {
        _bannerLoadLeft -= seconds;
        if (_bannerLoadLeft <= 0.0) {
            _bannerLoaded = true;
            _banner->SetActive(true);
            _banner->BringToFront();
            // Fires once, as _bannerLoaded is never cleared, with the height in pixels: 150 design
            // units at a pixel scale of 0.5 give 75.
            BannerLoaded.Fire(BANNER_HEIGHT * _canvas.PixelScale());
        }
    }
    if (_fullScreen != FullScreen::None && _countdownLeft > 0.0) {
        // Frames of 1/60 s never add up to exactly 5 s: what the countdown shows as 0 is 0.
        _countdownLeft = _countdownLeft - seconds < 1e-9 ? 0.0 : _countdownLeft - seconds;
        UpdateCountdown();
    }
}

void HouseAdvertising::OpenFullScreen(FullScreen kind)
{
    _fullScreen = kind;
    _countdownLeft = COUNTDOWN_SECONDS;
    const bool rewarded = kind == FullScreen::Rewarded;
    Log::Line(rewarded ? "Advertising: rewarded advertisement shown" : "Advertising: interstitial shown");

    auto& overlay = _canvas.Add<Box>(rewarded ? "AdRewarded" : "AdInterstitial", BoxLook { SHADE });
    overlay.Stretch();
    auto& card = overlay.Add<Box>("card", BoxLook { STRIP, GOLD, 6.0f, 48.0f });
    card.SetAnchor({ 0.5f, 0.5f });
    card.SetSize({ 900.0f, 1100.0f });
    auto& logo = card.Add<Image>("logo", "UI/logo");
    logo.SetPreserveAspect(true);
    logo.SetAnchor({ 0.5f, 0.0f });
    logo.SetPivot({ 0.5f, 0.0f });
    logo.SetPosition({ 0.0f, 80.0f });
    logo.SetSize({ 760.0f, 300.0f });
    AddLine(card, "headline", "<b>Build the club of your dreams</b>", 60.0f, { 0.0f, 0.0f }, { 820.0f, 160.0f }).SetWrap(true);
    AddLine(card, "text", "Packs, challenges, drafts and daily matches.\nNew players this season.", 40.0f, { 0.0f, 200.0f },
            { 820.0f, 140.0f });
    AddLine(card, "label", "<color=#8C9BB5>ADVERTISEMENT</color>", 32.0f, { 0.0f, 480.0f }, { 820.0f, 60.0f });
    _countdownText = AddLine(overlay, "countdown", "", 40.0f, { 220.0f, -860.0f }, { 560.0f, 80.0f });

    auto& close = overlay.Add<Button>("_closeButton");
    close.SetAnchor({ 1.0f, 0.0f });
    close.SetPivot({ 1.0f, 0.0f });
    close.SetPosition({ -40.0f, 40.0f });
    close.SetSize({ 110.0f, 110.0f });
    auto& disc = close.Add<Box>("disc", BoxLook { STRIP, GOLD, 4.0f, 55.0f });
    disc.Stretch();
    auto& cross = close.Add<Image>("icon", "UI/close");
    cross.Stretch(24.0f);
    _closeClicked = close.Clicked.Subscribe([this] { CloseFullScreen(); });
    _closeButton = close;
    _overlay = overlay;
    // Comes after the references are set, so the text reads 5 and an interstitial's close button
    // is hidden before the next Step.
    UpdateCountdown();
}

void HouseAdvertising::UpdateCountdown()
{
    const bool rewarded = _fullScreen == FullScreen::Rewarded;
    // Rounds up, so 4.2 s reads 5 and 0.3 s still reads 1. The tiny subtraction keeps a remainder
    // such as 4.0000000001, left over from adding up frames, from reading 5.
    const int left = static_cast<int>(std::ceil(_countdownLeft - 1e-9));
    if (RichText* text = _countdownText.Get())
        text->SetText(left > 0 ? std::string(rewarded ? "Reward in " : "Close in ") + std::to_string(left)
                               : std::string(rewarded ? "Reward earned" : ""));
    // An interstitial cannot be skipped; a rewarded one can, for no reward.
    if (Button* close = _closeButton.Get())
        close->SetActive(rewarded || left == 0);
}

void HouseAdvertising::CloseFullScreen()
{
    // Has to be worked out before _fullScreen is cleared. A rewarded advertisement closed with 0.1
    // s left earns nothing.
    const bool watched = _fullScreen == FullScreen::Rewarded && _countdownLeft <= 0.0;
    _fullScreen = FullScreen::None;
    if (Node* overlay = _overlay.Get())
        overlay->Destroy();
    _overlay.Reset();
    Log::Line(watched ? "Advertising: rewarded advertisement watched" : "Advertising: full-screen advertisement closed");
    if (watched)
        RewardedCompleted.Fire();
    // Fires for both kinds, and after RewardedCompleted, so the reward is reported before the
    // closing.
    FullScreenClosed.Fire();
}

}
