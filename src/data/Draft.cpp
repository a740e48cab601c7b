/*
 * Builds, on first use, the one mapping between the columns of a saved draft row and the fields of
 * Draft, on top of those BaseClassMapping supplies.
 */
#include "data/Draft.h"

namespace korvel {

const RowMapping<Draft>& Draft::Mapping()
{
    static const RowMapping<Draft> mapping = [] {
        auto m = BaseClassMapping<Draft>();
        m.Text("Formation", &Draft::Formation);
        for (int i = 0; i < SLOT_COUNT; ++i)
            m.TextAt<&Draft::Player>("Player" + std::to_string(i), static_cast<std::size_t>(i));
        // Bench columns continue the numbering of the eleven: Bench[0] is Player11.
        for (int i = 0; i < BENCH_COUNT; ++i)
            m.TextAt<&Draft::Bench>("Player" + std::to_string(SLOT_COUNT + i), static_cast<std::size_t>(i));
        for (int i = 0; i < MATCH_COUNT; ++i)
            m.TextAt<&Draft::Match>("Match" + std::to_string(i + 1), static_cast<std::size_t>(i));
        m.Int("Rating", &Draft::Rating).Int("Chemistry", &Draft::Chemistry).Int("Overall", &Draft::Overall);
        return m;
    }();
    return mapping;
}

}
