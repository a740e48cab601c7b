#pragma once
#include "GeneratorRules.h"

#include "core/Random.h"

#include <string>
#include <unordered_set>
#include <vector>

namespace korvel {

// Makes footballers' names from the name parts of their nation's style. Every name is made
// once: a pack never holds two cards of one name, and the draft tells footballers apart by
// name and nation, so two footballers sharing a name would read as one.
class NameMaker {
public:
    explicit NameMaker(const std::vector<GeneratorRules::NameStyle>& styles);

    // Keeps a name given by hand (a star's) from being made again.
    void Reserve(const std::string& name);
    // A new name of the style, drawn from random, never with three equal letters in a row
    // (the join of two surname parts would now and then make one). Throws ContentRefused
    // when the style's parts give no new name any more (the content then needs more parts).
    std::string Make(std::size_t style, Random& random);

private:
    std::string Surname(const GeneratorRules::NameStyle& style, Random& random) const;

    const std::vector<GeneratorRules::NameStyle>& _styles;
    std::unordered_set<std::string> _taken;
};

}
