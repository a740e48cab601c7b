#pragma once
#include "core/Event.h"

namespace korvel {

// The phone platform's advertising service: a banner at the bottom of the screen, and
// full-screen interstitial and rewarded advertisements.
class Advertising {
public:
    virtual ~Advertising() = default;

    // Shows the banner at the bottom in its adaptive full-width size; it reports BannerLoaded
    // once it has something to show.
    virtual void ShowBanner() = 0;
    virtual void HideBanner() = 0;

    virtual bool IsInterstitialReady() const = 0;
    // Shows an interstitial when one is ready; nothing otherwise.
    virtual void ShowInterstitial() = 0;

    // Asks for a rewarded advertisement; IsRewardedReady tells when one can be shown.
    virtual void LoadRewarded() = 0;
    virtual bool IsRewardedReady() const = 0;
    // Shows the rewarded advertisement when one is ready; RewardedCompleted follows only
    // when it was watched to the end.
    virtual void ShowRewarded() = 0;

    // The banner has loaded, with its height in screen pixels.
    Event<float> BannerLoaded;
    // A rewarded advertisement was watched to the end.
    GameEvent RewardedCompleted;
    // A full-screen advertisement was closed (watched or not).
    GameEvent FullScreenClosed;
};

}
