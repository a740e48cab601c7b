/*
 * Fills a pop-up grid with records and announces the one tapped. Show goes through Open, which
 * swaps in the new list and title before the panel is shown; GiveGrid then hands the list to the
 * adapter, which works with FilterController entries. A tap comes back through the adapter to
 * Picked, which hides the panel and fires SelectionPicked.
 */
#include "club/FilterPanel.h"

#include "engine/RecyclingGrid.h"
#include "ui/ScreenParts.h"
#include "ui/UIManager.h"

#include <cctype>

namespace korvel {

namespace {
constexpr Vec2 SIZE { 1000.0f, 1560.0f };

RecyclingGrid& AddGrid(Node& panel)
{
    auto& grid = panel.Add<RecyclingGrid>("_filterScroll");
    // The width of 960 holds three cells of 290 and two gaps of 30, 930 in all, so cells more than
    // 10 wider need a wider panel.
    grid.SetRect({ 20, 170, SIZE.X - 40.0f, SIZE.Y - 200.0f });
    grid.SetClipsChildren(true);
    grid.SetCrossCount(3);
    grid.SetCellSize({ FilterController::WIDTH, FilterController::HEIGHT });
    grid.SetSpacing({ 30.0f, 30.0f });
    grid.SetPadding({ 0.0f, 10.0f, 0.0f, 30.0f });
    return grid;
}

RichText& Build(Node& panel)
{
    MakePopUp(panel, SIZE);
    AddCloseButton(panel);
    return AddPanelTitle(panel, "");
}

// The panel's title for a kind of record.
std::string TitleOf(const std::string& kind)
{
    if (kind == "Cards")
        return "QUALITIES";
    if (kind == "Squads")
        return "SAVED SQUADS";
    std::string title = kind;
    for (char& letter : title)
        letter = static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
    return title;
}
}

FilterPanel::FilterPanel(std::string name, UIManager& ui, DatabaseManager& database, ImageLibrary& images)
    : Panel(std::move(name), ui, Setup { PopUpAnimation() }),
      _lists(database),
      _titleText(Build(*this)),
      _grid(AddGrid(*this)),
      _adapter(_grid, [this, &database, &images](Node& grid) -> FilterController& {
          return grid.Add<FilterController>("entry", _lists, images, database, _ui.Tweens());
      })
{
}

FilterPanel::~FilterPanel() = default;

void FilterPanel::Show(const std::string& kind)
{
    Open(kind, {});
}

void FilterPanel::Show(const std::string& kind, const std::string& leagueId)
{
    Open(kind, leagueId);
}

void FilterPanel::Open(const std::string& kind, const std::string& leagueId)
{
    // An unknown kind gives no list, so entries and title stay and the panel still opens with
    // them; a known kind without records gives an empty list, which does replace them.
    if (auto entries = _lists.Entries(kind, leagueId)) {
        _entries = std::move(*entries);
        _titleText.SetText(TitleOf(kind));
    }
    Panel::Show();
}

void FilterPanel::WhenShown()
{
    // False until WhenFirstShown has bound the click action and given the grid its first list;
    // later shows give it here.
    if (_canUpdate)
        GiveGrid();
    for (const char* name : { "_backgroundButton", "_closeButton" })
        Bindings() += FindAs<Button>(name)->Clicked.Subscribe([this] { _ui.HidePanel(*this); });
}

void FilterPanel::WhenFirstShown()
{
    _adapter.OnFilterClickAction = [this](const BaseClass& record) { Picked(record); };
    _canUpdate = true;
    GiveGrid();
}

void FilterPanel::GiveGrid()
{
    _adapter.SetItems(_entries);
    if (!_entries.empty())
        _grid.ScrollToTop();
}

void FilterPanel::Picked(const BaseClass& record)
{
    // The panel closes first, so that a listener may open another one.
    _ui.HidePanel(*this);
    SelectionPicked.Fire(record);
}

}
