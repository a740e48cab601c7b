/*
 * Keeps the candidate cards, one value and one icon per filter, and a name search, and works out
 * from them which cards to list. A filter whose value is DEFAULT lets every card through.
 * FilterButton decides what a tap means and clears a set filter itself, while SetFilter stores a
 * pick from the filter panel. Neither rebuilds a list: callers ask for GetFilteredPlayerList
 * afterwards.
 */
#include "club/PlayerFilters.h"

#include <algorithm>

namespace korvel {

namespace {
// Resetting, filtering and picking all loop over this table. A filter left out of it would keep
// its empty starting value, which is not DEFAULT and so counts as set. A new filter also needs a
// case in Field and KindOf and room in the arrays of five.
constexpr PlayerFilters::Filter ALL_FILTERS[] = { PlayerFilters::Filter::Quality, PlayerFilters::Filter::Nation,
                                                  PlayerFilters::Filter::League, PlayerFilters::Filter::Club,
                                                  PlayerFilters::Filter::Position };

const std::string& Field(const Player& player, PlayerFilters::Filter filter)
{
    switch (filter) {
    case PlayerFilters::Filter::Quality:
        return player.ClassId;
    case PlayerFilters::Filter::Nation:
        return player.Nation;
    case PlayerFilters::Filter::League:
        return player.League;
    case PlayerFilters::Filter::Club:
        return player.Club;
    case PlayerFilters::Filter::Position:
        return player.Position;
    }
    return player.Id;
}
}

// These names do double duty: SetFilter compares them with a record's Identifier, and Clear builds
// the default icon's key from them.
const char* PlayerFilters::KindOf(Filter filter)
{
    switch (filter) {
    case Filter::Quality:
        return "Cards";
    case Filter::Nation:
        return "Nations";
    case Filter::League:
        return "Leagues";
    case Filter::Club:
        return "Clubs";
    case Filter::Position:
        return "Positions";
    }
    return "";
}

PlayerFilters::PlayerFilters()
{
    ResetAllFilters(false);
}

void PlayerFilters::Show(std::vector<Player*> candidates, const std::string& positionCode)
{
    SetCandidates(std::move(candidates));
    _nameSearch = NameSearch();
    _values[Index(Filter::Position)] = positionCode;
    // The key has the same form as the picture of a position record, so the icon looks the same
    // whether the position came from the slot or from a pick.
    _icons[Index(Filter::Position)] = { RecordImage::Source::Images, std::string("Positions/") + positionCode };
}

void PlayerFilters::ResetAllFilters(bool showCount)
{
    for (Filter filter : ALL_FILTERS)
        Clear(filter);
    _nameSearch = NameSearch();
    _showCount = showCount;
}

void PlayerFilters::Clear(Filter filter)
{
    _values[Index(filter)] = DEFAULT;
    _icons[Index(filter)] = RecordImage::Default(KindOf(filter));
}

std::vector<Player*> PlayerFilters::GetFilteredPlayerList() const
{
    std::vector<Player*> kept;
    for (Player* player : _playersForSelection) {
        const bool passes = std::all_of(std::begin(ALL_FILTERS), std::end(ALL_FILTERS), [&](Filter filter) {
            return Value(filter) == DEFAULT || Field(*player, filter) == Value(filter);
        });
        if (passes && _nameSearch.Matches(player->Name))
            kept.push_back(player);
    }
    // Classworth outranks Rating: a card with Classworth 3 and Rating 80 comes before one with 2
    // and 90. The stable sort keeps equal cards from changing places between refreshes.
    std::stable_sort(kept.begin(), kept.end(), [](const Player* a, const Player* b) {
        if (a->Classworth != b->Classworth)
            return a->Classworth > b->Classworth;
        return a->Rating > b->Rating;
    });
    return kept;
}

PlayerFilters::ButtonAction PlayerFilters::FilterButton(Filter filter)
{
    if (Value(filter) == DEFAULT) {
        if (filter != Filter::Club)
            return { ButtonAction::Kind::OpenFilterPanel, KindOf(filter), {}, {} };
        if (Value(Filter::League) == DEFAULT)
            return { ButtonAction::Kind::Warn, {}, {}, SET_LEAGUE_FIRST };
        return { ButtonAction::Kind::OpenFilterPanel, KindOf(filter), Value(Filter::League), {} };
    }
    Clear(filter);
    // A club filter without its league would name a club the league list no longer leads to.
    if (filter == Filter::League)
        Clear(Filter::Club);
    return { ButtonAction::Kind::Cleared, {}, {}, {} };
}

bool PlayerFilters::SetFilter(const BaseClass& record)
{
    for (Filter filter : ALL_FILTERS) {
        if (record.Identifier != KindOf(filter))
            continue;
        _values[Index(filter)] = record.Id;
        // The optional holds a picture here, because the Identifier has just matched a KindOf name
        // and RecordImage::For covers all five.
        _icons[Index(filter)] = *RecordImage::For(record);
        return true;
    }
    return false;
}

}
