#include "packs/PackStoreView.h"

#include "engine/Box.h"
#include "engine/Canvas.h"
#include "engine/ScrollArea.h"
#include "packs/PackBuyPanel.h"
#include "packs/PackList.h"
#include "packs/PackOpeningView.h"
#include "packs/StorePackButton.h"
#include "services/Advertising.h"
#include "ui/ScreenParts.h"
#include "ui/ScrollHint.h"
#include "ui/TopMenuController.h"
#include "ui/TopMenuObjectLeft.h"
#include "ui/TopMenuObjectMiddle.h"
#include "ui/UIManager.h"
#include "ui/UiLook.h"
#include "ui/WarningPanel.h"

namespace korvel {

namespace {
constexpr float MARGIN = PackList::MARGIN;
constexpr float SECTIONS_TOP = TopMenuController::HEIGHT + 12.0f;
constexpr float HEADER_HEIGHT = 62.0f;
constexpr float ENTRY_GAP = 18.0f;
// The line under the promo list keeps to the bottom; the three sections share the height
// between it and the top menu (470 each on the shortest screen, taller on a taller one).
constexpr float FOOTER_HEIGHT = 58.0f;
constexpr int SECTIONS = 3;
constexpr float LIST_BOTTOM_GAP = 10.0f;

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

// The offset of section `index`'s top from its anchor, a share index/SECTIONS of the view's
// height down.
float SectionOffset(int index)
{
    const float share = static_cast<float>(index) / SECTIONS;
    return SECTIONS_TOP * (1.0f - share) - FOOTER_HEIGHT * share;
}

// A part of a section `top` below the section's top, of a fixed height.
void PlaceInSection(Node& part, int index, const Rect& rect)
{
    const float share = static_cast<float>(index) / SECTIONS;
    part.SetAnchor({ 0.0f, share });
    part.SetPivot({ 0.0f, 0.0f });
    part.SetPosition({ rect.X, SectionOffset(index) + rect.Y });
    part.SetSize(rect.Size());
}

// A part of a section from `top` below its top down to `bottomGap` above the next one.
void StretchInSection(Node& part, int index, float x, float width, float top, float bottomGap)
{
    const float share = static_cast<float>(index) / SECTIONS, next = static_cast<float>(index + 1) / SECTIONS;
    part.SetAnchors({ 0.0f, share }, { 0.0f, next });
    part.SetPivot({ 0.0f, 0.0f });
    part.SetPosition({ x, SectionOffset(index) + top });
    part.SetSize({ width, SectionOffset(index + 1) - SectionOffset(index) - top - bottomGap });
}

// A section: its heading with an icon, a band behind its list, the list, and the fades over
// the list's ends where more entries lie beyond the screen's edge.
PackList& AddSection(Node& view, const char* listName, const char* title, const char* icon, int index)
{
    PlaceInSection(AddPicture(view, std::string(listName) + "Icon", icon, {}), index, { MARGIN, 6, 50, 50 });
    auto& heading = AddHeading(view, std::string(listName) + "Title", title, {}, 60.0f, TextAlign::Left);
    PlaceInSection(heading, index, { MARGIN + 66, 0, 700, HEADER_HEIGHT });
    heading.SetTint(UiLook::GOLD);
    auto& band = AddBox(view, std::string(listName) + "Band", {}, BoxLook { UiLook::BACKDROP });
    StretchInSection(band, index, 0, Canvas::DESIGN_WIDTH, HEADER_HEIGHT - 6, LIST_BOTTOM_GAP - 6);
    band.SetBlocksTouches(false);
    auto& list = view.Add<PackList>(listName);
    StretchInSection(list, index, 0, Canvas::DESIGN_WIDTH, HEADER_HEIGHT, LIST_BOTTOM_GAP);
    list.SetClipsChildren(true);
    auto& hint = view.Add<ScrollHint>(std::string(listName) + "Hint", list, UiLook::BACKDROP);
    StretchInSection(hint, index, 0, Canvas::DESIGN_WIDTH, HEADER_HEIGHT, LIST_BOTTOM_GAP);
    return list;
}

RichText& AddNewPlayersText(Node& view)
{
    auto& text = AddText(view, "_newPlayersText", "", {}, 38.0f, TextAlign::Centre);
    PinToBottom(text, { MARGIN, ShortViewHeight(true) - FOOTER_HEIGHT + 4, Canvas::DESIGN_WIDTH - 2 * MARGIN, 50 },
                ShortViewHeight(true));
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
        // As tall as the list, which grows with the screen.
        button.SetAnchors({ 0.0f, 0.0f }, { 0.0f, 1.0f });
        button.SetPivot({ 0.0f, 0.0f });
        button.SetPosition({ x, 0.0f });
        button.SetSize({ StorePackButton::WIDTH, 0.0f });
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
