/*
 * Builds a pop-up listing a pack's odds and fills it in when it is shown. The constructor lays out
 * fixed rows and keeps pointers to their value texts; Show stores the pack, and WhenShown has
 * WriteOdds put in the figures. Those per card are computed on the spot, while those per pack are
 * looked up by the pack's Id and read "-" when there are none.
 */
#include "packs/PackOddsPanel.h"

#include "core/NumberFormat.h"
#include "data/DatabaseManager.h"
#include "packs/PackOdds.h"
#include "ui/ScreenParts.h"
#include "ui/UIManager.h"
#include "ui/UiLook.h"

#include <set>

namespace korvel {

namespace {
constexpr Vec2 SIZE { 900.0f, 1540.0f };
constexpr float LEFT = 60.0f;
constexpr float PER_CARD_LEFT = 430.0f;
constexpr float PER_PACK_LEFT = 650.0f;
constexpr float VALUE_WIDTH = 200.0f;
// The last tier row ends at 952 and the last extra row at 1306, so a changed height or top must
// still clear EXTRAS_TOP and the description at 1330.
constexpr float TIERS_TOP = 270.0f;
constexpr float TIER_HEIGHT = 140.0f;
constexpr float EXTRAS_TOP = 980.0f;
constexpr float EXTRA_HEIGHT = 84.0f;

RichText& AddValue(Node& parent, std::string name, float left, float top)
{
    auto& text = AddHeading(parent, std::move(name), "", { left, top, VALUE_WIDTH, 70 }, 58.0f);
    text.SetTint(UiLook::TEXT);
    return text;
}

RichText& AddColumnHeading(Node& panel, std::string name, std::string text, float left, float width, TextAlign align)
{
    auto& heading = AddHeading(panel, std::move(name), std::move(text), { left, 200, width, 50 }, 40.0f, align);
    heading.SetTint(UiLook::TEXT_MUTED);
    return heading;
}

// A measured figure, or what stands in for it when the content has none.
std::string Measured(const SimulatedPackOdds* measured, float chance)
{
    if (!measured)
        return "-";
    return std::string(PackOddsPanel::MEASURED_MARK) + PackOdds::FormatChance(chance);
}
}

PackOddsPanel::PackOddsPanel(std::string name, UIManager& ui, DatabaseManager& database)
    : Panel(std::move(name), ui, Setup { PopUpAnimation() }),
      _database(database),
      _packName([this]() -> RichText& {
          // The frame, title and close button are added within this initialiser so that they come
          // before the heading in the panel.
          MakePopUp(*this, SIZE);
          AddPanelTitle(*this, "PACK ODDS");
          AddCloseButton(*this);
          auto& text = AddHeading(*this, "_packName", "", { LEFT, 120, 780, 70 }, 64.0f);
          text.SetTint(UiLook::GOLD);
          return text;
      }()),
      _descriptionText(AddText(*this, "_descriptionText", "", { LEFT, 1330, 780, 180 }, 30.0f))
{
    _descriptionText.SetTint(UiLook::TEXT_MUTED);
    _descriptionText.SetWrap(true);
    AddColumnHeading(*this, "tierHeading", "TIER", LEFT, 360, TextAlign::Left);
    AddColumnHeading(*this, "perCardHeading", "PER CARD", PER_CARD_LEFT, VALUE_WIDTH, TextAlign::Centre);
    AddColumnHeading(*this, "perPackHeading", "PER PACK", PER_PACK_LEFT, VALUE_WIDTH, TextAlign::Centre);
    for (int tier = 5; tier >= 1; --tier) {
        // Tier 5 is at the top, at 270, and each lower tier 140 further down, to 830 for tier 1.
        const float top = TIERS_TOP + static_cast<float>(5 - tier) * TIER_HEIGHT;
        auto& row = _tiers[static_cast<std::size_t>(tier)];
        auto& box = AddBox(*this, "tier" + std::to_string(tier), { LEFT - 20, top - 6, 820, TIER_HEIGHT - 12 },
                           UiLook::RAISED_BOX);
        AddHeading(box, "name", "TIER " + std::to_string(tier), { 20, 4, 360, 54 }, 50.0f, TextAlign::Left).SetTint(UiLook::TEXT);
        row.Qualities = &AddText(box, "qualities", "", { 20, 54, 390, 74 }, 30.0f);
        row.Qualities->SetTint(UiLook::TEXT_MUTED);
        row.Qualities->SetWrap(true);
        // Positions in a box count from its left edge at LEFT - 20, so the column's offset is
        // corrected by it: 430 - 60 + 20 = 390, which lands at 430 in the panel, under its
        // heading.
        row.PerCard = &AddValue(box, "perCard", PER_CARD_LEFT - LEFT + 20, 30);
        row.PerPack = &AddValue(box, "perPack", PER_PACK_LEFT - LEFT + 20, 30);
    }
    // Both arrays run in step with the loop below: the first row is the guarantee, the next three
    // fill _rated in the order WriteOdds uses.
    const char* extras[] = { "Guarantee takes effect", "At least one 84+", "At least one 86+", "At least one 90+" };
    const char* names[] = { "guarantee", "rated84", "rated86", "rated90" };
    for (std::size_t i = 0; i < 4; ++i) {
        const float top = EXTRAS_TOP + static_cast<float>(i) * EXTRA_HEIGHT;
        auto& row = AddBox(*this, names[i], { LEFT - 20, top, 820, EXTRA_HEIGHT - 10 }, UiLook::SURFACE_BOX);
        AddText(row, "name", extras[i], { 20, 10, 560, 54 }, 38.0f).SetTint(UiLook::TEXT);
        RichText& value = AddValue(row, "value", PER_PACK_LEFT - LEFT + 20, 2);
        if (i == 0)
            _guarantee = &value;
        else
            _rated[i - 1] = &value;
    }
}

void PackOddsPanel::Show(const StorePack& pack)
{
    // Stored before the panel is shown, because WriteOdds reads the pack from here.
    _pack = pack;
    Panel::Show();
}

void PackOddsPanel::WhenShown()
{
    WriteOdds();
    // Both buttons must exist by these names, as the result of FindAs is used directly.
    for (const char* name : { "_backgroundButton", "_closeButton" })
        Bindings() += FindAs<Button>(name)->Clicked.Subscribe([this] { _ui.HidePanel(*this); });
}

void PackOddsPanel::WriteOdds()
{
    const auto& qualities = _database.AllQualities();
    const auto& players = _database.AllPlayers();
    const auto perCard = PackOdds::CardTiers(_pack, qualities, players);
    const auto inPack = PackOdds::QualitiesInPack(_pack, players);
    const SimulatedPackOdds* measured = _database.GetSimulatedPackOdds(_pack.Id);

    _packName.SetText(_pack.Name);
    for (int tier = 1; tier <= 5; ++tier) {
        auto& row = _tiers[static_cast<std::size_t>(tier)];
        std::string names;
        // Lists only qualities with cards for this pack; a tier without any gets an empty line.
        for (const auto& quality : qualities)
            if (quality.SortQuality == tier && inPack.count(quality.Id))
                names += (names.empty() ? "" : ", ") + quality.Name;
        row.Qualities->SetText(names);
        row.PerCard->SetText(PackOdds::FormatChance(perCard[static_cast<std::size_t>(tier)]));
        // The 0 merely avoids reading through a null pointer; Measured then writes "-" and ignores
        // it.
        row.PerPack->SetText(Measured(measured, measured ? measured->TierChance(tier) : 0.0f));
    }
    // A colon marks a quality with its chance, a rating other than "0" a promised rating; with
    // neither, NO_GUARANTEE is shown even if the pack was measured.
    const bool hasGuarantee = _pack.OverrideQuality.find(':') != std::string::npos || _pack.OverrideRating != "0";
    _guarantee->SetText(hasGuarantee ? Measured(measured, measured ? measured->Guarantee : 0.0f) : NO_GUARANTEE);
    const float rated[] = { measured ? measured->Rated84 : 0.0f, measured ? measured->Rated86 : 0.0f,
                            measured ? measured->Rated90 : 0.0f };
    for (std::size_t i = 0; i < _rated.size(); ++i)
        _rated[i]->SetText(Measured(measured, rated[i]));

    // Tells the player which figures are exact and which are measured, with the number of packs
    // behind them.
    std::string description = "Per card: exact, from the pack's odds. ";
    if (measured)
        description += std::string(MEASURED_MARK) + " measured: " + GetFormatedInt(measured->Packs)
            + " packs opened with the game's draw, as repeated names, the rarer high ratings and the guarantee "
              "come out together.";
    else
        description += "The rest is not measured for this content.";
    _descriptionText.SetText(description);
}

}
