#pragma once
#include "ContentProblems.h"
#include "ContentSources.h"
#include "GeneratorRules.h"
#include "NameMaker.h"

#include <array>
#include <string>
#include <vector>

namespace korvel {

class Random;

// Makes the footballers and their cards from the generator rules, and the prepared squads
// that the rules describe, into the content sources. Everything comes from our own seeded
// generator, seeded per footballer and per rule, so a build gives the same content on every
// machine and a change to one club leaves the others as they were.
//
// The size factor repeats the footballers: size step 0 is the content itself, and every
// further step adds one more squad per club, legends and promo cards, each step seeded on its
// own. So the content at any size holds the content at size 1 unchanged, and the prepared
// squads, picked from step 0, are the same at every size.
class PlayerGenerator {
public:
    PlayerGenerator(const GeneratorRules& rules, ContentSources& sources, int scale);

    // Fills the cards and appends the rules' prepared squads. A squad rule that the cards
    // cannot fill is added to problems.
    void Generate(ContentProblems& problems);

private:
    struct Footballer {
        std::string Id;
        std::string Name;
        std::string Nation;
        std::string Club;
        std::string League;
        std::string Position;
        std::string Face;
        std::string Group;
        int Rating = 0;
        int Step = 0;
        bool Picked = false; // a star or a legend: promo rules pass them by
        bool Legend = false; // has only its legend card
        std::array<int, 6> Attributes {};
    };
    struct Card {
        std::size_t Footballer = 0;
        const GeneratorRules::CardRule* Rule = nullptr;
        int Rating = 0;
        std::array<int, 6> Attributes {};
    };

    void MakeClubSquads(int step);
    void MakeLegends(int step);
    void MakeBaseCards(std::size_t firstFootballer);
    void MakePromoCards(int step, std::size_t firstFootballer);
    void MakeStarCards();
    void WriteCards();
    void WriteSquads(ContentProblems& problems);

    Footballer& AddFootballer(std::string id, std::string group, const std::string& position, int rating,
                              const std::string& nation);
    std::string DrawNation(const GeneratorRules::LeagueRule* home, Random& random) const;
    void MakeAttributes(Footballer& footballer, Random& random) const;
    void AddCard(std::size_t footballer, const GeneratorRules::CardRule& rule, int rating);
    const GeneratorRules::CardRule& BaseRule(int rating) const;

    const GeneratorRules& _rules;
    ContentSources& _sources;
    int _scale;
    NameMaker _names;
    std::vector<Footballer> _footballers;
    std::vector<Card> _cards;
};

}
