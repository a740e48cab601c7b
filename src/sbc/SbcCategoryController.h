#pragma once
#include "data/Sbc.h"
#include "engine/Button.h"

#include <string>
#include <vector>

namespace korvel {

class Box;
class RichText;
class SbcCatalogue;

// One category button of the challenges: its picture, title and what it holds, and how many
// of its groups are solved (or available).
class SbcCategoryController : public Button {
public:
    SbcCategoryController(std::string name, int categoryId, std::string title, std::string hint, std::string icon);

    // SetSbcCategory: the category's groups and the count.
    void SetSbcCategory(const SbcCatalogue& catalogue);

    int CategoryId() const { return _categoryId; }
    const std::string& Title() const { return _title; }
    const std::vector<Sbc*>& Groups() const { return _categorySbc; }

private:
    int _categoryId;
    std::string _title;
    Box& _box;
    RichText& _countText;
    std::vector<Sbc*> _categorySbc;
};

}
