#pragma once
#include "data/BaseClass.h"

namespace korvel {

// A nation of the content; cards refer to it by Id.
struct Nation : BaseClass {
    static const RowMapping<Nation>& Mapping()
    {
        static const RowMapping<Nation> mapping = BaseClassMapping<Nation>();
        return mapping;
    }
};

}
