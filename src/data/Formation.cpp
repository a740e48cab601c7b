/*
 * Ties the columns Player0 to Player10 and Lines to a formation's fields, adding them once to
 * those of BaseClassMapping.
 */
#include "data/Formation.h"

namespace korvel {

const RowMapping<Formation>& Formation::Mapping()
{
    static const RowMapping<Formation> mapping = [] {
        auto m = BaseClassMapping<Formation>();
        for (int i = 0; i < SLOT_COUNT; ++i)
            m.TextAt<&Formation::Player>("Player" + std::to_string(i), static_cast<std::size_t>(i));
        m.Text("Lines", &Formation::Lines);
        return m;
    }();
    return mapping;
}

}
