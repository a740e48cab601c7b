#pragma once
#include "club/RecordImage.h"
#include "data/BaseClass.h"

#include <optional>
#include <string>
#include <vector>

namespace korvel {

class DatabaseManager;

// What FilterPanel lists for a kind and how each entry (FilterController) looks.
class FilterPanelEntries {
public:
    static constexpr float SQUAD_GAUGE_MAXIMUM = 200.0f;

    // How one entry looks: its name, its plain image or its round gauge (saved squads).
    struct Look {
        std::string Name;
        std::optional<RecordImage> Image;
        std::optional<float> GaugeFill; // 0 to 1
        std::string GaugeText;
    };

    explicit FilterPanelEntries(DatabaseManager& database);

    // FilterPanel.Show(kind) and Show("Clubs", leagueId): every quality, the nations that have
    // cards, every league, the clubs of the league, every position, every squad formation, or
    // the saved squads by Overall from highest to lowest; catalogue order otherwise. Nothing
    // for another kind, which leaves the panel's previous entries.
    std::optional<std::vector<const BaseClass*>> Entries(const std::string& kind, const std::string& leagueId = {}) const;

    // FilterController.SetFilter(record).
    Look LookOf(const BaseClass& record) const;

private:
    DatabaseManager& _database;
};

}
