#pragma once
#include "sbc/SbcCatalogue.h"
#include "sbc/SbcListAdapter.h"
#include "ui/View.h"

#include <functional>
#include <string>
#include <vector>

namespace korvel {

class RecyclingList;
struct PlayerControllerContext;

// The challenges of one group, each with its rewards and whether it is solved; a tap on one
// still to solve opens it on its pitch.
class SbcSelectionView : public View {
public:
    static constexpr const char* NAME = "SbcSelectionView";

    SbcSelectionView(std::string name, UIManager& ui, PlayerControllerContext& cards, std::function<void(Player&)> showCard);
    ~SbcSelectionView() override;

    // The challenges of the group whose Id is `groupId`, in the list from the top.
    void Show(const std::string& groupId);
    // Back from a challenge (handed in or left): the list as it was, every entry drawn anew.
    using View::Show;

    const std::vector<Sbc*>& Challenges() const { return _sbcSelectionSelections; }

protected:
    void WhenShown() override;
    void WhenFirstShown() override;

private:
    void GiveList();
    void ChallengeClicked(SbcEntryController& entry);

    SbcCatalogue _catalogue;
    std::string _groupName;
    std::vector<Sbc*> _sbcSelectionSelections;
    RecyclingList& _list;
    SbcListAdapter _adapter;
    std::function<void(Player&)> _showCard;
    bool _canUpdate = false;
};

}
