#pragma once
#include "ContentIndex.h"
#include "ContentProblems.h"
#include "ContentSources.h"

namespace korvel {

// The rules the game's own content must meet on top of ContentRules' checks, because the
// draw, the store, the draft, the daily matches, the challenges and the minigames rely on
// them: every tier and the special qualities, the records and packs with fixed roles, card
// worth that ranks the rarer tier first and fills the draft's offers, packs that can always
// be filled, formations whose slot numbers mean what the match pickers expect, prepared
// squads in every opponent band, challenges that can be reached, and the achievements the
// platform declares. ContentRules applies them to sources that declare themselves game
// content; test fixtures, which hold only what their tests need, are spared.
class GameContentRules {
public:
    GameContentRules(const ContentSources& sources, const ContentIndex& index);

    void Check(ContentProblems& problems) const;

private:
    void CheckQualities(ContentProblems& problems) const;
    void CheckRecords(ContentProblems& problems) const;
    void CheckCards(ContentProblems& problems) const;
    void CheckWorth(ContentProblems& problems) const;
    void CheckDraftBands(ContentProblems& problems) const;
    void CheckPacks(ContentProblems& problems) const;
    void CheckFormations(ContentProblems& problems) const;
    void CheckSquadBands(ContentProblems& problems) const;
    void CheckChallenges(ContentProblems& problems) const;
    void CheckAchievements(ContentProblems& problems) const;

    bool HasRow(const char* table, const std::string& id) const;
    int TierOf(const std::string& quality) const;

    const ContentSources& _sources;
    const ContentIndex& _index;
};

}
