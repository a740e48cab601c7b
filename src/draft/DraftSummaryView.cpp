/*
 * Shows a finished draft as a timed sequence: the gauges fill, the best cards fade in, then the
 * leagues and nations, and last the button to the matches appears. Show keeps the draft, and
 * WhenShown binds the buttons and starts AnimateDraftSummary, which looks the cards up through the
 * store and ranks them with DraftSummary. ResetDraftSummary gives the blank state the tweens start
 * from; it runs on construction, before each animation and on hiding.
 */
#include "draft/DraftSummaryView.h"

#include "draft/DraftMatchesView.h"
#include "draft/DraftStore.h"
#include "draft/DraftSummary.h"
#include "engine/ImageLibrary.h"
#include "engine/Tweener.h"
#include "ui/PlayerController.h"
#include "ui/PlayerControllerContext.h"
#include "ui/ScreenParts.h"
#include "ui/TopMenuController.h"
#include "ui/TopMenuObjectLeft.h"
#include "ui/TopMenuObjectMiddle.h"
#include "ui/UIManager.h"
#include "ui/UiLook.h"

namespace korvel {

namespace {
constexpr float TOP = TopMenuController::HEIGHT;
constexpr float RING = 250.0f;
constexpr Vec2 CARD { 300.0f, 420.0f };
// The cards end at TOP + 480 + 420 = TOP + 900, which leaves 40 above the groups.
constexpr float GROUPS_TOP = TOP + 940.0f;

// A ring over its track, the number inside, its name under it.
Image& AddGauge(Node& view, const std::string& name, const std::string& label, float x, RichText*& value)
{
    auto& track = AddPicture(view, name + "Track", TopMenuObjectMiddle::GAUGE_TRACK, { x, TOP + 40.0f, RING, RING });
    track.SetTint(UiLook::OUTLINE);
    auto& ring = AddPicture(view, name, TopMenuObjectMiddle::GAUGE_RING, { x, TOP + 40.0f, RING, RING });
    ring.SetFillMethod(Image::Fill::Radial);
    ring.SetFillAmount(0.0f);
    // Handed back through the reference parameter, as the return value is the ring.
    value = &AddHeading(view, name + "Value", "", { x, TOP + 40.0f + RING * 0.25f, RING, RING * 0.5f }, 110.0f);
    AddHeading(view, name + "Label", label, { x - 20.0f, TOP + 50.0f + RING, RING + 40.0f, 60 }, 50.0f)
        .SetTint(UiLook::TEXT_MUTED);
    return ring;
}

// Its count over two pictures, in a panel of its own.
Node& AddTopGroup(Node& view, const std::string& name, float x, RichText*& text, std::array<Image*, 2>& images)
{
    auto& group = view.Add<Node>(name);
    group.SetRect({ x, GROUPS_TOP, 495, 330 });
    AddBox(group, "box", { 0, 0, 495, 330 }, UiLook::SURFACE_BOX).SetBlocksTouches(false);
    text = &AddHeading(group, "Text", "", { 20, 18, 455, 90 }, 80.0f);
    text->SetTint(UiLook::GOLD);
    for (std::size_t i = 0; i < images.size(); ++i)
        images[i] = &AddPicture(group, "image" + std::to_string(i), "",
                                { 60.0f + 205.0f * static_cast<float>(i), 125, 170, 170 });
    return group;
}
}

DraftSummaryView::DraftSummaryView(std::string name, UIManager& ui, PlayerControllerContext& cards)
    : View(std::move(name), ui, Setup { FadeInAnimation(), false }),
      _cards(cards),
      _store(std::make_unique<DraftStore>(cards.Database, cards.Unseeded)),
      _topCardsTitle(AddHeading(*this, "_topCardsTitle", "TOP PLAYERS", { 40, TOP + 390.0f, 1000, 80 }, 70.0f)),
      _finishedButton(
          AddLabelButton(*this, "_finishedButton", "PLAY MATCHES", { 0, 0, 760, 150 }, UiLook::GOLD_BOX, UiLook::SURFACE))
{
    auto& backdrop = AddPlainBackdrop(*this);
    const char* names[] = { "_chemistryGauge", "_ratingGauge", "_overallGauge" };
    const char* labels[] = { "CHEMISTRY", "RATING", "OVERALL" };
    for (std::size_t i = 0; i < _gauges.size(); ++i)
        _gauges[i].Ring = &AddGauge(*this, names[i], labels[i], 65.0f + 340.0f * static_cast<float>(i), _gauges[i].Value);
    _topCardsTitle.SetTint(UiLook::GOLD);
    for (std::size_t i = 0; i < _topCards.size(); ++i) {
        auto& card = Add<PlayerController>("topCard" + std::to_string(i), cards, PlayerController::CardLayout::Full);
        card.SetRect({ 45.0f + 345.0f * static_cast<float>(i), TOP + 480.0f, CARD.X, CARD.Y });
        card.SetTakesTouches(false);
        _topCards[i] = &card;
    }
    _topLeagues.Group = &AddTopGroup(*this, "_topLeagues", 30, _topLeagues.Text, _topLeagues.Images);
    _topNations.Group = &AddTopGroup(*this, "_topNations", 555, _topNations.Text, _topNations.Images);
    // Drawn for the shortest screen; on a taller one the summary keeps to the middle.
    for (std::size_t i = 0; i < ChildCount(); ++i) {
        // This runs after the parts are added, as it goes through the view's own children; what
        // lies inside a group moves with the group. The backdrop is left as it is, and the button
        // is placed from the bottom edge below.
        Node& part = ChildAt(i);
        if (&part != &backdrop && &part != &_finishedButton)
            PinToMiddle(part, { part.Position().X, part.Position().Y, part.Size().X, part.Size().Y }, ShortViewHeight(false));
    }
    // Anchor and pivot are both at the bottom centre, so -60 puts the button's lower edge 60 above
    // the view's; the 0, 0 given at its creation no longer counts.
    _finishedButton.SetAnchor({ 0.5f, 1.0f });
    _finishedButton.SetPivot({ 0.5f, 1.0f });
    _finishedButton.SetPosition({ 0.0f, -60.0f });
    TopMenuController& topMenu = ui.TopMenu();
    LeftButton = &topMenu.Left();
    MiddleButton = &topMenu.Middle();
    ResetDraftSummary();
}

// Defined here, where DraftStore is a complete type, as the unique_ptr needs for deleting it.
DraftSummaryView::~DraftSummaryView() = default;

void DraftSummaryView::Show(const Draft& draft)
{
    // Copied before View::Show, since WhenShown takes the formation from it and the animation the
    // scores and card keys.
    _completedDraft = draft;
    View::Show();
}

void DraftSummaryView::WhenShown()
{
    MiddleButton->ShowTitle(TITLE, _completedDraft.Formation);
    BindTopMenu(LeftButton->GetButton(), [this] { _ui.ShowPreviousView(); });
    Bindings() += _finishedButton.Clicked.Subscribe([this] { SummaryDone(); });
    AnimateDraftSummary();
}

void DraftSummaryView::WhenHidden()
{
    ResetDraftSummary();
}

void DraftSummaryView::SummaryDone()
{
    _ui.ShowView<DraftMatchesView>(false);
}

void DraftSummaryView::AnimateDraftSummary()
{
    // The tweens count on empty gauges and invisible parts, and those of an earlier showing must
    // not run on beside the new ones.
    ResetDraftSummary();
    const DraftSummary summary = DraftSummary::Of(_store->GetFirstTeamPlayers(_completedDraft));
    FillGauge(_gauges[0], _completedDraft.Chemistry, 100.0f, 0.5);
    FillGauge(_gauges[1], _completedDraft.Rating, 100.0f, 1.0);
    // The overall is the rating plus the chemistry, so its ring is full at 200 where the others
    // are full at 100.
    FillGauge(_gauges[2], _completedDraft.Overall, 200.0f, 1.5);

    Tweener& tweens = _ui.Tweens();
    tweens.Opacity(_topCardsTitle, 1.0f, FADE_SECONDS).Delay(2.0);
    for (std::size_t i = 0; i < _topCards.size(); ++i) {
        PlayerController& card = *_topCards[i];
        // With fewer cards than places the spare places are switched off; this is set anew at each
        // showing, so a place returns once there is a card for it.
        card.SetActive(i < summary.SortedCards.size());
        if (i >= summary.SortedCards.size())
            continue;
        card.SetPlayer(*summary.SortedCards[i], false);
        // The cards follow one another by 0.3 seconds: 2.0, 2.3, 2.6.
        tweens.Opacity(card, 1.0f, FADE_SECONDS).Delay(2.0 + 0.3 * static_cast<double>(i));
    }
    ShowTop(_topLeagues, summary.LeaguesText(), DraftSummary::Top(summary.Leagues), "Leagues");
    ShowTop(_topNations, summary.NationsText(), DraftSummary::Top(summary.Nations), "Nations");
    tweens.Opacity(*_topLeagues.Group, 1.0f, FADE_SECONDS).Delay(3.0);
    // The last fade brings the button, so the matches cannot be opened with it until the whole
    // summary has appeared.
    tweens.Opacity(*_topNations.Group, 1.0f, FADE_SECONDS).Delay(3.3).OnComplete([this] { _finishedButton.SetActive(true); });
}

// The colour is set at once, the number when the ring has filled: a rating of 84 fills 0.84 of it,
// an overall of 174 fills 0.87. The callback runs after this call has returned, so it holds its
// own copies of the text pointer and the value.
void DraftSummaryView::FillGauge(const Gauge& gauge, int value, float maximum, double delay)
{
    gauge.Ring->SetTint(_ui.GetSliderColor(static_cast<float>(value), maximum));
    _ui.Tweens()
        .Fill(*gauge.Ring, static_cast<float>(value) / maximum, FILL_SECONDS)
        .Delay(delay)
        .OnComplete([text = gauge.Value, value] { text->SetText(std::to_string(value)); });
}

void DraftSummaryView::ShowTop(const Top& top, const std::string& text, const std::vector<std::string>& ids,
                               const std::string& kind)
{
    top.Text->SetText(text);
    for (std::size_t i = 0; i < top.Images.size(); ++i) {
        // With a single league or nation the second picture stays away.
        top.Images[i]->SetActive(i < ids.size());
        if (i < ids.size()) {
            // An id without a picture of its own gets the default of its kind.
            const std::string key = kind + "/" + ids[i];
            top.Images[i]->SetKey(_cards.Images.Has(key) ? key : kind + "/Default");
        }
    }
}

// Each tween is stopped before its value is reset, or it would go on writing over it. This
// includes the nations' fade, whose completion shows the button, so a summary left midway does not
// bring the button up later.
void DraftSummaryView::ResetDraftSummary()
{
    Tweener& tweens = _ui.Tweens();
    for (const Gauge& gauge : _gauges) {
        tweens.Kill(*gauge.Ring);
        gauge.Ring->SetFillAmount(0.0f);
        gauge.Value->SetText("");
    }
    std::vector<Node*> faded { &_topCardsTitle, _topLeagues.Group, _topNations.Group };
    for (PlayerController* card : _topCards)
        faded.push_back(card);
    for (Node* node : faded) {
        tweens.Kill(*node);
        node->SetOpacity(0.0f);
    }
    _finishedButton.SetActive(false);
}

}
