#pragma once
#include "data/BaseClass.h"

namespace korvel {

// A league of the content; clubs and cards refer to it by Id.
struct League : BaseClass {
    static const RowMapping<League>& Mapping()
    {
        static const RowMapping<League> mapping = BaseClassMapping<League>();
        return mapping;
    }
};

}
