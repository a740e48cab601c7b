/*
 * Builds the reward pop-up once and refills it for each announcement. Each Show overload turns its
 * argument into content, Open stores that content and tells the grant about the new show, and
 * WhenShown then fills the texts and reward widgets and hands the reward list to the grant.
 * WhenHidden stops the turning star and blanks the widgets. The content has to be stored before
 * Panel::Show is called, because WhenShown reads it from the member.
 */
#include "progress/RewardPanel.h"

#include "data/DatabaseManager.h"
#include "engine/Tweener.h"
#include "progress/RewardObjectController.h"
#include "ui/ScreenParts.h"
#include "ui/UIManager.h"
#include "ui/UiLook.h"

#include <algorithm>

namespace korvel {

namespace {
constexpr Vec2 SIZE { 960.0f, 1180.0f };
constexpr Vec2 REWARD_SIZE { 270.0f, 400.0f };
constexpr float REWARD_GAP = 30.0f;
constexpr float REWARDS_TOP = 460.0f;
constexpr double BURST_TURN_SECONDS = 12.0;

// Runs from the initialiser of _titleText, the first widget member to be declared, so the pop-up
// box and the ribbon become children before the description, the star and the button.
RichText& Build(Node& panel)
{
    MakePopUp(panel, SIZE);
    auto& ribbon = AddBox(panel, "ribbon", { 180, 30, SIZE.X - 360.0f, 120 }, UiLook::GOLD_BOX);
    ribbon.SetBlocksTouches(false);
    auto& title = AddPanelTitle(panel, "");
    title.SetRect({ 200, 36, SIZE.X - 400.0f, 110 });
    title.SetTint(UiLook::SURFACE);
    return title;
}

// A slowly turning star of light behind the rewards.
Image& AddBurst(Node& panel)
{
    auto& burst = AddPicture(panel, "burst", "UI/star", {});
    burst.SetAnchor({ 0.5f, 0.0f });
    burst.SetPivot({ 0.5f, 0.5f });
    burst.SetSize({ 820.0f, 820.0f });
    // The pivot is the star's own centre, so it sits at 460 + 400 * 0.5 = 660, the middle of the
    // reward row's height.
    burst.SetPosition({ 0.0f, REWARDS_TOP + REWARD_SIZE.Y * 0.5f });
    burst.SetTint(UiLook::GOLD.WithAlpha(0.14f));
    return burst;
}
}

RewardPanel::RewardPanel(std::string name, UIManager& ui, GameManager& game, DatabaseManager& database,
                         PlayerControllerContext& cards, RewardPanelContent::DraftRewards draftRewards)
    : Panel(std::move(name), ui, Setup { PopUpAnimation() }),
      _database(database),
      _draftRewards(std::move(draftRewards)),
      _grant(database, game),
      _titleText(Build(*this)),
      _descriptionText(AddText(*this, "_descriptionText", "", { 60, 180, SIZE.X - 120.0f, 250 }, 50.0f, TextAlign::Centre)),
      _burst(AddBurst(*this)),
      _collectButton(AddLabelButton(*this, "_collectButton", "COLLECT", { 230, SIZE.Y - 210.0f, SIZE.X - 460.0f, 150 },
                                    UiLook::GOLD_BOX, UiLook::SURFACE))
{
    _descriptionText.SetBold(true);
    for (std::size_t i = 0; i < REWARD_WIDGETS; ++i) {
        auto& widget = Add<RewardObjectController>("reward" + std::to_string(i), cards);
        widget.SetSize(REWARD_SIZE);
        widget.SetActive(false);
        _rewards[i] = &widget;
    }
    // The reward widgets were added after the button, so it has to be raised above them again.
    _collectButton.BringToFront();
}

void RewardPanel::Show(const Achievement& achievement, Grant grant)
{
    Open(RewardPanelContent::For(achievement), grant);
}

void RewardPanel::Show(const Sbc& sbc, Grant grant)
{
    Open(RewardPanelContent::For(sbc), grant);
}

void RewardPanel::Show(const std::string& text, Grant grant)
{
    // Calling an empty std::function throws, so the wrapper answers with an empty string instead,
    // which RewardList turns into no rewards.
    Open(RewardPanelContent::For(text, _database.MatchPreSavedSquadsRewards(),
                                 [this](int wins) { return _draftRewards ? _draftRewards(wins) : std::string(); }),
         grant);
}

void RewardPanel::Open(std::optional<RewardPanelContent> content, Grant grant)
{
    // Without content both _content and the grant keep their state, and the panel still opens with
    // what it held before.
    if (content) {
        _content = std::move(*content);
        // New rewards make a new show, even over a panel still closing: they are given once.
        _grant.NewShow(grant);
    }
    Panel::Show();
}

void RewardPanel::WhenShown()
{
    // The rewards were given as the panel opened: the background and the back key may close it
    // as COLLECT does.
    for (Button* close : { &_collectButton, FindAs<Button>("_backgroundButton") })
        Bindings() += close->Clicked.Subscribe([this] { _ui.HidePanel(*this); });
    _titleText.SetText(_content.Title);
    _descriptionText.SetText(_content.Description);
    const std::size_t shown = std::min(_content.Rewards.size(), REWARD_WIDGETS);
    // Two rewards take 2 * 270 + 30 = 570, so the row starts at (960 - 570) / 2 = 195 and the
    // second widget at 495. The test for zero keeps the unsigned shown - 1 from wrapping round.
    const float rowWidth = static_cast<float>(shown) * REWARD_SIZE.X + static_cast<float>(shown > 0 ? shown - 1 : 0) * REWARD_GAP;
    for (std::size_t i = 0; i < REWARD_WIDGETS; ++i) {
        RewardObjectController& widget = *_rewards[i];
        widget.SetActive(i < shown);
        if (i >= shown)
            continue;
        widget.SetRect({ (SIZE.X - rowWidth) * 0.5f + static_cast<float>(i) * (REWARD_SIZE.X + REWARD_GAP), REWARDS_TOP,
                         REWARD_SIZE.X, REWARD_SIZE.Y });
        widget.SetReward(_content.Rewards[i]);
    }
    _grant.Shown(_content.Rewards);
    // A turn left from an earlier show is ended first, and the angle reset, so that one tween
    // alone drives the star from zero.
    _ui.Tweens().Kill(_burst);
    _burst.SetRotation(0.0f);
    _ui.Tweens().Rotation(_burst, 360.0f, BURST_TURN_SECONDS).SetEase(Ease::Linear).SetLoops(-1);
}

void RewardPanel::WhenHidden()
{
    _ui.Tweens().Kill(_burst);
    for (RewardObjectController* widget : _rewards) {
        widget->RewardHidden();
        widget->SetActive(false);
    }
}

}
