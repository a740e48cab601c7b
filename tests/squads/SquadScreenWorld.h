#pragma once
#include "club/ClubScreens.h"
#include "club/DropdownPanel.h"
#include "club/SelectPlayerPanel.h"
#include "squads/SquadCreateController.h"
#include "squads/SquadScreens.h"
#include "squads/SquadsView.h"
#include "support/HomeView.h"
#include "support/ScreenWorld.h"

namespace korvel {

// The squads' test content: two formations (a 4-4-2 and a 3-4-3 on the same places), a gold
// card for each slot of the 4-4-2 (ids 1 to 11, rated 80 to 90, two clubs, all of nation 1),
// card 1 again as a special card (the same footballer), a spare striker 12 of nation 2 and a
// goalkeeper 13 nobody owns.
inline const std::filesystem::path& SquadPackage()
{
    static const TempFolder folder;
    static const std::filesystem::path package = [] {
        TestContent content;
        content.Quality("gold", 3).Quality("special", 4);
        content.Formation("4-4-2").Formation("3-4-3");
        auto& threeFourThree = content.Tables["formations"].back();
        threeFourThree["Player0"] = "50:88:ST";
        threeFourThree["Player1"] = "20:80:LW";
        threeFourThree["Player5"] = "80:80:RW";
        threeFourThree["Player6"] = "25:35:CB";
        threeFourThree["Player9"] = "75:35:CB";
        const char* positions[] = { "ST", "ST", "LM", "CM", "CM", "RM", "LB", "CB", "CB", "RB", "GK" };
        for (int i = 0; i < 11; ++i) {
            TestContent::CardRow card;
            card.Id = std::to_string(i + 1);
            card.ClassId = "gold";
            card.Rating = 80 + i;
            card.Position = positions[i];
            card.Club = i % 2 == 0 ? "1" : "2";
            content.Card(card);
        }
        TestContent::CardRow special;
        special.Id = "1";
        special.ClassId = "special";
        special.Rating = 95;
        content.Card(special);
        TestContent::CardRow spare;
        spare.Id = "12";
        spare.ClassId = "gold";
        spare.Rating = 70;
        spare.Nation = "2";
        content.Card(spare);
        TestContent::CardRow keeper;
        keeper.Id = "13";
        keeper.ClassId = "gold";
        keeper.Position = "GK";
        content.Card(keeper);
        return BuildScreenPackage(content, folder.Path());
    }();
    return package;
}

// The squads screen over the squads' content, with the club's pickers, opened from the home
// view by a player who owns every card but the goalkeeper 13.
class SquadScreenWorld : public ScreenWorld {
public:
    SquadScreenWorld() : ScreenWorld(SquadPackage())
    {
        HomeView& home = UI.AddView<HomeView>();
        RegisterClubScreens(UI, { *Data.Database, Cards });
        RegisterSquadScreens(UI, { Cards, Achievements });
        for (const char* card : { "1:gold", "2:gold", "3:gold", "4:gold", "5:gold", "6:gold", "7:gold", "8:gold", "9:gold",
                                  "10:gold", "11:gold", "1:special", "12:gold" })
            Own(card);
        Start(home);
        OpenSquads();
    }

    void OpenSquads()
    {
        UI.ShowView<SquadsView>(true);
        Wait(0.5);
    }

    SquadsView& Squads() { return *UI.GetView<SquadsView>(); }
    SquadCreateController& Pitch() { return Squads().Controller(); }

    // The gold cards 1 to 11 in slots 0 to 10.
    void FillPitch()
    {
        std::vector<Player*> cards;
        for (int i = 1; i <= 11; ++i)
            cards.push_back(&Card(std::to_string(i) + ":gold"));
        Pitch().SetAllPlayers(cards);
        Wait(0.6);
    }

    static std::string Slot(int slot) { return "SquadsView/_squadCreateController/slot" + std::to_string(slot); }
    // The card ids of slots 0 to `count` - 1 ("-" for an empty slot).
    std::vector<std::string> SlotCards(int count)
    {
        std::vector<std::string> ids;
        for (int i = 0; i < count; ++i) {
            const Player* card = Pitch().Pitch().Slot(i).Card;
            ids.push_back(card ? card->GetSaveId() : "-");
        }
        return ids;
    }

    // Opens the squads screen's dropdown with the right top-menu button and taps one of its
    // buttons.
    void Dropdown(const std::string& button)
    {
        TapAndWait("TopMenu/RightButton/Button");
        TapAndWait("DropdownPanel/menu/" + button);
    }
};

}
