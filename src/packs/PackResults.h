#pragma once
#include "data/Player.h"
#include "packs/PackGridLayout.h"
#include "services/SettingsStore.h"

#include <string>
#include <vector>

namespace korvel {

// What PackPlayersView does with the cards of an opened pack: the grid layout, the pack
// value adding up as the cards enter, the "new" badges and the interstitial after the pack.
class PackResults {
public:
    // More packs than this since the last interstitial, and the next one is due.
    static constexpr int PACKS_BEFORE_INTERSTITIAL = 9;
    // Card i (from 1) starts its entrance after i times this many seconds.
    static constexpr float ENTRANCE_STEP_SECONDS = 0.3f;

    explicit PackResults(SettingsStore& settings);

    // The view is shown with the pack's cards: the pack value starts at 0.
    void Show(std::vector<Player*> players);
    const std::vector<Player*>& SelectedPlayers() const { return _selectedPlayers; }
    PackGridLayout Layout() const { return PackGridLayout::For(_selectedPlayers.size()); }

    // A card's entrance fade has ended: its Value joins the pack value. Returns the text for
    // the middle top-menu object.
    std::string CardEntered(const Player& player);
    int PackWorth() const { return _packWorth; }
    std::string PackWorthText() const;

    // A card shows "new" in the grid when the pack gave its first copy (the cards are saved
    // by then).
    static bool ShowsNewBadge(const Player& player) { return player.SavedCount == 1; }
    // A card the club had before this pack is a duplicate, marked with what quick-selling one
    // copy pays: "DUPLICATE", then "460 <sprite=0>" on a second line; empty for any other card.
    static std::string DuplicateMark(const Player& player);

    // Leaving the results: true when an interstitial is due and ready, in which case the view
    // shows it and the pack count starts again at 0. When none is ready the count keeps
    // growing until one is.
    bool PackDoneGoBack(bool interstitialReady);

private:
    SettingsStore& _settings;
    std::vector<Player*> _selectedPlayers;
    int _packWorth = 0;
};

}
