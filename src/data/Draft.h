#pragma once
#include "data/Squad.h"

namespace korvel {

// The saved draft: the first eleven (Player, as in every squad), twelve bench cards and
// the four matches ("opponent" or "opponent/us:them" once played).
struct Draft : Squad {
    static constexpr int BENCH_COUNT = 12;
    static constexpr int MATCH_COUNT = 4;

    std::array<std::string, BENCH_COUNT> Bench; // columns Player11 ... Player22
    std::array<std::string, MATCH_COUNT> Match; // columns Match1 ... Match4
    int Rating = 0;
    int Chemistry = 0;

    static const RowMapping<Draft>& Mapping();
};

}
