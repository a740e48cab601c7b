#pragma once
#include "engine/Color.h"
#include "engine/Node.h"

namespace korvel {

class Box;
class Image;
class RichText;

// One node of the draft's progress: the draft squad itself, or one of its four matches with
// the opponent, the score once played and, so that the colour of its outline is not alone in
// saying it, a word: "WON", "LOST", "NEXT" or "TO PLAY".
class DraftMatchObject : public Node {
public:
    static constexpr Vec2 SIZE { 1000.0f, 180.0f };

    explicit DraftMatchObject(std::string name);

    // The title ("YOUR DRAFT", "MATCH 2"), the name under it and the number at the end (the
    // opponent's Overall, or the squad's).
    void SetNode(const std::string& title, const std::string& name, int overall);
    void SetOutline(const Color& outline);
    // The score ("3:1") in `colour`, or empty.
    void SetScore(const std::string& score, const Color& colour);
    void SetState(const std::string& state, const Color& colour);
    // Back at rest: no score, a white outline.
    void NodeHidden();

    const Color& Outline() const;

private:
    Box& _outline;
    RichText& _titleText;
    RichText& _nameText;
    RichText& _overallText;
    RichText& _overallLabel;
    RichText& _scoreText;
    RichText& _stateText;
};

}
