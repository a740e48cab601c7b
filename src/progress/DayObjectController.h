#pragma once
#include "engine/Node.h"
#include "progress/DailyGifts.h"

namespace korvel {

class Box;
class RewardObjectController;
class RichText;
class Tweener;
struct PlayerControllerContext;

// One day of the daily gifts: its label ("TODAY", "Day 3"), its gift and a border that tells
// collected (green), today's (white) and later (red) days apart.
class DayObjectController : public Node {
public:
    static constexpr float PUNCH = 0.1f;
    static constexpr double PUNCH_SECONDS = 0.3;
    static constexpr int PUNCH_VIBRATIONS = 10;

    DayObjectController(std::string name, PlayerControllerContext& cards, Tweener& tweens);

    void SetDay(const DailyGifts::Day& day);
    // Today's gift was collected: the day jumps and its border turns green.
    void CollectedReward();

    Box& Border() { return _border; }
    RichText& Label() { return _label; }
    RewardObjectController& Reward() { return _reward; }

private:
    void DrawBorder(OutlineColor colour);

    Tweener& _tweens;
    Box& _border;
    RichText& _label;
    RewardObjectController& _reward;
};

}
