#include "club/NameSearch.h"

#include <gtest/gtest.h>

namespace korvel {
namespace {

struct SearchCase {
    const char* Typed;
    const char* Name;
    bool Found;
};

class NameSearchTest : public testing::TestWithParam<SearchCase> { };

TEST_P(NameSearchTest, FindsTheNameByAnyOfItsWords)
{
    const SearchCase& row = GetParam();
    EXPECT_EQ(NameSearch(row.Typed).Matches(row.Name), row.Found) << '"' << row.Typed << "\" in \"" << row.Name << '"';
}

const SearchCase CASES[] = {
    // Nothing typed, or only spaces: every card.
    { "", "Luka Modric", true },
    { "   ", "Luka Modric", true },
    // Case and accents, either side.
    { "modric", "Luka Modrić", true },
    { "MODRIĆ", "luka modric", true },
    { "jose", "José María Giménez", true },
    { "gimenez", "JOSÉ MARÍA GIMÉNEZ", true },
    { "muller", "Thomas Müller", true },
    { "mueller", "Thomas Müller", false },
    { "strasse", "Jan Straße", true },
    // Letters whose accent no decomposition takes off.
    { "odegaard", "Martin Ødegaard", true },
    { "lewandowski", "Robert Lewandowski", true },
    { "szczesny", "Wojciech Szczęsny", true },
    { "lukasz", "Łukasz Fabiański", true },
    { "hakan", "Hakan Çalhanoğlu", true },
    { "calhanoglu", "Hakan Çalhanoğlu", true },
    { "ilkay", "İlkay Gündoğan", true },
    // Any word, its start only; several words in any order, each must be found.
    { "mod", "Luka Modric", true },
    { "dric", "Luka Modric", false },
    { "luka mod", "Luka Modric", true },
    { "modric luka", "Luka Modric", true },
    { "luka silva", "Luka Modric", false },
    { "maria jose", "José María Giménez", true },
    // Hyphens and dots part words, apostrophes join them (and the part after one still counts).
    { "arnold", "Trent Alexander-Arnold", true },
    { "alexander-arnold", "Trent Alexander-Arnold", true },
    { "ngolo", "N'Golo Kanté", true },
    { "golo", "N’Golo Kanté", true },
    { "n'golo", "N'Golo Kanté", true },
    { "junior", "Vinícius Jr. Junior", true },
    // Other scripts: case folds in Cyrillic and Greek, Greek accents go; names written
    // without spaces are found by any part.
    { "аршавин", "Андрей Аршавин", true },
    { "АРШ", "андрей аршавин", true },
    { "καραγκουνης", "Γιώργος Καραγκούνης", true },
    { "σωκρατης", "ΣΩΚΡΆΤΗΣ", true },
    { "磊", "武磊", true },
    { "本田", "本田圭佑", true },
    { "ケイスケ", "ホンダ・ケイスケ", true },
    { "손흥", "손흥민", true },
    { "흥민", "손흥민", false },
    // Full-width letters read as plain ones.
    { "messi", "Ｌｉｏｎｅｌ Ｍｅｓｓｉ", true },
    // Nothing searchable typed (punctuation, bytes that are not UTF-8): every card.
    { "-", "Luka Modric", true },
    { "\xff", "Luka Modric", true },
};

INSTANTIATE_TEST_SUITE_P(Names, NameSearchTest, testing::ValuesIn(CASES),
                         [](const testing::TestParamInfo<SearchCase>& info) { return "Case" + std::to_string(info.index); });

}
}
