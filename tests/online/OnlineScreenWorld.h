#pragma once
#include "PickGameTable.h"

#include "draft/DraftRewards.h"
#include "online/OnlineScreens.h"
#include "online/PlayerPickerOnlineView.h"
#include "progress/ProgressScreens.h"
#include "progress/RewardPanel.h"
#include "support/HomeView.h"
#include "support/ScreenWorld.h"

namespace korvel {

// The pick game's content: 30 cards of different ratings, and the packs of its prize.
inline const std::filesystem::path& OnlinePackage()
{
    static const TempFolder folder;
    static const std::filesystem::path package = [] {
        TestContent content;
        content.Quality("gold", 3);
        for (int i = 0; i < 30; ++i) {
            TestContent::CardRow card;
            card.Id = std::to_string(200 + i);
            card.ClassId = "gold";
            card.Rating = 60 + i;
            card.Position = i % 6 == 0 ? "GK" : "ST";
            content.Card(card);
        }
        for (const char* pack : { "2", "3", "6" })
            content.Pack({ .Id = pack });
        return BuildScreenPackage(content, folder.Path());
    }();
    return package;
}

// The pick game's screen on this world's interface, its phone on a rooms hub in the test, and
// an opponent phone of plain logic on the same hub and the same frame loop.
class OnlineScreenWorld : public ScreenWorld {
public:
    OnlineScreenWorld() : ScreenWorld(OnlinePackage())
    {
        HomeView& home = UI.AddView<HomeView>();
        UI.AddPanel<RewardPanel>(Game, *Data.Database, Cards,
                                 [this](int wins) { return DraftRewards::GetDraftRewards(wins, Cards.Unseeded); });
        RegisterOnlineScreens(UI, { Networking, *Data.Database, Cards });
        Start(home);
        // Only phones of the same content meet.
        Set(Opponent.Online.Settings, SettingsKeys::LAST_DB_UPDATE, Get(*Data.Settings, SettingsKeys::LAST_DB_UPDATE));
        _polling = Engine.Loop().On(FramePhase::Services, [this](double) {
            Rooms.Poll();
            Opponent.Online.Rooms.Poll();
        });
    }

    // The online button as the main menu taps it: connected first, then into the lobby.
    void OpenGame()
    {
        ASSERT_FALSE(Networking.JoinPlayerPickerLobby());
        Wait(0.1);
        ASSERT_TRUE(Networking.JoinPlayerPickerLobby());
        UI.ShowView<PlayerPickerOnlineView>(true);
        Wait(0.5);
    }
    PlayerPickerOnlineView& Screen() const { return *UI.GetView<PlayerPickerOnlineView>(); }
    float OpacityOf(const std::string& path) const { return At(path).Opacity(); }
    template <typename Done>
    bool WaitUntil(Done done, double seconds = 30.0)
    {
        for (double waited = 0.0; waited < seconds; waited += 1.0 / 60.0) {
            if (done())
                return true;
            Engine.StepFrame();
        }
        return done();
    }

    RoomsHub Hub;
    RoomsHub::Phone& Rooms = Hub.AddPhone();
    SignedInServices Services { "ana" };
    NetworkingManager Networking {
        { .Rooms = Rooms,
          .Settings = *Data.Settings,
          .Services = &Services,
          .AppVersion = 41,
          .InternetUpdateDone = [] { return true; },
          .Warn = [this](const std::string& message) { UI.ShowPanel(*UI.GetPanel<WarningPanel>(), message); } }
    };
    PickPhone Opponent { Hub, "ben", Data.Database->AllPlayers(), Cards.Unseeded, &Cards.Tasks };

private:
    Subscription _polling;
};

}
