#include "art/IdDice.h"

namespace korvel {

IdDice::IdDice(std::string_view id, uint64_t salt)
{
    // FNV-1a over the id, then mixed with the salt so that one id can seed several designs.
    uint64_t hash = 0xcbf29ce484222325ULL;
    for (char c : id) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 0x100000001b3ULL;
    }
    // SplitMix64's finaliser spreads ids that differ in one letter over the whole state, so
    // neighbouring ids do not get neighbouring designs.
    uint64_t z = hash ^ (salt * 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    _state = z ^ (z >> 31);
    Next();
}

uint32_t IdDice::Next()
{
    // PCG32 (XSH RR).
    uint64_t old = _state;
    _state = old * 6364136223846793005ULL + 1442695040888963407ULL;
    auto xorShifted = static_cast<uint32_t>(((old >> 18u) ^ old) >> 27u);
    auto rotation = static_cast<uint32_t>(old >> 59u);
    return (xorShifted >> rotation) | (xorShifted << ((32 - rotation) & 31));
}

int IdDice::Range(int low, int high)
{
    if (high <= low)
        return low;
    auto span = static_cast<uint64_t>(high - low) + 1;
    return low + static_cast<int>((static_cast<uint64_t>(Next()) * span) >> 32);
}

double IdDice::Unit()
{
    return Next() / 4294967296.0;
}

}
