/*
 * Hides a card's groups at once by setting their opacity and reveals them by tweens kept in
 * _reveal. Both directions first stop the tweens of an earlier reveal, so no two reveals work on
 * the groups together. HidePlayerStats restores nothing beforehand, so what an earlier call hid
 * can carry over unless a reveal ran in between.
 */
#include "ui/PlayerStatsHiding.h"

#include "core/Random.h"
#include "engine/Node.h"
#include "engine/Tweener.h"

namespace korvel {

PlayerStatsHiding::PlayerStatsHiding(Groups groups, Tweener& tweens, Random& unseeded)
    : _groups(groups), _tweens(tweens), _unseeded(unseeded)
{
}

void PlayerStatsHiding::HidePlayerStats(int currentStreak)
{
    // A reveal still fading in would undo the hiding.
    StopReveal();
    _groups.Faces.SetOpacity(0.0f);
    _groups.Name.SetOpacity(0.0f);
    if (currentStreak >= 3)
        _groups.Club.SetOpacity(0.0f);
    // The draws are independent: at a streak of 7, draws of 2, 5 and 2 hide only two attributes.
    if (currentStreak >= 4)
        HideRandomAttribute();
    if (currentStreak >= 5)
        _groups.Nation.SetOpacity(0.0f);
    if (currentStreak >= 6) {
        _groups.Position.SetOpacity(0.0f);
        HideRandomAttribute();
    }
    if (currentStreak >= 7) {
        _groups.Rating.SetOpacity(0.0f);
        HideRandomAttribute();
        // Comes last: by now rating, position, nation and club are all at zero, so whichever is
        // drawn visibly returns.
        ShowRandomAttribute();
    }
}

void PlayerStatsHiding::ShowPlayerStats()
{
    StopReveal();
    std::vector<Node*> groups { &_groups.Faces, &_groups.Rating, &_groups.Position, &_groups.Nation,
                                &_groups.Name,  &_groups.Club,   &_groups.Rest };
    // Groups that were not hidden are included, so the reveal needs no record of what was drawn.
    groups.insert(groups.end(), _groups.Attributes.begin(), _groups.Attributes.end());
    for (Node* group : groups)
        _reveal.push_back(_tweens.Opacity(*group, 1.0f, REVEAL_SECONDS));
}

void PlayerStatsHiding::HideRandomAttribute()
{
    _groups.Attributes[static_cast<std::size_t>(_unseeded.Range(0, 5))]->SetOpacity(0.0f);
}

void PlayerStatsHiding::ShowRandomAttribute()
{
    const std::array<Node*, 4> groups { &_groups.Rating, &_groups.Position, &_groups.Nation, &_groups.Club };
    groups[static_cast<std::size_t>(_unseeded.Range(0, 3))]->SetOpacity(1.0f);
}

void PlayerStatsHiding::StopReveal()
{
    for (TweenHandle& tween : _reveal)
        tween.Kill();
    _reveal.clear();
}

}
