/*
 * Holds one achievement row and the mapping that fills its fields from the columns of the same
 * names. ReadAll on that mapping turns a statement's rows into a list of these records.
 */
#pragma once
#include "services/RowMapping.h"

#include <string>

namespace korvel {

// An achievement: reached when the counter named by Category reaches Value.
struct Achievement {
    std::string Id;
    int Img = 0;
    std::string Name;
    std::string Description;
    std::string Category;
    int Value = 0;
    std::string Reward;

    std::string ImageKey() const { return "Achievement/" + std::to_string(Img); }

    static const RowMapping<Achievement>& Mapping()
    {
        // The lambda runs once, on the first call; later calls share the finished mapping, so it
        // must not depend on anything that changes.
        static const RowMapping<Achievement> mapping = [] {
            RowMapping<Achievement> m;
            m.Text("Id", &Achievement::Id)
                .Int("Img", &Achievement::Img)
                .Text("Name", &Achievement::Name)
                .Text("Description", &Achievement::Description)
                .Text("Category", &Achievement::Category)
                .Int("Value", &Achievement::Value)
                .Text("Reward", &Achievement::Reward);
            return m;
        }();
        return mapping;
    }
};

}
