#pragma once
#include "club/ClubScreens.h"
#include "club/FullCardPanel.h"
#include "club/SelectPlayerPanel.h"
#include "data/DatabaseManager.h"
#include "progress/ProgressScreens.h"
#include "progress/RewardPanel.h"
#include "sbc/SbcCatalogue.h"
#include "sbc/SbcController.h"
#include "sbc/SbcHandIn.h"
#include "sbc/SbcObjectivesPanel.h"
#include "sbc/SbcScreens.h"
#include "sbc/SbcCategoryView.h"
#include "sbc/SbcSelectionView.h"
#include "sbc/SbcSubCategoryView.h"
#include "sbc/SbcView.h"
#include "support/HomeView.h"
#include "support/ScreenWorld.h"

namespace korvel {

// The challenges' test content. Category 1: the group "Basics" (a pack) with "Full House"
// (eleven cards rated 80: coins, two packs and the icon card) and "One Spare" (one card:
// coins). Category 2: five groups of one challenge each. Category 3: none. Category 4: three
// repeatable groups; "Again" holds the repeatable "Twice" (eleven gold cards). "Locked" locks
// slots 0 and 1. Fourteen gold cards 1 to 14 rated 80 fill the 4-4-2's positions (nations 1
// to 3, clubs 1 to 3); card 15 rated 79 is a second keeper, 16 to 19 rated 76 a back four's
// worth of reserves (LB, CB, RB, GK); 50:icon is only a reward.
inline const std::filesystem::path& SbcPackage()
{
    static const TempFolder folder;
    static const std::filesystem::path package = [] {
        TestContent content;
        content.Quality("gold", 2).Quality("icon", 5);
        content.Tables["PlayerQuality"][0]["Name"] = "Gold";
        content.Tables["PlayerQuality"][1]["Name"] = "Icon";
        content.Formation("4-4-2").Formation("4-4-2 B");
        const char* positions[] = { "ST", "ST", "LM", "CM", "CM", "RM", "LB", "CB", "CB", "RB", "GK", "ST", "CM", "CB" };
        for (int i = 0; i < 14; ++i) {
            TestContent::CardRow card;
            card.Id = std::to_string(i + 1);
            card.ClassId = "gold";
            card.Rating = 80;
            card.Position = positions[i];
            card.Nation = std::to_string(i % 3 + 1);
            card.Club = std::to_string(i % 3 + 1);
            card.League = i % 3 == 2 ? "53" : "13";
            content.Card(card);
        }
        TestContent::CardRow keeper;
        keeper.Id = "15";
        keeper.ClassId = "gold";
        keeper.Rating = 79;
        keeper.Position = "GK";
        content.Card(keeper);
        const char* backups[] = { "LB", "CB", "RB", "GK" };
        for (int i = 0; i < 4; ++i) {
            TestContent::CardRow card;
            card.Id = std::to_string(16 + i);
            card.ClassId = "gold";
            card.Rating = 76;
            card.Position = backups[i];
            content.Card(card);
        }
        TestContent::CardRow icon;
        icon.Id = "50";
        icon.ClassId = "icon";
        icon.Name = "Oren Vale";
        icon.Rating = 95;
        content.Card(icon);
        for (const char* id : { "2", "3", "4" }) {
            TestContent::PackRow pack;
            pack.Id = id;
            content.Pack(pack);
        }
        content.Tables["storePacks"][1]["Name"] = "Gold";

        auto sbc = [&content](const char* id, const char* image, const char* name, int category, int group, const char* rewards,
                              int noSaving) {
            content.Tables["Sbc"].push_back({ { "Id", id },
                                              { "Image", image },
                                              { "Name", name },
                                              { "Description", std::string("About ") + name },
                                              { "Category", category },
                                              { "Cost", 0 },
                                              { "SubCategory", group },
                                              { "Rewards", rewards },
                                              { "NoSaving", noSaving } });
        };
        sbc("100", "r#basics", "Basics", 1, 0, "pa#4:1", 0);
        sbc("101", "t#11", "Full House", 0, 100, "co#5000/pa#3:2/pl#50:icon", 0);
        sbc("102", "p#50:icon", "One Spare", 0, 100, "co#1000", 0);
        for (int g = 0; g < 5; ++g) {
            const std::string id = std::to_string(200 + 10 * g);
            sbc(id.c_str(), g % 2 ? "n#2" : "c#3", ("Group " + id).c_str(), 2, 0, "co#100", 0);
            sbc(std::to_string(201 + 10 * g).c_str(), "l#13", ("Task " + id).c_str(), 0, 200 + 10 * g, "co#100", 0);
        }
        sbc("400", "r#exchange", "Again", 4, 0, "", 1);
        sbc("401", "r#gold", "Twice", 0, 400, "pa#2:1", 1);
        sbc("410", "t#x", "Locked", 4, 0, "", 1);
        sbc("411", "t#9", "Nine", 0, 410, "co#300", 1);
        sbc("420", "x#odd", "Open", 4, 0, "", 1);
        sbc("421", "t#1", "Anything", 0, 420, "", 1);

        auto info = [&content](const char* id, const char* formation, std::map<std::string, std::string> columns) {
            nlohmann::json row = { { "Id", id }, { "Formation", formation } };
            for (const auto& [column, text] : columns)
                row[column] = text;
            content.Tables["SbcInfo"].push_back(row);
        };
        info("101", "4-4-2", { { "PlayerNum", "ex:11" }, { "Rating", "mi:80" } });
        info("102", "4-4-2 B", { { "PlayerNum", "ex:1" }, { "DifferentNation", "ma:1" } });
        for (int g = 0; g < 5; ++g)
            info(std::to_string(201 + 10 * g).c_str(), "4-4-2", { { "PlayerNum", "mi:1" } });
        info("401", "4-4-2", { { "PlayerQuality", "ex:11.gold" } });
        info("411", "4-4-2", { { "PlayerNum", "ex:9" }, { "SameLeague", "ma:9" }, { "PresetPlayers", "0/1.locked" } });
        info("421", "4-4-2", {});
        return BuildScreenPackage(content, folder.Path());
    }();
    return package;
}

// The challenge screens over their content, with the club's pickers and the reward panel,
// started on the home view.
class SbcScreenWorld : public ScreenWorld {
public:
    SbcScreenWorld() : ScreenWorld(SbcPackage())
    {
        HomeView& home = UI.AddView<HomeView>();
        RegisterClubScreens(UI, { *Data.Database, Cards, Engine, Shares });
        RegisterProgressScreens(UI, { *Data.Database, Game, Achievements, *Data.Settings, Cards, {} });
        RegisterSbcScreens(UI, { *Data.Database, Game, Achievements, Cards, [this](Player& card) {
                                    UI.ShowPanel(*UI.GetPanel<FullCardPanel>(), card);
                                } });
        Start(home);
    }

    SbcCatalogue Catalogue() const { return SbcCatalogue(*Data.Database); }
    SbcHandIn HandIn() { return SbcHandIn(*Data.Database, Game, Achievements); }
    Sbc& Row(const std::string& id) const
    {
        for (Sbc& sbc : Data.Database->AllSbc())
            if (sbc.Id == id)
                return sbc;
        throw std::runtime_error("no challenge " + id);
    }
    const SbcInfo& Info(const std::string& id) const { return *Catalogue().GetSbcInfo(id); }
    // Marks rows solved as a hand-in would, without the cards and rewards.
    void Solve(std::initializer_list<const char*> ids)
    {
        SaveChange change;
        for (const char* id : ids)
            change.InsertRow(SaveTable::SavedSbc, { { "Id", std::string(id) } });
        Data.Database->Apply(change);
    }
    std::vector<std::string> SavedSbc() const
    {
        std::vector<std::string> ids;
        for (const auto& row : Data.Database->SavedSbcs())
            ids.push_back(row.Id);
        return ids;
    }
    int Solved() const { return Achievements.GetAchievementCounter(SbcHandIn::SOLVED_COUNTER); }
    int Packs(const std::string& id) const { return Data.Database->SelectStorePack(id)->Count; }

    // The category buttons, opened from the home view.
    void OpenCategories()
    {
        UI.ShowView<SbcCategoryView>(true);
        Wait(0.5);
    }
    // The categories, then the category's groups, then the group at `group` of its list.
    void OpenGroup(int category, int group)
    {
        OpenCategories();
        TapAndWait("SbcCategoryView/category" + std::to_string(category));
        TapAndWait(Group(group));
    }
    static std::string Group(int index) { return "SbcSubCategoryView/_sbcSubCategoryScroll/[" + std::to_string(index) + "]"; }
    static std::string Challenge(int index) { return "SbcSelectionView/_sbcSelectionScroll/[" + std::to_string(index) + "]"; }
    static std::string Slot(int slot) { return "SbcView/_sbcController/slot" + std::to_string(slot); }

    SbcController& Pitch() { return UI.GetView<SbcView>()->Controller(); }
    SelectPlayerPanel& Picker() { return *UI.GetPanel<SelectPlayerPanel>(); }
    // Taps the empty slot and picks the card in the player picker, which offers it.
    void Place(int slot, const std::string& cardKey)
    {
        TapAndWait(Slot(slot));
        const auto& offered = Picker().ShownPlayers();
        for (std::size_t i = 0; i < offered.size(); ++i)
            if (offered[i]->GetSaveId() == cardKey) {
                TapAndWait("SelectPlayerPanel/_playersScroll/[" + std::to_string(i) + "]");
                return;
            }
        ADD_FAILURE() << cardKey << " is not offered for slot " << slot;
    }
    // Cards 1 to 11, one for each slot of the 4-4-2, placed through the picker.
    void PlaceFirstEleven()
    {
        for (int slot = 0; slot < 11; ++slot)
            Place(slot, std::to_string(slot + 1) + ":gold");
    }
    std::string ButtonCount() const { return TextAt("SbcView/_objectivesButton/_objectivesButtonText"); }
    bool ButtonDone() const { return Shown("SbcView/_objectivesButton/_objectivesButtonImage"); }
};

}
