#pragma once
#include "engine/RichText.h"

#include <string>

namespace korvel {

// A wrapped text kept to its box at its own size: one with more lines than the box holds is
// cut after its last whole word that fits and ends with "…", rather than shrinking below a
// size that reads. Its raw text (what scripts see) stays the whole text.
class EllipsisText : public RichText {
public:
    static constexpr const char* ELLIPSIS = "…";

    explicit EllipsisText(std::string name, std::string text = {});

    void SetText(std::string text);
    std::optional<std::string> RawText() const override { return _whole; }
    // What is drawn: the whole text, or its cut.
    const std::string& ShownText() const { return Text(); }

    void Layout(const Rect& rect) override;

private:
    std::string _whole;
    // The box the cut was made for; another box starts again from the whole text.
    Vec2 _cutFor;
    float _cutScale = 0.0f;
};

}
