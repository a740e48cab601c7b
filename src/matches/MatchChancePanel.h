#pragma once
#include "core/Event.h"
#include "core/Task.h"
#include "core/TaskHandle.h"
#include "engine/Color.h"
#include "matches/MatchChance.h"
#include "ui/Panel.h"

#include <array>

namespace korvel {

class Box;
class Button;
class Image;
class PlayerController;
class Random;
class RichText;
class TaskScheduler;
struct MatchAction;
struct PlayerControllerContext;

// The chance the player plays out: both cards face to face, the ring filling to the percent
// of success, then the goal with its ten zones (zone0 to zone4 along the top, zone5 to zone9
// along the bottom), some of them successful. One tap on a zone decides; the zones then show
// which were green and which red, and the result is announced as the panel closes. Nothing
// else closes it.
class MatchChancePanel : public Panel {
public:
    static constexpr const char* NAME = "MatchChancePanel";
    static constexpr Color ZONE_GREEN = Color::FromBytes(0x00, 0xFF, 0x00);
    static constexpr Color ZONE_RED = Color::FromBytes(0xFF, 0x00, 0x00);
    static constexpr double RING_DELAY_SECONDS = 0.5;
    static constexpr double RING_SECONDS = 0.5;
    static constexpr double GOAL_DELAY_SECONDS = 1.0;
    static constexpr double GOAL_SECONDS = 0.5;
    static constexpr double ZONE_SECONDS = 0.2;
    static constexpr double REVEAL_AFTER_SECONDS = 0.4;
    static constexpr double DONE_AFTER_SECONDS = 1.0;
    static constexpr float RESTING_OPACITY = 0.5f;
    static constexpr float RESTING_ZONE_SCALE = 0.9f;

    MatchChancePanel(std::string name, UIManager& ui, PlayerControllerContext& cards, TaskScheduler& tasks, Random& unseeded);
    ~MatchChancePanel() override;

    // Raised with the chance and whether its shooting side scored, as the panel closes.
    Event<MatchAction&, bool> MatchChancePanelDone;

    // SetChancePanel for this chance.
    void Show(MatchAction& action);
    using Panel::Show;

    // GoalButtonClicked: a tap on a zone, once the goal can be tapped.
    void GoalButtonClicked(int zone);

    const MatchChance& Chance() const { return _chance; }
    bool GoalTappable() const { return _goalTappable; }

protected:
    void WhenShown() override;
    void WhenHidden() override;

private:
    struct Zone {
        Button* Target;
        Box* Frame;
        Box* Inner;
        // A tick or a cross, so the reveal does not rest on colour alone.
        Image* Mark;
    };

    void SetGoalTappable(bool tappable);
    Task Reveal(bool scored);

    TaskScheduler& _tasks;
    Random& _unseeded;
    MatchAction* _action = nullptr;
    MatchChance _chance;
    RichText& _titleText;
    PlayerController& _myCard;
    PlayerController& _opponentCard;
    RichText& _myLabel;
    RichText& _opponentLabel;
    Image& _circle;
    RichText& _percentText;
    RichText& _resultText;
    RichText& _hintText;
    Node& _goal;
    std::array<Zone, MatchChance::ZONE_COUNT> _zones {};
    bool _goalTappable = false;
    TaskHandle _reveal;
};

}
