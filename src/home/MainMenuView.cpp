/*
 * Builds the main menu in code and refreshes it each time it is shown. The helpers create the
 * child nodes while the constructor initialises its references, and Layout then fits the two
 * showcase cards to the height the screen leaves them. WhenShown takes over the shared top menu,
 * subscribes the tiles and works out tags, dots, progress and showcase anew from the database, the
 * game and the UI manager. The _modes table ties each tile to a screen name, and whether that
 * screen is registered decides if the tile counts as built.
 */
#include "home/MainMenuView.h"

#include "club/BuyPlayersView.h"
#include "club/CollectionsCategoryView.h"
#include "club/NewPlayersView.h"
#include "club/SellPlayersView.h"
#include "data/DatabaseManager.h"
#include "draft/DraftMatchesView.h"
#include "draft/DraftView.h"
#include "economy/GameManager.h"
#include "progress/AchievementRows.h"
#include "progress/AchievementsView.h"
#include "progress/DailyGifts.h"
#include "progress/DailyRewardView.h"
#include "ui/PlayerControllerContext.h"
#include "ui/FillBar.h"
#include "ui/PlayerController.h"
#include "ui/ScreenParts.h"
#include "ui/TopMenuController.h"
#include "ui/TopMenuObjectMiddle.h"
#include "ui/TopMenuObjectRight.h"
#include "ui/UIManager.h"
#include "ui/UiLook.h"
#include "ui/WarningPanel.h"
#include "home/ChangeClubNamePanel.h"
#include "home/SettingsPanel.h"
#include "matches/MatchSelectionView.h"
#include "minigames/MinigamesView.h"
#include "online/NetworkingManager.h"
#include "online/PlayerPickerOnlineView.h"
#include "packs/PackStoreView.h"
#include "sbc/SbcCategoryView.h"
#include "squads/SquadsView.h"

#include <algorithm>

namespace korvel {

namespace {
// Four tiles and three gaps make 4 * 240 + 3 * 20 = 1020, the width the pack store, the collection
// bar and the showcase also use. Changing a tile's width or gap means changing those literal 1020s
// too.
constexpr float MARGIN = 30.0f;
constexpr float TILE_WIDTH = 240.0f;
constexpr float TILE_HEIGHT = 160.0f;
constexpr float TILE_GAP = 20.0f;
constexpr float TILES_TOP = 1230.0f;
// The places are on the shortest screen: on a taller one the showcase grows and what lies
// under it keeps to the bottom.
const float SHORT_HEIGHT = ShortViewHeight(true);
// On the shortest screen the showcase is 890 - 290 = 600 high. Less 80 for the title and 16 below,
// that leaves 504, exactly a card's height at scale 1.
constexpr float SHOWCASE_TOP = 290.0f;
constexpr float SHOWCASE_BOTTOM = 890.0f;
// The cards sit under the showcase's title, and grow with it up to this much.
constexpr float CARD_TOP = 80.0f;
constexpr float CARD_BOTTOM = 16.0f;
constexpr Vec2 CARD_SIZE { 360.0f, 504.0f };
constexpr float CARD_GAP = 60.0f;
// Bounded by the showcase's width: two cards of 360 * 1.22 = 439.2 and the gap of 60 take 938.4 of
// its 1020. A larger limit needs this sum checked again.
constexpr float MAX_CARD_SCALE = 1.22f;
constexpr float CIRCLE_SIZE = 460.0f;

View::Setup MenuSetup()
{
    return View::Setup { View::FadeInAnimation(), true };
}

// A mode's tile in the grid below the pack store: an icon over its name.
Button& AddModeTile(Node& view, std::string name, std::string label, std::string icon, int column, int row)
{
    // Column 3, row 2 gives x = 30 + 3 * 260 = 810 and y = 1230 + 2 * 180 = 1590, so the last tile
    // ends at 1050 across and 1750 down, measured on the shortest screen.
    const Rect rect { MARGIN + column * (TILE_WIDTH + TILE_GAP), TILES_TOP + row * (TILE_HEIGHT + TILE_GAP), TILE_WIDTH,
                      TILE_HEIGHT };
    // Created with an empty rectangle, because PinToBottom places it on the next line.
    auto& tile = AddBoxButton(view, std::move(name), {}, UiLook::RAISED_BOX);
    PinToBottom(tile, rect, SHORT_HEIGHT);
    AddPicture(tile, "icon", std::move(icon), { 80, 18, 80, 80 }).SetTint(UiLook::GOLD);
    AddHeading(tile, "Text", std::move(label), { 10, 100, 220, 52 }, 46.0f);
    // The tag of a mode that is not there yet.
    auto& soon = AddBox(tile, "soon", { 130, -14, 120, 44 }, BoxLook { UiLook::BRAND_RED, UiLook::TEXT, 3.0f, 22.0f });
    // The names "soon" and "dot" are looked up later by ShowComingSoonModes and ShowReadyDots, so
    // they must change together with those methods.
    AddHeading(soon, "Text", "SOON", { 0, 0, 120, 44 }, 36.0f);
    // The tag lies over the tile's corner and must let taps through, since the tile itself answers
    // with the "coming soon" warning.
    soon.SetBlocksTouches(false);
    soon.SetActive(false);
    // Something waits there to be collected.
    auto& dot = AddBox(tile, "dot", { 192, -12, 60, 60 }, BoxLook { UiLook::BRAND_RED, UiLook::TEXT, 4.0f, 30.0f });
    AddHeading(dot, "Text", "!", { 0, 4, 60, 56 }, 48.0f);
    dot.SetBlocksTouches(false);
    // Hidden until ShowReadyDots decides. Each tile gets a dot, though only the daily gift's and
    // the achievements' are ever switched on here.
    dot.SetActive(false);
    return tile;
}

Button& AddPackStore(Node& view)
{
    auto& button = AddBoxButton(view, "_packStoreButton", {}, UiLook::GOLD_BOX);
    PinToBottom(button, { MARGIN, 1040, 1020, 170 }, SHORT_HEIGHT);
    AddPicture(button, "icon", "UI/pack", { 50, 25, 120, 120 }).SetTint(UiLook::SURFACE);
    AddHeading(button, "Text", "PACK STORE", { 200, 18, 700, 96 }, 100.0f, TextAlign::Left).SetTint(UiLook::SURFACE);
    AddText(button, "Text2", "Open packs and find your next star", { 202, 106, 760, 46 }, 36.0f).SetTint(UiLook::SURFACE);
    return button;
}

FillBar& AddCollectionGauge(Node& view)
{
    auto& box = AddBox(view, "collection", {}, UiLook::SURFACE_BOX);
    PinToBottom(box, { MARGIN, 910, 1020, 110 }, SHORT_HEIGHT);
    AddPicture(box, "icon", "UI/collection", { 30, 20, 70, 70 }).SetTint(UiLook::GOLD);
    AddHeading(box, "label", "COLLECTION", { 120, 10, 280, 90 }, 60.0f, TextAlign::Left);
    // The gauge is a child of the view and not of the box, so its place is given in view
    // coordinates: 945 + 20 and 910 + 55 both put the middle at 965. Moving the box means moving
    // the gauge and the percentage text as well.
    auto& gauge = view.Add<FillBar>("_collectionsImage", BoxLook { UiLook::BACKGROUND, UiLook::OUTLINE, 3.0f, 20.0f },
                                    BoxLook { UiLook::GOLD, Color::Clear(), 0.0f, 20.0f });
    PinToBottom(gauge, { MARGIN + 420, 945, 440, 40 }, SHORT_HEIGHT);
    return gauge;
}

PlayerController& AddShowcaseCard(Node& view, const char* name, PlayerControllerContext& cards, float x)
{
    auto& card = view.Add<PlayerController>(name, cards, PlayerController::CardLayout::Full);
    // A first place at scale 1; Layout overwrites it with one that follows the showcase's height.
    card.SetRect({ x, SHOWCASE_TOP + CARD_TOP, CARD_SIZE.X, CARD_SIZE.Y });
    return card;
}

Box& AddBackdrop(Node& view)
{
    auto& backdrop = view.Add<Box>("backdrop", BoxLook { UiLook::BACKGROUND });
    backdrop.Stretch();
    // The backdrop and the showcase are created after the other children, so they are moved to the
    // front of the child order to lie behind the buttons and cards.
    backdrop.SetSiblingIndex(0);
    auto& showcase = AddBox(view, "showcase", {}, UiLook::SURFACE_BOX);
    // The last argument is the space kept free below, so a taller screen lengthens the showcase
    // while its top stays at 290.
    StretchDown(showcase, MARGIN, SHOWCASE_TOP, 1020, SHORT_HEIGHT - SHOWCASE_BOTTOM);
    showcase.SetSiblingIndex(1);
    auto& circle = showcase.Add<Box>("centreCircle", BoxLook { Color::Clear(), UiLook::OUTLINE.WithAlpha(0.6f), 6.0f, 230.0f });
    circle.SetSize({ CIRCLE_SIZE, CIRCLE_SIZE });
    circle.SetPosition({ 0.0f, 30.0f });
    auto& line = showcase.Add<Box>("halfwayLine", BoxLook { UiLook::OUTLINE.WithAlpha(0.6f) });
    // Anchored from the left edge to the right one, which lets the line span the showcase with a
    // width of 0 of its own. It has the circle's offset of 30, so it runs through the circle's
    // centre.
    line.SetAnchors({ 0.0f, 0.5f }, { 1.0f, 0.5f });
    line.SetPosition({ 0.0f, 30.0f });
    line.SetSize({ 0.0f, 6.0f });
    AddHeading(showcase, "title", "NEW THIS SEASON", { 40, 14, 600, 66 }, 60.0f, TextAlign::Left).SetTint(UiLook::GOLD);
    return showcase;
}
}

// C++ initialises the members in the order the header declares them, whatever the order of this
// list. That order is also the order in which the child nodes are created, and _showcase has to
// stay last because AddBackdrop moves its nodes beneath the ones already there.
MainMenuView::MainMenuView(std::string name, UIManager& ui, GameManager& game, DatabaseManager& database,
                           PlayerControllerContext& cards, AchievementsManager* achievements)
    : View(std::move(name), ui, MenuSetup()),
      _game(game),
      _database(database),
      _cards(cards),
      _achievements(achievements),
      _packStoreButton(AddPackStore(*this)),
      _collectionsCategoryButton(AddModeTile(*this, "_collectionsCategoryButton", "COLLECTION", "UI/collection", 0, 0)),
      _squadsButton(AddModeTile(*this, "_squadsButton", "SQUADS", "UI/squad", 1, 0)),
      _achievementsButton(AddModeTile(*this, "_achievementsButton", "ACHIEVEMENTS", "UI/trophy", 1, 2)),
      _newPlayersButton(AddModeTile(*this, "_newPlayersButton", NewPlayersView::TITLE, "UI/star", 3, 1)),
      _dailyRewardsButton(AddModeTile(*this, "_dailyRewardsButton", "DAILY GIFT", "UI/gift", 0, 2)),
      _draftOfflineButton(AddModeTile(*this, "_draftOfflineButton", "DRAFT", "UI/draft", 3, 0)),
      _sbcButton(AddModeTile(*this, "_sbcButton", "CHALLENGES", "UI/puzzle", 2, 0)),
      _buyPlayersButton(AddModeTile(*this, "_buyPlayersButton", "TRANSFERS", "UI/buy", 1, 1)),
      _sellPlayersButton(AddModeTile(*this, "_sellPlayersButton", "QUICK SELL", "UI/sell", 2, 1)),
      _matchSelectionButton(AddModeTile(*this, "_matchSelectionButton", "MATCHES", "UI/match", 0, 1)),
      _minigamesButton(AddModeTile(*this, "_minigamesButton", "MINIGAMES", "UI/minigames", 2, 2)),
      _playerPickerButton(AddModeTile(*this, "_playerPickerButton", "ONLINE", "UI/online", 3, 2)),
      _collectionsImage(AddCollectionGauge(*this)),
      _collectionsText(AddHeading(*this, "_collectionsText", "0%", {}, 64.0f, TextAlign::Right)),
      _bestPlayer(AddShowcaseCard(*this, "_bestPlayer", cards, 150.0f)),
      _bestPlayer2(AddShowcaseCard(*this, "_bestPlayer2", cards, 570.0f)),
      _showcase(AddBackdrop(*this))
{
    PinToBottom(_collectionsText, { MARGIN + 880, 920, 120, 90 }, SHORT_HEIGHT);
    // A name here must equal the one its screen is registered under, or ShowComingSoonModes dims a
    // mode that works. The names written as plain strings do not follow a renamed screen by
    // themselves.
    _modes = { { &_packStoreButton, PackStoreView::NAME },
               { &_collectionsCategoryButton, CollectionsCategoryView::NAME },
               { &_squadsButton, "SquadsView" },
               { &_achievementsButton, AchievementsView::NAME },
               { &_newPlayersButton, NewPlayersView::NAME },
               { &_dailyRewardsButton, DailyRewardView::NAME },
               { &_draftOfflineButton, "DraftView" },
               { &_sbcButton, "SbcCategoryView" },
               { &_buyPlayersButton, "BuyPlayersView" },
               { &_sellPlayersButton, "SellPlayersView" },
               { &_matchSelectionButton, "MatchSelectionView" },
               { &_minigamesButton, MinigamesView::NAME },
               { &_playerPickerButton, PlayerPickerOnlineView::NAME } };
    _collectionsText.SetTint(UiLook::GOLD);
    TopMenuController& topMenu = ui.TopMenu();
    // The top menu belongs to the UI manager; these pointers only borrow its buttons, and
    // WhenShown and WhenHidden rely on them being set.
    MiddleButton = &topMenu.Middle();
    RightButton = &topMenu.Right();
}

void MainMenuView::Layout(const Rect& rect)
{
    View::Layout(rect);
    // The showcase's cards fill its height, side by side about its middle, up to a size that
    // keeps them inside it.
    const Rect showcase = _showcase.RectIn({ 0.0f, 0.0f, rect.Width, rect.Height });
    // With a showcase 700 high the room is 604 and the scale 604 / 504, about 1.198. At 800 the
    // room is 704 and the scale stops at 1.22; the card is then about 615 high and the spare 89 is
    // split above and below it.
    const float room = showcase.Height - CARD_TOP - CARD_BOTTOM;
    const float scale = std::clamp(room / CARD_SIZE.Y, 0.5f, MAX_CARD_SCALE);
    const Vec2 card = CARD_SIZE * scale;
    const float top = showcase.Y + CARD_TOP + (room - card.Y) * 0.5f;
    const float middle = showcase.X + showcase.Width * 0.5f;
    // At scale 1 the middle is 30 + 510 = 540, so the cards start at 540 - 30 - 360 = 150 and 540
    // + 30 = 570, the same places the constructor gives them.
    _bestPlayer.SetRect({ middle - CARD_GAP * 0.5f - card.X, top, card.X, card.Y });
    _bestPlayer2.SetRect({ middle + CARD_GAP * 0.5f, top, card.X, card.Y });
    if (Node* circle = _showcase.FindChild("centreCircle"))
        circle->SetSize({ CIRCLE_SIZE * scale, CIRCLE_SIZE * scale });
}

void MainMenuView::WhenShown()
{
    _game.UpdateCoins();
    _game.UpdateClubName();

    MiddleButton->ShowTitle("MAIN MENU", "Tap to rename your club");
    MiddleButton->GetButton().SetTakesTouches(true);
    BindTopMenu(MiddleButton->GetButton(), [this] { _ui.ShowPanel<ChangeClubNamePanel>(); });
    RightButton->SetIcon("UI/settings");
    BindTopMenu(RightButton->GetButton(), [this] { _ui.ShowPanel<SettingsPanel>(); });

    // Has to come before ShowComingSoonModes, whose tap handler checks what the mode's own handler
    // has already put on the screen.
    BindModeButtons();
    ShowComingSoonModes();
    ShowReadyDots();
    UpdateCollectionProgress();
    FillShowcase();
}

void MainMenuView::WhenHidden()
{
    // The title button is shared with the other screens, so renaming by tapping it is switched off
    // when the menu goes.
    MiddleButton->GetButton().SetTakesTouches(false);
}

void MainMenuView::BindModeButtons()
{
    Bindings() += _packStoreButton.Clicked.Subscribe([this] { _ui.ShowView<PackStoreView>(true); });
    Bindings() += _collectionsCategoryButton.Clicked.Subscribe([this] { _ui.ShowView<CollectionsCategoryView>(true); });
    Bindings() += _squadsButton.Clicked.Subscribe([this] { _ui.ShowView<SquadsView>(true); });
    // A saved draft goes on with its matches; otherwise a new draft starts.
    Bindings() += _draftOfflineButton.Clicked.Subscribe([this] {
        // Looked up at the tap and not when binding, so a draft saved or finished in the meantime
        // is taken into account.
        if (_database.SavedDraft().empty())
            _ui.ShowView<DraftView>(true);
        else
            _ui.ShowView<DraftMatchesView>(true);
    });
    Bindings() += _sbcButton.Clicked.Subscribe([this] { _ui.ShowView<SbcCategoryView>(true); });
    Bindings() += _newPlayersButton.Clicked.Subscribe([this] { _ui.ShowView<NewPlayersView>(true); });
    Bindings() += _achievementsButton.Clicked.Subscribe([this] { _ui.ShowView<AchievementsView>(true); });
    Bindings() += _minigamesButton.Clicked.Subscribe([this] { _ui.ShowView<MinigamesView>(true); });
    // The matchmaking says itself why the game cannot open yet.
    Bindings() += _playerPickerButton.Clicked.Subscribe([this] {
        NetworkingManager* networking = NetworkingManager::Instance();
        // The order matters: the lobby is joined only when networking exists and there is a screen
        // to show for it, and the view opens only if joining succeeded.
        if (networking && _ui.HasScreen(PlayerPickerOnlineView::NAME) && networking->JoinPlayerPickerLobby())
            _ui.ShowView<PlayerPickerOnlineView>(true);
    });
    BindOnlineMode(_dailyRewardsButton, [this] { _ui.ShowView<DailyRewardView>(true); });
    BindOnlineMode(_buyPlayersButton, [this] { _ui.ShowView<BuyPlayersView>(true); });
    BindOnlineMode(_matchSelectionButton, [this] { _ui.ShowView<MatchSelectionView>(true); });
    Bindings() += _sellPlayersButton.Clicked.Subscribe([this] {
        const auto& cards = _database.AllPlayers();
        // Quick selling needs a spare copy, so at least one card must be owned twice or more; a
        // club of single cards gets the warning instead.
        if (std::none_of(cards.begin(), cards.end(), [](const Player& card) { return card.SavedCount > 1; }))
            Warn(NO_DUPLICATES);
        else
            _ui.ShowView<SellPlayersView>(true);
    });
}

void MainMenuView::ShowComingSoonModes()
{
    for (const Mode& mode : _modes) {
        const bool built = _ui.HasScreen(mode.FirstScreen);
        // The tile dims, its tag stays bright.
        for (std::size_t i = 0; i < mode.Tile->ChildCount(); ++i) {
            // Opacity is set on the tile's children one by one, since dimming the tile as a whole
            // would take the tag with it. Full opacity is written back too, which clears the
            // dimming once the screen is registered.
            Node& part = mode.Tile->ChildAt(i);
            const bool tag = part.Name() == "soon";
            part.SetOpacity(built || tag ? 1.0f : COMING_SOON_OPACITY);
            if (tag)
                part.SetActive(!built);
        }
        if (built)
            continue;
        // After the mode's own handlers: a refusal they showed (no internet) is answer enough.
        Bindings() += mode.Tile->Clicked.Subscribe([this] {
            // If the mode's own handler opened a view or a panel, such as the no-internet warning,
            // the tap is already answered and a second warning would cover it.
            if (_ui.CurrentView() == this && !_ui.CurrentPanel())
                Warn(COMING_SOON);
        });
    }
}

void MainMenuView::BindOnlineMode(Button& button, std::function<void()> open)
{
    Bindings() += button.Clicked.Subscribe([this, open = std::move(open)] {
        // Checked at each tap, so a mode opens as soon as the values have arrived, without the
        // menu being shown again.
        if (!_game.InternetUpdateDone())
            Warn(NO_INTERNET);
        else if (open)
            open();
    });
}

void MainMenuView::Warn(const char* message)
{
    // Without a registered warning panel the message is dropped and the tap does nothing.
    if (WarningPanel* warning = _ui.GetPanel<WarningPanel>())
        _ui.ShowPanel(*warning, std::string(message));
}

void MainMenuView::ShowReadyDots()
{
    // Asks for the screen first, so a gift that cannot be opened never gets a dot.
    const bool giftWaits = _ui.HasScreen(DailyRewardView::NAME) && _game.InternetUpdateDone()
        && DailyGifts::IsDailyRewardAvailable(_cards.Settings);
    bool achievementWaits = false;
    if (_achievements && _ui.HasScreen(AchievementsView::NAME)) {
        // The rows are built afresh for this one check. They are worked out when the menu is
        // shown, so a dot does not change while it stays open.
        const AchievementRows rows(_database, _game, *_achievements);
        const auto& all = rows.All();
        achievementWaits = std::any_of(all.begin(), all.end(), [&](const Achievement& achievement) {
            return rows.RowOf(achievement).What == AchievementRow::State::Ready;
        });
    }
    _dailyRewardsButton.FindChild("dot")->SetActive(giftWaits);
    _achievementsButton.FindChild("dot")->SetActive(achievementWaits);
}

void MainMenuView::UpdateCollectionProgress()
{
    const auto& cards = _database.AllPlayers();
    // Counts different cards and not copies: a card saved three times adds one.
    const auto owned = std::count_if(cards.begin(), cards.end(), [](const Player& card) { return card.SavedCount > 0; });
    const auto total = static_cast<long long>(cards.size());
    // Whole per cent, rounded down, in integers: 29 of 100 must not read 28.
    _collectionsText.SetText(std::to_string(total == 0 ? 0 : owned * 100 / total) + "%");
    // The gauge takes the exact share while the text rounds down, so 1 card of 300 reads 0% with a
    // sliver filled. An empty database gives 0 in both and avoids dividing by zero.
    _collectionsImage.SetFillAmount(total == 0 ? 0.0f
                                               : static_cast<float>(static_cast<double>(owned) / static_cast<double>(total)));
}

void MainMenuView::FillShowcase()
{
    // Chosen once per run: the best new cards, ties in load order.
    std::vector<Player*> newest = _database.NewPlayers();
    // Sorts a local list of pointers, leaving the database's own order alone. Ratings 80, 85, 85
    // put the two 85s in the slots, the earlier loaded one first.
    std::stable_sort(newest.begin(), newest.end(), [](const Player* a, const Player* b) { return a->Rating > b->Rating; });
    PlayerController* slots[] = { &_bestPlayer, &_bestPlayer2 };
    for (std::size_t i = 0; i < 2; ++i) {
        // A slot that already has a card keeps it, so coming back to the menu does not change the
        // showcase; an empty slot is tried again at each showing.
        if (i < newest.size() && !slots[i]->CurrentPlayer())
            slots[i]->SetPlayer(*newest[i], false);
        // A showcase with fewer new cards than slots leaves the slot empty.
        slots[i]->SetActive(slots[i]->CurrentPlayer() != nullptr);
    }
}

}
