#pragma once
#include "draft/DraftProgress.h"
#include "ui/View.h"

#include <array>
#include <memory>
#include <optional>
#include <string>

namespace korvel {

class AchievementsManager;
class Button;
class DatabaseManager;
class DraftMatchObject;
class DraftRunEnd;
class DraftStore;
class GameManager;
class RichText;
struct PlayerControllerContext;
struct Squad;

// The draft's progress between its matches: the squad and its four matches as a ladder of
// nodes (won green, lost red, still to play white), worked out anew from the saved draft on
// every show, so that a restart between two matches goes on with the next one. Next plays the
// next match, or, when the run is over, ends it: the draft goes and its reward is given in one
// change, announced by the reward panel over the main menu.
class DraftMatchesView : public View {
public:
    static constexpr const char* NAME = "DraftMatchesView";
    static constexpr const char* TITLE = "MATCHES";

    DraftMatchesView(std::string name, UIManager& ui, PlayerControllerContext& cards, GameManager& game,
                     const AchievementsManager& achievements);
    ~DraftMatchesView() override;

    void NextButtonClick();

    DraftMatchObject& MatchObject(int index) { return *_nodes.at(static_cast<std::size_t>(index)); }
    // While the reward panel is being opened for the end of a run: the reward that end gave.
    const std::optional<std::string>& AnnouncedReward() const { return _announcedReward; }

protected:
    void WhenShown() override;
    void WhenHidden() override;

private:
    void DrawNodes();
    void EndDraft();
    void PlayNextMatch(const Squad& opponent);

    DatabaseManager& _database;
    std::unique_ptr<DraftStore> _store;
    std::unique_ptr<DraftRunEnd> _runEnd;
    std::array<DraftMatchObject*, DraftProgress::NODES> _nodes {};
    Button& _nextButton;
    RichText& _nextText;
    RichText& _captionText;
    DraftProgress _progress;
    std::optional<std::string> _announcedReward;
};

}
