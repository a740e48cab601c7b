#pragma once
#include "PackWorld.h"
#include "engine/App.h"
#include "engine/RichText.h"
#include "packs/PackBuyPanel.h"
#include "packs/PackOpeningView.h"
#include "packs/PackPlayersView.h"
#include "packs/PackScreens.h"
#include "packs/PackStoreView.h"
#include "packs/StorePackButton.h"
#include "support/NodeAt.h"
#include "ui/SoundManager.h"
#include "ui/TopMenuController.h"
#include "ui/UIManager.h"
#include "ui/WarningPanel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace korvel {

// The pack screens over the packs' test content, in a game world of its own (virtual clock,
// offscreen frame): the store is the first view, with the warning panel and the advertising
// stand-in. Online, the day's values come from a content server (hour 15) before the screens
// start.
class PackScreenWorld {
public:
    enum class Network { Offline, Online };

    explicit PackScreenWorld(Network network = Network::Offline, HouseAdvertising::Options ads = {})
        : _server(network == Network::Online ? PackWorld::Server(7, 15) : nullptr),
          Data({ GameWorldOptions::Screens::Own, ads }, _server.get()),
          Engine(Data.World().Engine()),
          Ads(Data.World().Ads()),
          UI(*Data.World().UI())
    {
        Set(*Data.Settings, SettingsKeys::FIRST_START_GAME, true);
        UI.AddPanel<WarningPanel>();
        RegisterPackScreens(UI,
                            { *Data.Database, *Data.Game, *Data.Achievements, *Data.Settings, Data.World().Sound(), Ads,
                              Data.World().Cards(), [this](Player& player) { FullCards.push_back(&player); },
                              [this] { ++MenusShown; } });
        UI.SetStartingView(Store());
        UI.Start();
        Engine.StepFrame();
    }

    PackStoreView& Store() const { return *UI.GetView<PackStoreView>(); }
    PackOpeningView& Opening() const { return *UI.GetView<PackOpeningView>(); }
    PackPlayersView& Results() const { return *UI.GetView<PackPlayersView>(); }
    PackBuyPanel& BuyPanel() const { return *UI.GetPanel<PackBuyPanel>(); }

    void Wait(double seconds) { Engine.Advance(seconds); }

    // Taps where a finger would; fails the test when nothing of the node can be touched.
    void Tap(const Node& node)
    {
        Engine.Root().UpdateLayout();
        ASSERT_TRUE(Engine.GetInput().Tap(node)) << node.PathFrom() << " cannot be tapped";
    }
    void Tap(const std::string& path) { Tap(At(path)); }

    // A node by its script path ("PackStoreView/_myPacksScroll/[0]").
    Node& At(const std::string& path) const { return NodeAt(UI, path); }
    std::string TextAt(const std::string& path) const { return *At(path).RawText(); }
    bool Shown(const std::string& path) const { return At(path).ActiveInHierarchy() && At(path).VisibleInHierarchy(); }

    // The store's entry of a pack in one of its lists.
    std::string Entry(const char* list, const std::string& packId) const
    {
        return std::string("PackStoreView/") + list + "/entry" + packId;
    }
    // The ids of a list's entries, in order.
    std::vector<std::string> EntryIds(const char* list) const
    {
        std::vector<std::string> ids;
        Node& scroll = At(std::string("PackStoreView/") + list);
        for (std::size_t i = 0; i < scroll.ChildCount(); ++i)
            if (auto* entry = dynamic_cast<StorePackButton*>(&scroll.ChildAt(i)); entry && !entry->Destroyed())
                ids.push_back(entry->Pack()->Id);
        return ids;
    }

    std::string View() const { return UI.CurrentViewName(); }
    std::vector<std::string> Panels() const { return UI.OpenPanelNames(); }
    std::string Warning() const { return TextAt("WarningPanel/_messageText"); }
    void CloseWarning()
    {
        Tap("WarningPanel/_closeButton");
        Wait(0.3);
    }

    // From the store: opens an owned pack, taps it, lets the walkout run, taps the card and
    // lets every card enter.
    void OpenOwnedPack(const std::string& packId)
    {
        Tap(Entry("_myPacksScroll", packId) + "/_button");
        Wait(0.3);
        OpenShownPack();
    }
    void OpenShownPack()
    {
        ASSERT_EQ(View(), "PackOpeningView");
        Tap("PackOpeningView/_packController");
        Wait(WALKOUT_SECONDS);
        Tap("PackOpeningView/_playerController");
        Wait(0.3);
        ASSERT_EQ(View(), "PackPlayersView");
        Wait(EntranceSeconds());
    }
    // Every card of the results has entered by then, and the next button answers.
    double EntranceSeconds() const { return 0.3 * static_cast<double>(Results().Results().SelectedPlayers().size()) + 0.3 + 0.3; }
    void Next()
    {
        Tap("PackPlayersView/_nextCanvasGroup/_nextButton");
        Wait(0.3);
    }

    // The longest walkout (rating 85 and more) has ended by then.
    static constexpr double WALKOUT_SECONDS = 5.5;

    // The big walkout's cheer, as often as it was played.
    int Cheers() const
    {
        const auto& played = Engine.Sound().PlayedEffects();
        return static_cast<int>(std::count(played.begin(), played.end(), SoundManager::CHEER));
    }

private:
    std::unique_ptr<ContentServerProcess> _server;

public:
    PackWorld Data;
    App& Engine;
    HouseAdvertising& Ads;
    UIManager& UI;
    // What the results asked of the club's panels: the full cards, and the drop-down menu.
    std::vector<Player*> FullCards;
    int MenusShown = 0;
};

}
