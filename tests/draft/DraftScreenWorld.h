/*
 * Sets up the draft's screens for tests and offers shortcuts to drive them by taps. The content
 * package is built once and shared, while each DraftScreenWorld registers the club, draft,
 * progress and match screens before it starts at the home view. A test then calls OpenDraft, and
 * Pick or FillDraft to make choices, and reads the result through Pitch and CardIn.
 */
#pragma once
#include "club/ClubScreens.h"
#include "club/FullCardPanel.h"
#include "draft/DraftContent.h"
#include "draft/DraftMatchesView.h"
#include "draft/DraftScreens.h"
#include "draft/DraftSelectPanel.h"
#include "draft/DraftStore.h"
#include "draft/DraftSummaryView.h"
#include "draft/DraftView.h"
#include "draft/SquadDraftController.h"
#include "matches/MatchScreens.h"
#include "progress/ProgressScreens.h"
#include "progress/RewardPanel.h"
#include "support/HomeView.h"
#include "support/ScreenWorld.h"

namespace korvel {

inline const std::filesystem::path& DraftScreenPackage()
{
    // Built on first use and kept until the program ends. The folder is declared before the
    // package because the build writes into it, and the bands are set afterwards because they
    // change the built database.
    static const TempFolder folder;
    static const std::filesystem::path package = [] {
        const auto built = BuildScreenPackage(DraftTestContent(), folder.Path());
        SetDraftBands(built);
        return built;
    }();
    return package;
}

// The draft's screens over the draft's content, opened from the home view, with the club's
// panels (the dropdown, the full card) and the reward panel as the game has them.
class DraftScreenWorld : public ScreenWorld {
public:
    DraftScreenWorld() : ScreenWorld(DraftScreenPackage()), Store(*Data.Database, Data.Unseeded)
    {
        HomeView& home = UI.AddView<HomeView>();
        RegisterClubScreens(UI, { *Data.Database, Cards, Engine, Shares });
        RegisterDraftScreens(
            UI, { Cards, Game, Achievements, [this](Player& card) { UI.ShowPanel(*UI.GetPanel<FullCardPanel>(), card); } });
        RegisterProgressScreens(
            UI, { *Data.Database, Game, Achievements, *Data.Settings, Cards, DraftPanelRewards(UI, Data.Unseeded) });
        RegisterMatchScreens(UI,
                             { *Data.Database, Game, Achievements, *Data.Settings, Ads, Cards,
                               DraftMatchResults(UI, *Data.Database, Data.Unseeded) });
        Start(home);
    }

    void OpenDraft()
    {
        UI.ShowView<DraftView>(true);
        Wait(0.5);
    }
    DraftSelectPanel& Panel() { return *UI.GetPanel<DraftSelectPanel>(); }
    SquadDraftController& Pitch() { return UI.GetView<DraftView>()->Controller(); }
    // A panel on its way out may still be active, so it counts as open only while it is not
    // hiding.
    bool PanelOpen() { return Panel().ActiveSelf() && !Panel().Hiding(); }

    // Slots 0 to 10 are on the pitch and the rest on the bench, so slot 13 is "bench2".
    static std::string Slot(int slot)
    {
        return "DraftView/_squadDraftController/"
            + (slot < 11 ? "slot" + std::to_string(slot) : "bench" + std::to_string(slot - 11));
    }
    // Chooses offer `option` and confirms it.
    void Pick(int option = 0)
    {
        TapAndWait("DraftSelectPanel/option" + std::to_string(option), 0.2);
        TapAndWait("DraftSelectPanel/_confirmButton", 0.5);
    }
    // From the formations to the last bench slot, always the first offer.
    void FillDraft(int lastSlot = 22)
    {
        Pick();
        Pick();
        for (int slot = 0; slot <= lastSlot; ++slot) {
            // The bench has to be showing before its first slot, 11, can be tapped.
            if (slot == 11 && !Pitch().BenchShown())
                TapAndWait("DraftView/_benchButton");
            // A slot that the two opening picks have already filled is passed over; tapping it
            // would not be a first choice.
            if (Pitch().Pitch().Slot(slot).Filled())
                continue;
            TapAndWait(Slot(slot));
            Pick();
        }
    }
    std::string CardIn(int slot)
    {
        const Player* card = Pitch().Pitch().Slot(slot).Card;
        return card ? card->GetSaveId() : "-";
    }

    DraftStore Store;
};

}
