#pragma once
#include "sbc/SbcCatalogue.h"
#include "sbc/SbcHandIn.h"
#include "sbc/SbcListAdapter.h"
#include "ui/View.h"

#include <functional>
#include <vector>

namespace korvel {

class RecyclingList;
class RewardPanel;
struct PlayerControllerContext;

// The groups of one category. A tap on a group lists its challenges; once all of them are
// solved, the tap collects the group's reward (shown in the reward panel) and the group shows
// its done mark from then on.
class SbcSubCategoryView : public View {
public:
    static constexpr const char* NAME = "SbcSubCategoryView";

    SbcSubCategoryView(std::string name, UIManager& ui, PlayerControllerContext& cards, GameManager& game,
                       const AchievementsManager& achievements, std::function<void(Player&)> showCard);
    ~SbcSubCategoryView() override;

    // The groups of one category, in the list from the top.
    void Show(const std::vector<Sbc*>& groups);
    // Back from a group's challenges: the list as it was, every entry drawn anew.
    using View::Show;

    void Initialize() override;
    const std::vector<Sbc*>& Groups() const { return _sbcSubCategoryList; }

protected:
    void WhenShown() override;
    void WhenFirstShown() override;

private:
    void GiveList();
    void GroupClicked(SbcEntryController& entry);

    DatabaseManager& _database;
    SbcCatalogue _catalogue;
    SbcHandIn _handIn;
    std::vector<Sbc*> _sbcSubCategoryList;
    RecyclingList& _list;
    SbcListAdapter _adapter;
    std::function<void(Player&)> _showCard;
    bool _canUpdate = false;
    RewardPanel* _rewardPanel = nullptr;
};

}
