#pragma once
#include "data/BaseClass.h"

namespace korvel {

// A position code ("ST", "CB" ...); its Id is the code.
struct Position : BaseClass {
    static const RowMapping<Position>& Mapping()
    {
        static const RowMapping<Position> mapping = BaseClassMapping<Position>();
        return mapping;
    }
};

}
