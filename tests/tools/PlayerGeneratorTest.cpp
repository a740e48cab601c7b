/*
 * Breaks the content in one way per case and checks that the builder refuses it with a message
 * pointing at the cause. Each case in the table pairs a change to the source files with the text
 * the error output must contain, and the parameterized test at the end applies the change to a new
 * copy, runs the builder and examines the outcome. Cases share no files, so their order is free.
 * Many expected texts carry row numbers or counts from the real content, so adding, removing or
 * moving rows there can require new texts here.
 */
#include "tools/BrokenContentCase.h"

#include <gtest/gtest.h>

namespace korvel {
namespace {

namespace fs = std::filesystem;
using json = nlohmann::json;

// Each entry holds the case's name, the change and the expected message. A change should break a
// single rule, or another error could be reported in place of the expected one. Rows are numbered
// from 0 in the messages, as in the edits: t[1] is reported as [1].
const std::vector<BrokenContentCase> RULE_CASES {
    { "a nation of no naming style",
      [](const auto& c) { c.Edit("generator/nations.json", [](json& t) { Row(t, "Nation", "1")["Names"] = "norse"; }); },
      "generator/nations.json[0] (Nation \"1\"): Names \"norse\" names no Style of generator/names.json" },
    { "a nation without a rule",
      [](const auto& c) { c.Edit("generator/nations.json", [](json& t) { t.erase(t.begin() + 39); }); },
      "generator/nations.json: nation \"40\" of Nations.json has no rule" },
    { "a misspelt field", [](const auto& c) { c.Edit("generator/squad.json", [](json& t) { t[1]["Ofset"] = t[1]["Offset"]; }); },
      "generator/squad.json[1] (Group \"Bench\"): unknown field Ofset" },
    { "a range upside down", [](const auto& c) { c.Edit("generator/squad.json", [](json& t) {
                                                     // The low end, 0, lies above the high end, -6. Both
                                                     // are whole numbers in a list of two, so only their
                                                     // order is wrong.
                                                     t[1]["Offset"] = { 0, -6 };
                                                 }); },
      "generator/squad.json[1] (Group \"Bench\"): Offset must be [low, high]" },
    { "a league weaker at its best than at its worst",
      [](const auto& c) { c.Edit("generator/leagues.json", [](json& t) { Row(t, "League", "13")["Worst"] = 90; }); },
      "generator/leagues.json[0] (League \"13\"): Worst must not be above Best" },
    { "a league with clubs but no rule",
      [](const auto& c) { c.Edit("generator/leagues.json", [](json& t) { t.erase(t.end() - 1); }); },
      "generator/leagues.json: league \"20\" has clubs in Clubs.json but no rule" },
    { "a position without attributes",
      [](const auto& c) { c.Edit("generator/positions.json", [](json& t) { t.erase(t.begin()); }); },
      "generator/positions.json: position \"GK\" of Positions.json has no attribute profile" },
    { "attributes short of six",
      [](const auto& c) {
          // Three values of the right type, so the length of the list is the only thing to refuse.
          c.Edit("generator/positions.json", [](json& t) { Row(t, "Position", "ST")["Attributes"] = { 3, 5, -8 }; });
      },
      "generator/positions.json[16] (Position \"ST\"): Attributes must be a list of 6 whole numbers" },
    { "a quality without a card rule",
      [](const auto& c) {
          c.Edit("generator/cards.json", [](json& t) {
              // Searches by quality instead of using a fixed index, so the case survives a change
              // in the order of the card rules.
              for (auto row = t.begin(); row != t.end(); ++row)
                  if ((*row)["Quality"] == "derby") {
                      t.erase(row);
                      // Erasing from the array invalidates the iterator, so the loop must not take
                      // another step.
                      return;
                  }
          });
      },
      "generator/cards.json: quality \"derby\" of PlayerQuality.json has no rule for its cards" },
    { "two top bands",
      [](const auto& c) { c.Edit("generator/cards.json", [](json& t) { Row(t, "Quality", "silver").erase("BelowRating"); }); },
      "generator/cards.json: the Base rules need exactly one band without BelowRating (the top band), not 2" },
    { "a card rule of no kind",
      [](const auto& c) { c.Edit("generator/cards.json", [](json& t) { Row(t, "Quality", "derby")["Kind"] = "Special"; }); },
      "generator/cards.json[6] (Quality \"derby\"): Kind \"Special\" must be Base, Promo, Legend or Stars" },
    { "promo cards from an unknown group",
      [](const auto& c) {
          // Only the group name is changed, to one that squad.json does not define; the rest of
          // the rule stays as it was.
          c.Edit("generator/cards.json", [](json& t) { Row(t, "Quality", "rising")["Groups"] = { "Academy" }; });
      },
      "generator/cards.json[5] (Quality \"rising\"): group \"Academy\" names no Group of generator/squad.json" },
    { "a star in the generated ids", [](const auto& c) { c.Edit("generator/stars.json", [](json& t) { t[0]["Id"] = "1001"; }); },
      "generator/stars.json[0] (Id \"1001\"): Id \"1001\" must be a whole number from 1 to 999" },
    { "a star with a second base card",
      [](const auto& c) {
          // Appended behind the star's existing cards, which is why the message points at
          // Cards[2], the third one.
          c.Edit("generator/stars.json", [](json& t) { t[0]["Cards"].push_back({ { "Quality", "gold" }, { "Rating", 88 } }); });
      },
      "generator/stars.json[0] (Id \"1\") Cards[2]: Quality \"gold\" is a base quality" },
    { "a squad picked from a club and a league",
      [](const auto& c) { c.Edit("generator/squads.json", [](json& t) { t[0]["League"] = "13"; }); },
      "generator/squads.json[0] (Id \"1\"): needs exactly one of Club, League and Nation" },
    { "a squad whose pool cannot fill eleven slots",
      [](const auto& c) { c.Edit("generator/squads.json", [](json& t) { t[0]["Qualities"] = { "milestone" }; }); },
      "generator/squads.json[0] (Id \"1\"): its pool has only 0 footballers for the 11 slots" },
    { "a club id the card ids cannot be built from",
      [](const auto& c) { c.Edit("Clubs.json", [](json& t) { t[135]["Id"] = "fjell"; }); },
      "Clubs.json[135] (Id \"fjell\"): Id must be a whole number from 1 to 499" },
    { "name parts that run out",
      [](const auto& c) {
          c.Edit("generator/names.json", [](json& t) {
              // A reference, so the assignments below change the row inside the table and not a
              // copy of it.
              auto& nordic = Row(t, "Style", "nordic");
              // With one entry in each of the three lists, first name and joined surname can only
              // give "Aksel Bergstad". The build needs more names than that for the style's
              // footballers.
              nordic["First"] = { "Aksel" };
              nordic["LastStart"] = { "Berg" };
              nordic["LastEnd"] = { "stad" };
          });
      },
      "generator/names.json (Style \"nordic\"): its name parts give no new names any more" },
    { "cards listed beside the rules", [](const auto& c) { std::ofstream(c.SourcesDir() / "players.json") << "[]"; },
      "players.json: the cards come from players.json or from the rules in generator/, not both" },
    { "malformed rules", [](const auto& c) { std::ofstream(c.SourcesDir() / "generator" / "squad.json") << "[{\"Group\": "; },
      "generator/squad.json: malformed JSON" },
    { "a rule file missing", [](const auto& c) { fs::remove(c.SourcesDir() / "generator" / "worth.json"); },
      "generator/worth.json: missing" },
};

// Adds nothing of its own; it gives TEST_P a fixture that carries the case as its parameter.
class GeneratorRule : public testing::TestWithParam<BrokenContentCase> { };

TEST_P(GeneratorRule, BreakingItRefusesTheContentNamingTheRule)
{
    // A new copy for each case, so one case's damage cannot reach the next.
    const GameContentCopy content;
    // The change must come before Run(), which works on the sources as they are at that moment.
    GetParam().Change(content);
    const auto outcome = content.Run();
    EXPECT_EQ(outcome.ExitCode, 1);
    // The exit code alone would also accept a refusal for some other reason, so the case's own
    // message has to appear.
    EXPECT_TRUE(HasLineWith(outcome.Errors, GetParam().Expected)) << outcome.Errors;
    EXPECT_NE(outcome.Errors.find("content refused"), std::string::npos) << outcome.Errors;
    // A refusal must not leave an output directory behind, not even a partly filled one.
    EXPECT_FALSE(fs::exists(content.OutDir()));
}

// The naming function gives each case its own test name in place of a bare index.
INSTANTIATE_TEST_SUITE_P(BrokenGeneratorRules, GeneratorRule, testing::ValuesIn(RULE_CASES), BrokenContentTestName);

}
}
