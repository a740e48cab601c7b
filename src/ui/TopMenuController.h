#pragma once
#include "economy/TopMenuTexts.h"
#include "engine/Node.h"

#include <vector>

namespace korvel {

class RichText;
class TopMenuObjectBase;
class TopMenuObjectLeft;
class TopMenuObjectMiddle;
class TopMenuObjectRight;

// The bar across the top of every view: the club name and the coin balance, and the three
// objects the views use (back button, title, right button).
class TopMenuController : public Node, public TopMenuTexts {
public:
    // The bar's height in design units; views keep their content below it.
    static constexpr float HEIGHT = 280.0f;

    explicit TopMenuController(std::string name);

    RichText& CoinsText() { return _coinsText; }
    RichText& ClubName() { return _clubName; }
    TopMenuObjectLeft& Left() { return _left; }
    TopMenuObjectMiddle& Middle() { return _middle; }
    TopMenuObjectRight& Right() { return _right; }
    const std::vector<TopMenuObjectBase*>& MenuObjects() const { return _menuObjects; }

    // Whether the bar takes touches.
    void SetInteractibility(bool isInteractable);

    void SetCoinsText(const std::string& text) override;
    void SetClubNameText(const std::string& text) override;

private:
    RichText& _clubName;
    RichText& _coinsText;
    TopMenuObjectLeft& _left;
    TopMenuObjectMiddle& _middle;
    TopMenuObjectRight& _right;
    std::vector<TopMenuObjectBase*> _menuObjects;
};

}
