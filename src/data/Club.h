#pragma once
#include "data/BaseClass.h"

namespace korvel {

// A club of the content, listed under its league.
struct Club : BaseClass {
    std::string LeagueId;

    static const RowMapping<Club>& Mapping()
    {
        static const RowMapping<Club> mapping = [] {
            auto m = BaseClassMapping<Club>();
            m.Text("LeagueId", &Club::LeagueId);
            return m;
        }();
        return mapping;
    }
};

}
