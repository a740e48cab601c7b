/*
 * Shows the draft's run as a ladder and leads on to its next match or its end. The constructor
 * builds the nodes once; each show reads the saved draft into _progress and redraws from it, and a
 * click on the button acts on that same _progress. A finished run first goes through DraftRunEnd,
 * which changes the save; then the view gives way to the main view and the reward panel opens.
 */
#include "draft/DraftMatchesView.h"

#include "data/DatabaseManager.h"
#include "draft/DraftMatchObject.h"
#include "draft/DraftRunEnd.h"
#include "draft/DraftStore.h"
#include "matches/MatchOpponentView.h"
#include "progress/RewardPanel.h"
#include "ui/PlayerControllerContext.h"
#include "ui/ScreenParts.h"
#include "ui/TopMenuController.h"
#include "ui/TopMenuObjectLeft.h"
#include "ui/TopMenuObjectMiddle.h"
#include "ui/UIManager.h"
#include "ui/UiLook.h"

namespace korvel {

namespace {
constexpr float NODES_TOP = TopMenuController::HEIGHT + 30.0f;
constexpr float NODE_GAP = 26.0f;
constexpr float NEXT_HEIGHT = 150.0f;

Button& AddNextButton(Node& view)
{
    auto& button = AddLabelButton(view, "_nextButton", "", { 0, 0, 760, NEXT_HEIGHT }, UiLook::GOLD_BOX, UiLook::SURFACE);
    // Anchor and pivot are both at the bottom centre, so the button's lower edge keeps 60 above
    // the view's, whatever the screen's height.
    button.SetAnchor({ 0.5f, 1.0f });
    button.SetPivot({ 0.5f, 1.0f });
    button.SetPosition({ 0.0f, -60.0f });
    return button;
}
}

// The initialisers lean on the order the fields are declared in: _runEnd takes *_store and
// _nextText is looked up inside _nextButton, so _store and _nextButton must stay declared before
// them.
DraftMatchesView::DraftMatchesView(std::string name, UIManager& ui, PlayerControllerContext& cards, GameManager& game,
                                   const AchievementsManager& achievements)
    : View(std::move(name), ui, Setup { FadeInAnimation(), true }),
      _database(cards.Database),
      _store(std::make_unique<DraftStore>(cards.Database, cards.Unseeded)),
      _runEnd(std::make_unique<DraftRunEnd>(cards.Database, *_store, game, achievements, cards.Unseeded)),
      _nextButton(AddNextButton(*this)),
      _nextText(*_nextButton.FindAs<RichText>("Text")),
      _captionText(AddText(*this, "_captionText", "", { 40, 0, 1000, 60 }, 36.0f, TextAlign::Centre))
{
    for (int i = 0; i < DraftProgress::NODES; ++i) {
        auto& node = Add<DraftMatchObject>("node" + std::to_string(i));
        // Nodes stand 206 apart (180 high and a gap of 26), so node 2 begins at NODES_TOP + 412.
        // Each rung fills a gap: rung 0 begins at NODES_TOP + 180, and its x of 530 with a width
        // of 20 centres it under a node that spans 40 to 1040.
        node.SetRect({ 40.0f, NODES_TOP + static_cast<float>(i) * (DraftMatchObject::SIZE.Y + NODE_GAP), DraftMatchObject::SIZE.X,
                       DraftMatchObject::SIZE.Y });
        _nodes[static_cast<std::size_t>(i)] = &node;
        // The ladder's rung to the next node.
        if (i + 1 < DraftProgress::NODES)
            AddBox(*this, "rung" + std::to_string(i),
                   { 530.0f, NODES_TOP + static_cast<float>(i) * (DraftMatchObject::SIZE.Y + NODE_GAP) + DraftMatchObject::SIZE.Y,
                     20.0f, NODE_GAP },
                   BoxLook { UiLook::OUTLINE })
                .SetBlocksTouches(false);
    }
    // Drawn for the shortest screen; on a taller one the ladder keeps to the middle.
    for (std::size_t i = 0; i < ChildCount(); ++i) {
        // This loop has to come after the ladder is built, or nodes and rungs would not be pinned.
        // The button and the caption are left out because they hang from the bottom edge.
        Node& part = ChildAt(i);
        if (&part != &_nextButton && &part != &_captionText)
            PinToMiddle(part, { part.Position().X, part.Position().Y, part.Size().X, part.Size().Y }, ShortViewHeight(true));
    }
    _captionText.SetAnchor({ 0.0f, 1.0f });
    _captionText.SetPivot({ 0.0f, 1.0f });
    // The button takes up 60 to 210 above the bottom edge; with 20 between them, the caption's
    // lower edge lies at 230.
    _captionText.SetPosition({ 40.0f, -60.0f - NEXT_HEIGHT - 20.0f });
    _captionText.SetTint(UiLook::TEXT_MUTED);
    TopMenuController& topMenu = ui.TopMenu();
    LeftButton = &topMenu.Left();
    MiddleButton = &topMenu.Middle();
}

DraftMatchesView::~DraftMatchesView() = default;

void DraftMatchesView::WhenShown()
{
    BindTopMenu(LeftButton->GetButton(), [this] { _ui.ShowPreviousView(); });
    Bindings() += _nextButton.Clicked.Subscribe([this] { NextButtonClick(); });
    DrawNodes();
}

void DraftMatchesView::WhenHidden()
{
    // The squad's node needs only its outline reset after this loop, as its score is drawn blank.
    for (std::size_t i = 1; i < _nodes.size(); ++i)
        _nodes[i]->NodeHidden();
    _nodes[0]->SetOutline(UIManager::WhiteColor);
}

void DraftMatchesView::DrawNodes()
{
    const Draft* draft = _store->SavedDraft();
    // Without a draft the default progress has NextMatch 0, so Over() is true, and its matches are
    // unplayed with no opponent: their nodes show neither a name nor an Overall.
    _progress = draft ? DraftProgress::Read(DraftStore::GetMatches(*draft)) : DraftProgress {};
    MiddleButton->ShowTitle(TITLE, std::to_string(_progress.Wins) + (_progress.Wins == 1 ? " WIN" : " WINS"));
    DraftMatchObject& squad = *_nodes[0];
    squad.SetNode("YOUR DRAFT", draft ? draft->Formation : std::string(), draft ? draft->Overall : 0);
    squad.SetOutline(UIManager::GreenColor);
    squad.SetScore("", UiLook::TEXT);
    squad.SetState("READY", UIManager::GreenColor);
    for (int i = 1; i < DraftProgress::NODES; ++i) {
        const DraftProgress::Node& entry = _progress.Nodes[static_cast<std::size_t>(i)];
        DraftMatchObject& node = *_nodes[static_cast<std::size_t>(i)];
        // An opponent with no prepared squad gets an Overall of 0, which SetNode hides.
        const Squad* opponent = entry.Opponent.empty() ? nullptr : _database.GetPreSavedSquad(entry.Opponent);
        node.SetNode("MATCH " + std::to_string(i), entry.Opponent, opponent ? opponent->Overall : 0);
        switch (entry.Result) {
        case DraftProgress::Outcome::Won:
            node.SetOutline(UIManager::GreenColor);
            node.SetScore(entry.Score, UIManager::GreenColor);
            node.SetState("WON", UIManager::GreenColor);
            break;
        case DraftProgress::Outcome::Lost:
            node.SetOutline(UIManager::RedColor);
            node.SetScore(entry.Score, UIManager::RedColor);
            node.SetState("LOST", UIManager::RedColor);
            break;
        case DraftProgress::Outcome::Unplayed:
            node.SetOutline(UIManager::WhiteColor);
            node.SetScore("", UiLook::TEXT);
            // After a loss NextMatch is 0, which i never equals here, so the matches left over
            // read "TO PLAY" and none reads "NEXT".
            node.SetState(i == _progress.NextMatch ? "NEXT" : "TO PLAY",
                          i == _progress.NextMatch ? UiLook::GOLD : UiLook::TEXT_MUTED);
            break;
        }
    }
    if (!draft) {
        _nextText.SetText("MAIN MENU");
        _captionText.SetText("No draft in progress");
    } else if (!_progress.Over()) {
        _nextText.SetText("PLAY MATCH " + std::to_string(_progress.NextMatch));
        _captionText.SetText("Next: " + _progress.NextOpponent);
    } else {
        _nextText.SetText("COLLECT REWARD");
        _captionText.SetText(_progress.Wins == DraftProgress::NODES - 1 ? "Four wins: the draft is yours!" : "The draft is over");
    }
}

void DraftMatchesView::NextButtonClick()
{
    // No draft and a finished run have different words on the button, yet both go to EndDraft.
    if (!_store->SavedDraft() || _progress.Over()) {
        EndDraft();
        return;
    }
    if (const Squad* opponent = _database.GetPreSavedSquad(_progress.NextOpponent))
        PlayNextMatch(*opponent);
}

void DraftMatchesView::EndDraft()
{
    // The save is changed first, so the reward is already given when the views change. An empty
    // ending (no draft, or a run not over) still leads back to the main view, only without a
    // panel.
    const auto ending = _runEnd->EndDraft();
    _ui.ResetHistoryToMainView();
    _ui.ShowPreviousView();
    if (!ending)
        return;
    RewardPanel* panel = _ui.GetPanel<RewardPanel>();
    if (!panel)
        return;
    // The panel draws the draft's reward through DraftPanelRewards, which hands it the one
    // this end has just given.
    _announcedReward = ending->Reward;
    // The panel has to read AnnouncedReward during this call, as it is cleared right after.
    // AlreadyGranted is passed because DraftRunEnd has put the reward into the save.
    _ui.ShowPanel(*panel, DraftRunEnd::RewardPanelText(ending->Wins), RewardPanel::Grant::AlreadyGranted);
    _announcedReward.reset();
}

void DraftMatchesView::PlayNextMatch(const Squad& opponent)
{
    // The opponent's squad first, then the draft's side, which cannot be changed, then the match.
    if (const Draft* draft = _store->SavedDraft())
        _ui.ShowView<MatchOpponentView>(opponent, *draft, true);
}

}
