#pragma once
#include "data/StorePack.h"
#include "ui/Panel.h"

#include <array>
#include <string>

namespace korvel {

class DatabaseManager;
class RichText;

// A pack's odds before buying: the chance of each quality tier per card and per pack, of the
// guarantee taking effect and of at least one card rated 84+, 86+ and 90+. The per-card figures
// are exact; the others, which depend on how a pack's cards interact, are the content's
// measurement over packs opened with the game's draw, marked with "~".
class PackOddsPanel : public Panel {
public:
    static constexpr const char* NAME = "PackOddsPanel";
    static constexpr const char* MEASURED_MARK = "~";
    static constexpr const char* NO_GUARANTEE = "none";

    PackOddsPanel(std::string name, UIManager& ui, DatabaseManager& database);

    // Opens with the odds of this pack.
    void Show(const StorePack& pack);

protected:
    void WhenShown() override;

private:
    struct TierRow {
        RichText* Qualities = nullptr;
        RichText* PerCard = nullptr;
        RichText* PerPack = nullptr;
    };

    void WriteOdds();

    DatabaseManager& _database;
    StorePack _pack;
    RichText& _packName;
    std::array<TierRow, 6> _tiers {};
    RichText* _guarantee = nullptr;
    std::array<RichText*, 3> _rated {};
    RichText& _descriptionText;
};

}
