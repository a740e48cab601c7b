#pragma once
#include "club/ClubScreens.h"
#include "club/CollectionsCategoryView.h"
#include "club/CollectionsPlayersView.h"
#include "club/CollectionsSelectionView.h"
#include "club/DropdownPanel.h"
#include "club/FilterPanel.h"
#include "club/FullCardPanel.h"
#include "club/MinMaxPanel.h"
#include "club/NewPlayersView.h"
#include "club/SelectPlayerPanel.h"
#include "support/HomeView.h"
#include "support/RecordKeys.h"
#include "support/ScreenWorld.h"

namespace korvel {

// The club's test content: four qualities (the special one has no cards), the three nations
// and clubs of the test content plus a club of league 13 without cards, and nine cards, two
// of them new. Built once per test program.
inline const std::filesystem::path& ClubPackage()
{
    static const TempFolder folder;
    static const std::filesystem::path package = [] {
        TestContent content;
        content.Quality("bronze", 1).Quality("silver", 2).Quality("gold", 3).Quality("special", 4);
        content.Tables["Clubs"].push_back({ { "Id", "4" }, { "Name", "Club 4" }, { "LeagueId", "13" } });
        struct Row {
            const char* id;
            const char* quality;
            int rating;
            const char* position;
            const char* nation;
            const char* club;
            const char* league;
            const char* isNew;
        };
        const Row rows[] = {
            { "1", "gold", 88, "ST", "1", "1", "13", "1" },   { "2", "gold", 85, "CB", "2", "2", "13", "0" },
            { "3", "silver", 80, "ST", "1", "3", "53", "1" }, { "4", "silver", 78, "GK", "2", "1", "13", "0" },
            { "5", "bronze", 70, "ST", "1", "2", "13", "0" }, { "6", "bronze", 65, "CM", "3", "3", "53", "0" },
            { "1", "silver", 74, "ST", "1", "1", "13", "0" }, { "7", "bronze", 70, "ST", "2", "1", "13", "0" },
            { "8", "bronze", 72, "ST", "3", "2", "13", "0" },
        };
        for (const Row& row : rows) {
            TestContent::CardRow card;
            card.Id = row.id;
            card.ClassId = row.quality;
            card.Rating = row.rating;
            card.Position = row.position;
            card.Nation = row.nation;
            card.Club = row.club;
            card.League = row.league;
            card.IsNew = row.isNew;
            content.Card(card);
        }
        return BuildScreenPackage(content, folder.Path());
    }();
    return package;
}

// The club's screens over the club content, started on the home view.
class ClubScreenWorld : public ScreenWorld {
public:
    ClubScreenWorld() : ScreenWorld(ClubPackage())
    {
        HomeView& home = UI.AddView<HomeView>();
        RegisterClubScreens(UI, { *Data.Database, Cards, Engine, Shares });
        Start(home);
    }

    // Opens a collection category from the category view, as the player does.
    void OpenCategory(const std::string& button)
    {
        UI.ShowView<CollectionsCategoryView>(true);
        Wait(0.5);
        TapAndWait("CollectionsCategoryView/" + button);
    }
    // The records of the group list, by Id.
    std::vector<std::string> GroupIds() const
    {
        std::vector<std::string> ids;
        for (const BaseClass* group : UI.GetView<CollectionsSelectionView>()->Groups())
            ids.push_back(group->Id);
        return ids;
    }
    // Opens the view's dropdown with the right top-menu button and taps one of its buttons.
    void Dropdown(const std::string& button)
    {
        TapAndWait("TopMenu/RightButton/Button");
        TapAndWait("DropdownPanel/menu/" + button);
    }
};

}
