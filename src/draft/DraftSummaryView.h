#pragma once
#include "data/Draft.h"
#include "ui/View.h"

#include <array>
#include <memory>

namespace korvel {

class Button;
class DraftStore;
class Image;
class PlayerController;
class RichText;
struct PlayerControllerContext;

// The finished draft at a glance, building up: the chemistry, rating and overall rings fill
// one after the other, then the three most valuable cards of the first eleven come in, then
// how many leagues and nations they come from with the two of each that give the most cards,
// and last the button to the matches.
class DraftSummaryView : public View {
public:
    static constexpr const char* NAME = "DraftSummaryView";
    static constexpr const char* TITLE = "SUMMARY";
    static constexpr int TOP_CARDS = 3;
    static constexpr double FILL_SECONDS = 0.5;
    static constexpr double FADE_SECONDS = 0.3;

    DraftSummaryView(std::string name, UIManager& ui, PlayerControllerContext& cards);
    ~DraftSummaryView() override;

    // Shows this saved draft.
    void Show(const Draft& draft);
    using View::Show;

    void AnimateDraftSummary();
    void ResetDraftSummary();
    // Opens the draft's matches.
    void SummaryDone();

protected:
    void WhenShown() override;
    void WhenHidden() override;

private:
    struct Gauge {
        Image* Ring = nullptr;
        RichText* Value = nullptr;
    };
    struct Top {
        RichText* Text = nullptr;
        Node* Group = nullptr;
        std::array<Image*, 2> Images {};
    };

    void FillGauge(const Gauge& gauge, int value, float maximum, double delay);
    void ShowTop(const Top& top, const std::string& text, const std::vector<std::string>& ids, const std::string& kind);

    PlayerControllerContext& _cards;
    std::unique_ptr<DraftStore> _store;
    Draft _completedDraft;
    std::array<Gauge, 3> _gauges;
    RichText& _topCardsTitle;
    std::array<PlayerController*, TOP_CARDS> _topCards {};
    Top _topLeagues;
    Top _topNations;
    Button& _finishedButton;
};

}
