#pragma once
#include "engine/NodeRef.h"
#include "core/Subscription.h"
#include "services/Advertising.h"

namespace korvel {

class Box;
class Button;
class Canvas;
class FrameLoop;
class Node;
class RichText;

// The advertising service of this desktop build: the game's own promotions in the places a
// phone shows advertisements. The banner is a strip of fixed height at the bottom of the
// screen; interstitial and rewarded advertisements cover the screen with a countdown. An
// interstitial can be closed once its countdown ends; a rewarded one at any time, and it
// reports RewardedCompleted only when closed after its countdown ran out.
class HouseAdvertising final : public Advertising {
public:
    static constexpr float BANNER_HEIGHT = 150.0f; // design units
    static constexpr double BANNER_LOAD_SECONDS = 0.5;
    static constexpr double COUNTDOWN_SECONDS = 5.0;

    struct Options {
        // Tests switch these off to see how the game copes without advertisements.
        bool BannerReady = true;
        bool InterstitialReady = true;
        bool RewardedReady = true;
    };

    HouseAdvertising(Canvas& canvas, FrameLoop& loop, Options options);
    ~HouseAdvertising() override;

    void ShowBanner() override;
    void HideBanner() override;
    bool IsInterstitialReady() const override;
    void ShowInterstitial() override;
    void LoadRewarded() override;
    bool IsRewardedReady() const override;
    void ShowRewarded() override;

    bool BannerShown() const;
    // Whether a full-screen advertisement is up.
    bool FullScreenShown() const;

private:
    enum class FullScreen { None, Interstitial, Rewarded };

    void Step(double seconds);
    void OpenFullScreen(FullScreen kind);
    void CloseFullScreen();
    void UpdateCountdown();

    Canvas& _canvas;
    Options _options;
    SubscriptionSet _subscriptions;
    Subscription _closeClicked;
    NodeRef<Box> _banner;
    NodeRef<Node> _overlay;
    NodeRef<RichText> _countdownText;
    NodeRef<Button> _closeButton;
    bool _bannerWanted = false;
    bool _bannerLoaded = false;
    double _bannerLoadLeft = BANNER_LOAD_SECONDS;
    bool _rewardedLoaded = false;
    FullScreen _fullScreen = FullScreen::None;
    double _countdownLeft = 0.0;
};

}
