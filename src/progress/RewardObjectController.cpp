/*
 * Shows one reward as a coin picture, a pack or a card with a count beneath. The three pictures
 * are created once, on top of each other in the same area, and switched on and off. SetReward
 * hides them all, parses the string and then switches on the one that matches, so the same widget
 * can be given one reward after another.
 */
#include "progress/RewardObjectController.h"

#include "data/DatabaseManager.h"
#include "progress/RewardItem.h"
#include "ui/PackController.h"
#include "ui/PlayerController.h"
#include "ui/PlayerControllerContext.h"
#include "ui/ScreenParts.h"
#include "ui/UiLook.h"

namespace korvel {

namespace {
// The pictures share the widget above its count, which takes the bottom fifth.
constexpr float COUNT_SHARE = 0.2f;

// A zero size between these anchors means the part fills the widget's upper four fifths exactly:
// 192 of a height of 240, with 48 left for the count.
template <typename T>
T& Above(T& part)
{
    part.SetAnchors({ 0.0f, 0.0f }, { 1.0f, 1.0f - COUNT_SHARE });
    part.SetPivot({ 0.5f, 0.5f });
    part.SetPosition({});
    part.SetSize({});
    return part;
}

Image& AddAbove(Node& widget, const char* name, const char* key)
{
    auto& image = Above(widget.Add<Image>(name, key));
    image.SetPreserveAspect(true);
    image.SetBlocksTouches(false);
    return image;
}

RichText& AddCount(Node& widget)
{
    auto& count = AddText(widget, "count", "", {}, 54.0f, TextAlign::Centre);
    count.SetBold(true);
    count.SetWrap(false);
    // The count stays on one line, so a long amount gets smaller letters, from 54 down to 28, and
    // does not wrap.
    count.SetShrinkToFit(true, 28.0f);
    count.SetAnchors({ 0.0f, 1.0f - COUNT_SHARE }, { 1.0f, 1.0f });
    count.SetPivot({ 0.5f, 0.5f });
    count.SetPosition({});
    count.SetSize({});
    count.SetTint(UiLook::GOLD);
    return count;
}
}

RewardObjectController::RewardObjectController(std::string name, PlayerControllerContext& cards)
    : Node(std::move(name)),
      _cards(cards),
      _coinImage(AddAbove(*this, "coin", "UI/coin")),
      _pack(Above(Add<PackController>("pack", cards.Tweens, PackController::NameLabel::None))),
      _card(Above(Add<PlayerController>("card", cards, PlayerController::CardLayout::Small))),
      _countText(AddCount(*this))
{
    // A reward is shown, not tapped.
    _card.SetTakesTouches(false);
    _pack.SetTakesTouches(false);
    // Has to come after the children are built, as it touches all four; the widget then stays
    // blank until SetReward.
    RewardHidden();
}

void RewardObjectController::SetReward(const std::string& reward)
{
    RewardHidden();
    const RewardItem item = RewardItem::Parse(reward);
    _countText.SetText(item.CountText);
    switch (item.What) {
    case RewardItem::Kind::Coins:
        _coinImage.SetActive(true);
        break;
    case RewardItem::Kind::Pack:
        // An id with no store pack shows no picture, though the count set above stays visible.
        if (const StorePack* pack = _cards.Database.SelectStorePack(item.PackId)) {
            _pack.SetPack(*pack);
            _pack.SetActive(true);
        }
        break;
    case RewardItem::Kind::Card:
        _card.SetActive(true);
        _card.SetPlayer(item.CardKey, false);
        break;
    case RewardItem::Kind::None:
        break;
    }
}

// SetReward only switches things on, so a new kind of picture must be switched off here too, or it
// would stay under the next reward.
void RewardObjectController::RewardHidden()
{
    _coinImage.SetActive(false);
    _pack.SetActive(false);
    _card.PlayerHidden();
    _card.SetActive(false);
    _countText.SetText("");
}

}
