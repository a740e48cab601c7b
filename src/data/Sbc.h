#pragma once
#include "services/RowMapping.h"

#include <string>

namespace korvel {

// A challenge group (listed under the category button Category) or a challenge of the
// group whose Id equals SubCategory. Completed is filled from the save.
struct Sbc {
    std::string Id;
    std::string Image;
    std::string Name;
    std::string Description;
    int Category = 0;
    int Cost = 0;
    int SubCategory = 0;
    std::string Rewards;
    int NoSaving = 0;
    bool Completed = false;

    static const RowMapping<Sbc>& Mapping()
    {
        static const RowMapping<Sbc> mapping = [] {
            RowMapping<Sbc> m;
            m.Text("Id", &Sbc::Id)
                .Text("Image", &Sbc::Image)
                .Text("Name", &Sbc::Name)
                .Text("Description", &Sbc::Description)
                .Int("Category", &Sbc::Category)
                .Int("Cost", &Sbc::Cost)
                .Int("SubCategory", &Sbc::SubCategory)
                .Text("Rewards", &Sbc::Rewards)
                .Int("NoSaving", &Sbc::NoSaving);
            return m;
        }();
        return mapping;
    }
};

}
