#include "data/Formation.h"

namespace korvel {

const RowMapping<Formation>& Formation::Mapping()
{
    static const RowMapping<Formation> mapping = [] {
        auto m = BaseClassMapping<Formation>();
        for (int i = 0; i < SLOT_COUNT; ++i)
            m.TextAt("Player" + std::to_string(i),
                     [i](Formation& f) -> std::string& { return f.Player[static_cast<std::size_t>(i)]; });
        m.Text("Lines", &Formation::Lines);
        return m;
    }();
    return mapping;
}

}
