#pragma once
#include "core/Subscription.h"
#include "data/Sbc.h"
#include "engine/Button.h"

#include <functional>
#include <string>

namespace korvel {

class Box;
class Image;
class PlayerController;
class RichText;
class SbcCatalogue;
struct Player;
struct PlayerControllerContext;
struct SbcEntry;

// What a group entry and a challenge entry share: the picture (a challenge picture, a card, a
// flag, crest or league emblem in the empty frame, or a text in it), the title, the
// description, the reward line and the done mark. The entry is its own button; one that is
// done takes no touch.
class SbcEntryController : public Button {
public:
    static constexpr float WIDTH = 1020.0f;
    static constexpr float HEIGHT = 300.0f;

    SbcEntryController(std::string name, PlayerControllerContext& cards, const SbcCatalogue& catalogue);

    // SetPicture: shows what the picture code names, everything else of the picture hidden.
    void SetPicture(const std::string& imageName);
    // A tap on the entry calls `action` with it; a tap on its card opens `showCard` with the card.
    void SetAction(std::function<void(SbcEntryController&)> action, std::function<void(Player&)> showCard);
    void RemoveAction();

    const Sbc* CurrentSbc() const { return _sbc; }

protected:
    // The row's title, description, picture, reward line and marks for `sbc`.
    void Draw(const Sbc& sbc, const SbcEntry& entry);
    const SbcCatalogue& Catalogue() const { return _catalogue; }
    RichText& RewardsText() { return _rewardsText; }

private:
    const SbcCatalogue& _catalogue;
    const Sbc* _sbc = nullptr;
    Box& _outline;
    Image& _mainImage;
    Image& _extraImage;
    RichText& _pictureText;
    PlayerController& _player;
    RichText& _titleText;
    RichText& _descriptionText;
    RichText& _rewardsText;
    Node& _doneMark;
    Subscription _action;
};

}
