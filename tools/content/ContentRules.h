#pragma once
#include "ContentIndex.h"
#include "ContentProblems.h"
#include "ContentSources.h"

namespace korvel {

// The checks content must pass before anything is written: unique keys, rows that name
// other rows, and texts the game parses (slot texts, links, odds, guarantees, rewards,
// objectives). For sources that declare themselves game content, the game-content rules the
// draw, the store and the matches rely on (tiers, bands, counts: GameContentRules) follow
// once those checks pass.
class ContentRules {
public:
    ContentRules(const ContentSources& sources, const ContentIndex& index);

    // Every problem found, one line each, naming the source and the row.
    ContentProblems Check() const;

private:
    void CheckUniqueKeys(const ContentTable& table, ContentProblems& problems) const;
    void CheckQualities(ContentProblems& problems) const;
    void CheckCards(ContentProblems& problems) const;
    void CheckPacks(ContentProblems& problems) const;
    void CheckFormations(ContentProblems& problems) const;
    void CheckSquads(const ContentTable& squads, int cardCount, ContentProblems& problems) const;
    void CheckChallenges(ContentProblems& problems) const;
    void CheckAchievements(ContentProblems& problems) const;
    void CheckSaveRows(ContentProblems& problems) const;

    void CheckCardKey(const ContentTable& table, std::size_t row, const std::string& column, ContentProblems& problems) const;
    void CheckRewards(const ContentTable& table, std::size_t row, const std::string& column, ContentProblems& problems) const;
    void CheckObjective(const ContentTable& table, std::size_t row, const std::string& column, bool listForm,
                        ContentProblems& problems) const;

    const ContentSources& _sources;
    const ContentIndex& _index;
};

}
