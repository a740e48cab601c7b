#pragma once
#include "club/NameSearch.h"
#include "club/RecordImage.h"
#include "data/BaseClass.h"
#include "data/Player.h"

#include <array>
#include <string>
#include <vector>

namespace korvel {

// The filter row of the player pickers (SelectPlayerPanel, and the transfer market's lists):
// five filters over the candidate cards, their icons, and what a filter button does; and the
// search by name that narrows the list together with them.
class PlayerFilters {
public:
    static constexpr const char* DEFAULT = "Default";
    static constexpr const char* SET_LEAGUE_FIRST = "You must set league first!";

    // Each filter, and the kind of record the filter panel lists for it.
    enum class Filter { Quality, Nation, League, Club, Position };
    static const char* KindOf(Filter filter);

    // What a tap on a filter button leads to.
    struct ButtonAction {
        enum class Kind {
            OpenFilterPanel, // FilterPanel.Show(PanelKind) or, for clubs, Show(PanelKind, LeagueId)
            Warn, // the warning panel with Warning; nothing changes
            Cleared, // the filter went back to "Default": refresh the list
        };
        Kind What = Kind::Cleared;
        std::string PanelKind;
        std::string LeagueId;
        std::string Warning;
    };

    PlayerFilters();

    // The picker is shown for a slot: the candidates, filtered to the slot's position. The
    // other filters stay as they were; the search by name starts empty.
    void Show(std::vector<Player*> candidates, const std::string& positionCode);
    // The cards to filter, every filter left as it is (the transfer market's lists).
    void SetCandidates(std::vector<Player*> candidates) { _playersForSelection = std::move(candidates); }
    // Every filter back to "Default" with its default icon, and no search; `showCount` is the
    // grid's count badge switch.
    void ResetAllFilters(bool showCount);
    bool ShowCount() const { return _showCount; }

    // What the search field holds.
    void SetNameQuery(std::string_view typed) { _nameSearch = NameSearch(typed); }

    const std::string& Value(Filter filter) const { return _values[Index(filter)]; }
    const RecordImage& Icon(Filter filter) const { return _icons[Index(filter)]; }

    // The candidates every set filter and the search let through, by Classworth, then Rating, from highest
    // to lowest; equal cards in candidate order.
    std::vector<Player*> GetFilteredPlayerList() const;

    // A tap on a filter button: an unset filter opens the filter panel (clubs only once a
    // league is set); a set one is cleared, the league taking the club with it.
    ButtonAction FilterButton(Filter filter);
    // A pick from the filter panel sets the filter of the record's kind; false, and nothing
    // changes, for a record of another kind.
    bool SetFilter(const BaseClass& record);

private:
    static std::size_t Index(Filter filter) { return static_cast<std::size_t>(filter); }
    void Clear(Filter filter);

    std::vector<Player*> _playersForSelection;
    std::array<std::string, 5> _values;
    std::array<RecordImage, 5> _icons;
    NameSearch _nameSearch;
    bool _showCount = false;
};

}
