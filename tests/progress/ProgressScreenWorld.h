#pragma once
#include "progress/AchievementsView.h"
#include "progress/DailyRewardView.h"
#include "progress/DayObjectController.h"
#include "progress/ProgressScreens.h"
#include "progress/RewardObjectController.h"
#include "progress/RewardPanel.h"
#include "support/HomeView.h"
#include "support/ScreenWorld.h"

#include <functional>

namespace korvel {

// The progress test content: the packs the daily gifts name, two packs with a filter (the
// daily matches give such packs: 6 for attackers, 8 for one league), a gold card to be given, and four
// achievements: a pack and coins for ten sales, coins for a saved squad, the card for fifty
// purchases, nothing for a won match. Built once per test program.
inline const std::filesystem::path& ProgressPackage()
{
    static const TempFolder folder;
    static const std::filesystem::path package = [] {
        TestContent content;
        content.Quality("gold", 3);
        TestContent::CardRow card;
        card.Id = "8";
        card.ClassId = "gold";
        card.Name = "Kes Varga";
        card.Rating = 86;
        content.Card(card);
        for (const char* id : { "2", "20", "21", "30" }) {
            TestContent::PackRow pack;
            pack.Id = id;
            content.Pack(pack);
        }
        TestContent::PackRow attackers;
        attackers.Id = "6";
        attackers.PlayerCount = 1;
        attackers.AllPosition = "ST,CF,LW,RW";
        content.Pack(attackers);
        TestContent::PackRow league;
        league.Id = "8";
        league.PlayerCount = 1;
        league.AllLeague = "13";
        content.Pack(league);
        auto achievement = [&content](const char* id, int img, const char* category, int value, const char* reward) {
            content.Tables["Achievements"].push_back({ { "Id", id },
                                                       { "Img", img },
                                                       { "Name", std::string("Achievement ") + id },
                                                       { "Description", std::string("Reach ") + std::to_string(value) },
                                                       { "Category", category },
                                                       { "Value", value },
                                                       { "Reward", reward } });
        };
        achievement("sell10", 12, "SellPlayerNum", 10, "pa#20:1/co#5000");
        achievement("squad1", 1, "SquadSavedNum", 1, "co#5000");
        achievement("buy50", 16, "BuyPlayerNum", 50, "pl#8:gold");
        achievement("win1", 21, "WinMatchNum", 1, "");
        return BuildScreenPackage(content, folder.Path());
    }();
    return package;
}

// The progress screens over the progress content. `beforeStart` sets up the player's
// settings (the daily run is read when the interface starts).
class ProgressScreenWorld : public ScreenWorld {
public:
    explicit ProgressScreenWorld(const std::function<void(SettingsStore&)>& beforeStart = {},
                                 RewardPanelContent::DraftRewards draftRewards = {})
        : ScreenWorld(ProgressPackage())
    {
        if (beforeStart)
            beforeStart(*Data.Settings);
        HomeView& home = UI.AddView<HomeView>();
        RegisterProgressScreens(UI, { *Data.Database, Game, Achievements, *Data.Settings, Cards, std::move(draftRewards) });
        Start(home);
    }

    RewardPanel& Rewards() { return *UI.GetPanel<RewardPanel>(); }
    const Achievement& Find(const std::string& id) const
    {
        for (const Achievement& achievement : Data.Database->AllAchievements())
            if (achievement.Id == id)
                return achievement;
        throw std::runtime_error("no achievement " + id);
    }
    int OwnedPacks(const std::string& packId) const { return Data.Database->SelectStorePack(packId)->Count; }
};

}
