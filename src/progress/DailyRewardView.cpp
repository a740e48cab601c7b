#include "progress/DailyRewardView.h"

#include "data/DatabaseManager.h"
#include "progress/DayObjectController.h"
#include "ui/ScreenParts.h"
#include "ui/TopMenuController.h"
#include "ui/TopMenuObjectLeft.h"
#include "ui/TopMenuObjectMiddle.h"
#include "ui/UIManager.h"
#include "ui/UiLook.h"

namespace korvel {

namespace {
constexpr float MARGIN = 30.0f;
constexpr float DAYS_TOP = 430.0f;
constexpr Vec2 DAY_SIZE { 320.0f, 350.0f };
constexpr float DAY_GAP = 30.0f;
constexpr float COLLECT_HEIGHT = 140.0f;

// Days one to six in two rows of three; the seventh, the run's big gift, across the width.
Rect DayRect(int index)
{
    if (index == DailyGifts::DAYS - 1)
        return { MARGIN, DAYS_TOP + 2 * (DAY_SIZE.Y + DAY_GAP), 1080.0f - 2 * MARGIN, DAY_SIZE.Y };
    const int column = index % 3, row = index / 3;
    return { MARGIN + column * (DAY_SIZE.X + DAY_GAP), DAYS_TOP + row * (DAY_SIZE.Y + DAY_GAP), DAY_SIZE.X, DAY_SIZE.Y };
}

RichText& AddStatus(Node& view)
{
    AddPicture(view, "icon", "UI/gift", { MARGIN + 10.0f, 310, 100, 100 }).SetTint(UiLook::GOLD);
    auto& status = AddHeading(view, "_statusText", "", { MARGIN + 140.0f, 310, 860, 100 }, 68.0f, TextAlign::Left);
    return status;
}
}

DailyRewardView::DailyRewardView(std::string name, UIManager& ui, SettingsStore& settings, DatabaseManager& database,
                                 GameManager& game, PlayerControllerContext& cards)
    : View(std::move(name), ui, Setup { FadeInAnimation(), true }),
      _settings(settings),
      _database(database),
      _game(game),
      _collectButton(
          AddLabelButton(*this, "_collectButton", "COLLECT", { 240, 0, 600, COLLECT_HEIGHT }, UiLook::GOLD_BOX, UiLook::SURFACE)),
      _statusText(AddStatus(*this))
{
    for (int i = 0; i < DailyGifts::DAYS; ++i) {
        auto& day = Add<DayObjectController>("day" + std::to_string(i + 1), cards, ui.Tweens());
        // Placed by its centre, so that the collect punch swells it in place.
        const Rect rect = DayRect(i);
        day.SetRect(rect);
        day.SetPivot({ 0.5f, 0.5f });
        day.SetPosition(rect.Min() + rect.Size() * 0.5f);
        _days[static_cast<std::size_t>(i)] = &day;
    }
    // The button keeps to the bottom of the view, above the banner.
    _collectButton.SetAnchor({ 0.5f, 1.0f });
    _collectButton.SetPivot({ 0.5f, 1.0f });
    _collectButton.SetPosition({ 0.0f, -40.0f });
    TopMenuController& topMenu = ui.TopMenu();
    LeftButton = &topMenu.Left();
    MiddleButton = &topMenu.Middle();
}

DailyRewardView::~DailyRewardView() = default;

void DailyRewardView::Initialize()
{
    View::Initialize();
    // The interface starts once the day's values are in: the run is read against today.
    _gifts = std::make_unique<DailyGifts>(_settings, _database, _game);
    DrawCollectButton();
}

void DailyRewardView::WhenShown()
{
    // Joins the settings store to the save now, off the tap that first saves (its key was
    // derived at start, so this is an open of a few milliseconds).
    _database.AttachSettingsStore();
    MiddleButton->ShowTitle(TITLE,
                            "Day " + std::to_string(_gifts->CurrentGiftIndex() + 1) + " of " + std::to_string(DailyGifts::DAYS));
    BindTopMenu(LeftButton->GetButton(), [this] { _ui.ShowPreviousView(); });
    for (int i = 0; i < DailyGifts::DAYS; ++i)
        _days[static_cast<std::size_t>(i)]->SetDay(_gifts->DayOf(i));
    DrawCollectButton();
    Bindings() += _collectButton.Clicked.Subscribe([this] { Collect(); });
}

void DailyRewardView::DrawCollectButton()
{
    const bool open = _gifts && _gifts->CanCollect();
    _collectButton.SetTakesTouches(open);
    _collectButton.SetOpacity(open ? 1.0f : DISABLED_OPACITY);
    _statusText.SetText(open ? "YOUR GIFT FOR TODAY IS READY" : "COME BACK TOMORROW FOR THE NEXT GIFT");
}

void DailyRewardView::Collect()
{
    const int today = _gifts->CurrentGiftIndex();
    if (!_gifts->Collect())
        return;
    DrawCollectButton();
    _days[static_cast<std::size_t>(today)]->CollectedReward();
}

}
