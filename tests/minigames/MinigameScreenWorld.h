#pragma once
#include "minigames/GuessCardMinigameView.h"
#include "minigames/HigherOrLowerMinigameView.h"
#include "minigames/MinigameScreens.h"
#include "minigames/MinigamesView.h"
#include "progress/ProgressScreens.h"
#include "progress/RewardPanel.h"
#include "support/HomeView.h"
#include "support/ScreenWorld.h"

namespace korvel {

// The minigames' test content: in leagues "13" and "53", four defenders and four midfielders
// and attackers each, rated 85 and more (every pool up to a streak of 7), two goalkeepers,
// and every card's attributes apart from every other card's. Built once per test program.
inline const std::filesystem::path& MinigamePackage()
{
    static const TempFolder folder;
    static const std::filesystem::path package = [] {
        TestContent content;
        content.Quality("gold", 3);
        int id = 0;
        const auto add = [&](const char* position, const char* league) {
            TestContent::CardRow card;
            card.Id = std::to_string(++id);
            card.ClassId = "gold";
            card.Position = position;
            card.League = league;
            card.Rating = 85 + id % 5;
            card.Club = league == std::string("13") ? "1" : "3";
            content.Card(card);
            auto& row = content.Tables["players"].back();
            int attribute = 0;
            for (const char* name : { "Pace", "Shoot", "Passing", "Dribbling", "Defending", "Physical" })
                row[name] = std::to_string(30 + 3 * id + attribute++);
        };
        for (const char* league : { "13", "53" })
            for (const char* position : { "CB", "LB", "RB", "CDM", "ST", "CM", "LW", "CAM", "GK" })
                add(position, league);
        return BuildScreenPackage(content, folder.Path());
    }();
    return package;
}

// The minigames' screens over their content, opened from the home view, with the reward
// panel their payouts open.
class MinigameScreenWorld : public ScreenWorld {
public:
    MinigameScreenWorld() : ScreenWorld(MinigamePackage())
    {
        HomeView& home = UI.AddView<HomeView>();
        RegisterProgressScreens(UI, { *Data.Database, Game, Achievements, *Data.Settings, Cards, {} });
        RegisterMinigameScreens(UI, { *Data.Database, *Data.Settings, Ads, Cards });
        Start(home);
        UI.ShowView<MinigamesView>(true);
        Wait(0.5);
    }

    HigherOrLowerMinigameView& HigherOrLower() const { return *UI.GetView<HigherOrLowerMinigameView>(); }
    GuessCardMinigameView& GuessCard() const { return *UI.GetView<GuessCardMinigameView>(); }
    int Setting(IntKey key) const { return Get(*Data.Settings, key); }
};

}
