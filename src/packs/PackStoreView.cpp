#include "packs/PackStoreView.h"

#include "engine/Box.h"
#include "engine/Canvas.h"
#include "engine/ScrollArea.h"
#include "packs/PackBuyPanel.h"
#include "packs/PackOpeningView.h"
#include "packs/StorePackButton.h"
#include "services/Advertising.h"
#include "ui/ScreenParts.h"
#include "ui/TopMenuController.h"
#include "ui/TopMenuObjectLeft.h"
#include "ui/TopMenuObjectMiddle.h"
#include "ui/UIManager.h"
#include "ui/UiLook.h"
#include "ui/WarningPanel.h"

namespace korvel {

namespace {
constexpr float MARGIN = 30.0f;
constexpr float SECTIONS_TOP = TopMenuController::HEIGHT + 12.0f;
constexpr float SECTION_HEIGHT = 470.0f;
constexpr float HEADER_HEIGHT = 62.0f;
constexpr float ENTRY_GAP = 18.0f;

View::Setup StoreSetup()
{
    return View::Setup { View::FadeInAnimation(), true };
}

void AddBackdrop(Node& view)
{
    auto& backdrop = view.Add<Box>("backdrop", BoxLook { UiLook::BACKGROUND });
    backdrop.Stretch();
    backdrop.SetSiblingIndex(0);
}

// A section: its heading with an icon, a band behind its list, and the list.
ScrollArea& AddSection(Node& view, const char* listName, const char* title, const char* icon, int index)
{
    const float top = SECTIONS_TOP + SECTION_HEIGHT * static_cast<float>(index);
    AddPicture(view, std::string(listName) + "Icon", icon, { MARGIN, top + 6, 50, 50 }).SetTint(UiLook::GOLD);
    AddHeading(view, std::string(listName) + "Title", title, { MARGIN + 66, top, 700, HEADER_HEIGHT }, 60.0f, TextAlign::Left)
        .SetTint(UiLook::GOLD);
    AddBox(view, std::string(listName) + "Band",
           { 0, top + HEADER_HEIGHT - 6, Canvas::DESIGN_WIDTH, StorePackButton::HEIGHT + 12 }, BoxLook { UiLook::BACKDROP })
        .SetBlocksTouches(false);
    auto& list = view.Add<ScrollArea>(listName, ScrollArea::Axis::Horizontal);
    list.SetRect({ 0, top + HEADER_HEIGHT, Canvas::DESIGN_WIDTH, StorePackButton::HEIGHT });
    list.SetClipsChildren(true);
    return list;
}

RichText& AddNewPlayersText(Node& view)
{
    const float top = SECTIONS_TOP + SECTION_HEIGHT * 3.0f - 4.0f;
    auto& text = AddText(view, "_newPlayersText", "", { MARGIN, top, Canvas::DESIGN_WIDTH - 2 * MARGIN, 50 }, 38.0f,
                         TextAlign::Centre);
    text.SetTint(UiLook::TEXT_MUTED);
    return text;
}
}

PackStoreView::PackStoreView(std::string name, UIManager& ui, DatabaseManager& database, GameManager& game,
                             SettingsStore& settings, Advertising& ads)
    : View(std::move(name), ui, StoreSetup()),
      _store(database, game, settings),
      _ads(ads),
      _myPacksScroll(AddSection(*this, "_myPacksScroll", "MY PACKS", "UI/pack", 0)),
      _storePacksScroll(AddSection(*this, "_storePacksScroll", "PACK STORE", "UI/coins", 1)),
      _promoPacksScroll(AddSection(*this, "_promoPacksScroll", "PROMO PACKS", "UI/star", 2)),
      _newPlayersText(AddNewPlayersText(*this))
{
    AddBackdrop(*this);
    TopMenuController& topMenu = ui.TopMenu();
    LeftButton = &topMenu.Left();
    MiddleButton = &topMenu.Middle();
}

void PackStoreView::Initialize()
{
    View::Initialize();
    _packBuyPanel = _ui.GetPanel<PackBuyPanel>();
}

void PackStoreView::WhenShown()
{
    LeftButton->GetButton().SetTakesTouches(true);
    BindTopMenu(LeftButton->GetButton(), [this] { _ui.ShowPreviousView(); });
    MiddleButton->ShowTitle("PACK STORE", "Buy packs, then tap one of yours to open it");
    // The advertisement pack opens once its advertisement was watched to the end while the
    // store is on screen; one closed early opens nothing.
    Bindings() += _ads.RewardedCompleted.Subscribe([this] {
        if (_ui.CurrentView() == this && _store.ClickedPack())
            _ui.ShowView<PackOpeningView>(*_store.ClickedPack(), true);
    });
    if (_packBuyPanel)
        Bindings() += _packBuyPanel->PackBought.Subscribe([this] { UpdatePacks(); });
    UpdatePacks();
}

void PackStoreView::WhenHidden()
{
    DestroyEntries();
}

void PackStoreView::UpdatePacks()
{
    DestroyEntries();
    _store.UpdatePacks();
    Fill(_myPacksScroll, _store.SavedStorePacks());
    Fill(_storePacksScroll, _store.StorePacks());
    Fill(_promoPacksScroll, _store.PromoPacks());
    _newPlayersText.SetText(_store.NewPlayersText());
}

void PackStoreView::DestroyEntries()
{
    _entryBindings.Clear();
    for (ScrollArea* list : { &_myPacksScroll, &_storePacksScroll, &_promoPacksScroll }) {
        // From the last: outside a dispatch an entry leaves the list at once.
        for (std::size_t i = list->ChildCount(); i-- > 0;) {
            Node& entry = list->ChildAt(i);
            entry.SetActive(false);
            entry.Destroy();
        }
        list->ScrollToTop();
    }
}

void PackStoreView::Fill(ScrollArea& list, const std::vector<StorePackEntry>& entries)
{
    float x = MARGIN;
    for (const StorePackEntry& entry : entries) {
        auto& button = list.Add<StorePackButton>("entry" + entry.Pack->Id, _ui.Tweens());
        button.SetRect({ x, 0, StorePackButton::WIDTH, StorePackButton::HEIGHT });
        button.SetStorePack(entry);
        x += StorePackButton::WIDTH + ENTRY_GAP;
        StorePack* pack = entry.Pack;
        if (entry.MyPack)
            _entryBindings += button.GetButton().Clicked.Subscribe([this, pack] { Carry(_store.OnSavedStorePackClick(*pack)); });
        else
            _entryBindings += button.GetButton().Clicked.Subscribe([this, pack] { Carry(_store.OnStorePackClick(*pack)); });
    }
}

void PackStoreView::Carry(const PackStoreAction& action)
{
    using Kind = PackStoreAction::Kind;
    switch (action.What) {
    case Kind::Warn:
        Warn(action.Warning);
        return;
    case Kind::OpenBuyPanel:
        if (_packBuyPanel)
            _ui.ShowPanel(*_packBuyPanel, *action.Pack);
        return;
    case Kind::ShowRewardedAd:
        _ads.LoadRewarded();
        if (_ads.IsRewardedReady())
            _ads.ShowRewarded();
        else
            Warn(PackStore::AD_NOT_READY);
        return;
    case Kind::OpenPack:
        _ui.ShowView<PackOpeningView>(*action.Pack, true);
        return;
    }
}

void PackStoreView::Warn(const std::string& message)
{
    if (WarningPanel* warning = _ui.GetPanel<WarningPanel>())
        _ui.ShowPanel(*warning, message);
}

}
