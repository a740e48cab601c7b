#pragma once
#include "club/BuyPlayersView.h"
#include "club/ClubScreens.h"
#include "club/SellPlayersView.h"
#include "club/TransferPlayerPanel.h"
#include "club/TransferScreens.h"
#include "economy/GameManager.h"
#include "progress/AchievementsManager.h"
#include "support/HomeView.h"
#include "support/RecordKeys.h"
#include "support/ScreenWorld.h"

namespace korvel {

// The transfer market's test content: nine cards whose values are the edge cases of the
// quick-sell maths and of the cost filter (1234, 19, 1000, two of 15, 501 and 500), one rated
// 74 and one rated 92 (never on the transfer list). Classworth follows the rating, so both
// lists order the cards by rating. Built once per test program.
inline const std::filesystem::path& TransferPackage()
{
    static const TempFolder folder;
    static const std::filesystem::path package = [] {
        TestContent content;
        content.Quality("bronze", 1).Quality("gold", 3);
        struct Row {
            const char* id;
            const char* quality;
            int rating;
            int value;
            const char* position;
            const char* nation;
        };
        const Row rows[] = {
            { "1", "gold", 88, 1234, "ST", "1" }, { "2", "bronze", 76, 19, "CB", "2" }, { "3", "gold", 85, 1000, "GK", "1" },
            { "4", "gold", 80, 15, "CM", "3" },   { "5", "gold", 79, 15, "CM", "3" },   { "6", "bronze", 74, 500, "ST", "2" },
            { "7", "gold", 84, 501, "ST", "2" },  { "8", "gold", 83, 500, "LW", "1" },  { "9", "gold", 92, 90000, "ST", "1" },
        };
        for (const Row& row : rows) {
            TestContent::CardRow card;
            card.Id = row.id;
            card.ClassId = row.quality;
            card.Rating = row.rating;
            card.Value = row.value;
            card.Position = row.position;
            card.Nation = row.nation;
            content.Card(card);
        }
        return BuildScreenPackage(content, folder.Path());
    }();
    return package;
}

// The transfer market's screens over its content, with the shared pickers, started on the
// home view.
class TransferScreenWorld : public ScreenWorld {
public:
    TransferScreenWorld() : ScreenWorld(TransferPackage())
    {
        HomeView& home = UI.AddView<HomeView>();
        RegisterClubScreens(UI, { *Data.Database, Cards });
        RegisterTransferScreens(UI, { Cards, Achievements });
        Start(home);
    }

    void SetCoins(int coins) { Game.RemoveCoins(Game.Coins() - coins); }
    int Counter(const char* category) const { return Achievements.GetAchievementCounter(category); }

    BuyPlayersView& Buy() { return *UI.GetView<BuyPlayersView>(); }
    SellPlayersView& Sell() { return *UI.GetView<SellPlayersView>(); }
    void OpenBuyList()
    {
        UI.ShowView<BuyPlayersView>(true);
        Wait(0.5);
    }
    void OpenSellList()
    {
        UI.ShowView<SellPlayersView>(true);
        Wait(0.5);
    }
};

}
