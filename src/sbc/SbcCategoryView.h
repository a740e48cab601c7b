#pragma once
#include "sbc/SbcCatalogue.h"
#include "ui/View.h"

#include <array>

namespace korvel {

class SbcCategoryController;

// The door of the challenges: one button per category with how many of its groups are
// solved; a tap lists the category's groups.
class SbcCategoryView : public View {
public:
    static constexpr const char* NAME = "SbcCategoryView";
    static constexpr const char* TITLE = "SBC";
    static constexpr std::size_t CATEGORY_COUNT = 4;

    SbcCategoryView(std::string name, UIManager& ui, DatabaseManager& database);

    // The title of a category button (empty for another number).
    static std::string CategoryTitle(int categoryId);
    const std::array<SbcCategoryController*, CATEGORY_COUNT>& Categories() const { return _sbcCategoryControllers; }

protected:
    void WhenShown() override;

private:
    void CategoryClicked(const SbcCategoryController& category);

    SbcCatalogue _catalogue;
    std::array<SbcCategoryController*, CATEGORY_COUNT> _sbcCategoryControllers {};
};

}
