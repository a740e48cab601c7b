#include "NameMaker.h"
#include "ContentProblems.h"

namespace korvel {

namespace {
// Tries of a plain name before a double surname, and of those before giving up.
constexpr int PLAIN_TRIES = 40;
constexpr int DOUBLE_TRIES = 40;

template <typename List>
const auto& Pick(const List& list, Random& random)
{
    return list[static_cast<std::size_t>(random.Range(0, static_cast<int>(list.size()) - 1))];
}
}

NameMaker::NameMaker(const std::vector<GeneratorRules::NameStyle>& styles) : _styles(styles) { }

void NameMaker::Reserve(const std::string& name)
{
    _taken.insert(name);
}

std::string NameMaker::Surname(const GeneratorRules::NameStyle& style, Random& random) const
{
    std::string surname = Pick(style.LastStart, random) + Pick(style.LastEnd, random);
    if (!style.Particles.empty() && random.NextFloat() < style.ParticleShare)
        surname = Pick(style.Particles, random) + " " + surname;
    return surname;
}

std::string NameMaker::Make(std::size_t styleIndex, Random& random)
{
    const auto& style = _styles.at(styleIndex);
    for (int attempt = 0; attempt < PLAIN_TRIES + DOUBLE_TRIES; ++attempt) {
        std::string name = Pick(style.First, random) + " " + Surname(style, random);
        // Crowded styles fall back on double surnames, which are plentiful.
        if (attempt >= PLAIN_TRIES)
            name += "-" + Pick(style.LastStart, random) + Pick(style.LastEnd, random);
        if (_taken.insert(name).second)
            return name;
    }
    throw ContentRefused({ "generator/names.json (Style \"" + style.Style
                           + "\"): its name parts give no new names any more; add first names or surname parts" });
}

}
