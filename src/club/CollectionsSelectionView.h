#pragma once
#include "club/Collection.h"
#include "club/SelectionController.h"
#include "ui/SelectionGridAdapter.h"
#include "ui/View.h"

#include <string>
#include <vector>

namespace korvel {

class DropdownPanel;
class FilterPanel;
class ImageLibrary;
class RecyclingGrid;

// The groups of one collection category (the qualities, the nations or the clubs that have
// cards), each with the share of its cards the player owns; a tap opens the group's cards.
// The clubs can be narrowed to one league through the dropdown.
class CollectionsSelectionView : public View {
public:
    static constexpr const char* NAME = "CollectionsSelectionView";

    CollectionsSelectionView(std::string name, UIManager& ui, DatabaseManager& database, ImageLibrary& images);
    ~CollectionsSelectionView() override;

    // Opens a category ("Cards", "Nations" or "Clubs") with fresh counts; another text keeps
    // the previous list.
    void Show(const std::string& category);
    // Back from a group's cards: the list as it was.
    using View::Show;

    void Initialize() override;
    const std::vector<const BaseClass*>& Groups() const { return _groups; }

protected:
    void WhenShown() override;
    void WhenFirstShown() override;

private:
    void GiveGrid();
    // A tap on a group opens its cards.
    void GroupClicked(const BaseClass& record);
    void LeaguePicked(const BaseClass& record);
    // Closes the dropdown and opens another category in this view.
    void SwitchCategory(const char* category);

    Collection _collection;
    std::string _selectedCategory;
    std::vector<const BaseClass*> _groups;
    // The league the clubs are narrowed to, when one is picked.
    std::string _leagueName;
    RecyclingGrid& _grid;
    SelectionGridAdapter<SelectionController> _adapter;
    bool _canUpdate = false;
    FilterPanel* _filterPanel = nullptr;
    DropdownPanel* _dropdown = nullptr;
    Button* _cardsCategoryButton = nullptr;
    Button* _nationsCategoryButton = nullptr;
    Button* _clubsCategoryButton = nullptr;
    Button* _leagueFilterButton = nullptr;
    Button* _allClubsButton = nullptr;
    std::vector<Button*> _dropdownButtons;
    std::vector<Button*> _dropdownClubsButtons;
};

}
