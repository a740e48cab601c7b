#pragma once
#include "club/FilterController.h"
#include "club/FilterPanelEntries.h"
#include "core/Event.h"
#include "ui/FilterGridAdapter.h"
#include "ui/Panel.h"

#include <string>
#include <vector>

namespace korvel {

class RecyclingGrid;
class RichText;

// The list the player picks one record from: the qualities, nations, leagues, clubs of one
// league, positions, formations or saved squads. A pick closes the panel and is announced;
// the background closes it without one.
class FilterPanel : public Panel {
public:
    static constexpr const char* NAME = "FilterPanel";

    FilterPanel(std::string name, UIManager& ui, DatabaseManager& database, ImageLibrary& images);
    ~FilterPanel() override;

    // Raised with the picked record, once the panel has been closed.
    Event<const BaseClass&> SelectionPicked;

    // Lists the records of a kind ("Cards", "Nations", "Leagues", "Positions", "Formations",
    // "Squads"); another kind keeps the previous list.
    void Show(const std::string& kind);
    // The clubs of one league ("Clubs" and the league's Id).
    void Show(const std::string& kind, const std::string& leagueId);

    const std::vector<const BaseClass*>& Entries() const { return _entries; }

protected:
    void WhenShown() override;
    void WhenFirstShown() override;

private:
    void Open(const std::string& kind, const std::string& leagueId);
    void GiveGrid();
    void Picked(const BaseClass& record);

    FilterPanelEntries _lists;
    std::vector<const BaseClass*> _entries;
    RichText& _titleText;
    RecyclingGrid& _grid;
    FilterGridAdapter<FilterController> _adapter;
    bool _canUpdate = false;
};

}
