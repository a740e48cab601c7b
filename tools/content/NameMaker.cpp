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

// The next character of UTF-8 text as a code point, folded to lower case for the Latin
// letters of the name parts (ASCII and Latin-1); `at` moves past it.
char32_t NextLetter(const std::string& text, std::size_t& at)
{
    const auto lead = static_cast<unsigned char>(text[at++]);
    int more = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : 0;
    char32_t point = more == 0 ? lead : lead & (0x3F >> more);
    for (; more > 0 && at < text.size(); --more)
        point = (point << 6) | (static_cast<unsigned char>(text[at++]) & 0x3F);
    if ((point >= U'A' && point <= U'Z') || (point >= 0xC0 && point <= 0xDE && point != 0xD7))
        point += 0x20;
    return point;
}

// "Corrra": a surname part ending in the letters the next one starts with.
bool HasThreeEqualLettersInARow(const std::string& name)
{
    char32_t previous = 0;
    int run = 0;
    for (std::size_t at = 0; at < name.size();) {
        const char32_t letter = NextLetter(name, at);
        run = letter == previous ? run + 1 : 1;
        previous = letter;
        if (run == 3)
            return true;
    }
    return false;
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
        if (!HasThreeEqualLettersInARow(name) && _taken.insert(name).second)
            return name;
    }
    throw ContentRefused({ "generator/names.json (Style \"" + style.Style
                           + "\"): its name parts give no new names any more; add first names or surname parts" });
}

}
