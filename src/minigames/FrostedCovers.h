#pragma once
#include <array>

namespace korvel {

class Box;
class Node;
class PlayerController;

// Frosted panels over the parts of a card that guess the card hides, so that a hidden detail
// reads as covered rather than missing: each panel lies over its part and is as opaque as the
// part is transparent, so it melts away as the card is revealed.
class FrostedCovers {
public:
    // Adds the panels to the card, on top of its parts.
    explicit FrostedCovers(PlayerController& card);
    FrostedCovers(const FrostedCovers&) = delete;
    FrostedCovers& operator=(const FrostedCovers&) = delete;

    // Follows the parts' places and opacities; once a frame.
    void Update();
    // How opaque the panel over a part is ("face", "rating", "name", "pac" ...); -1 for no such panel.
    float CoverOpacity(const char* part) const;

private:
    struct Cover {
        const char* Part;
        // The group whose opacity the game sets, and the parts it covers.
        Node* Group;
        Node* First;
        Node* Second;
        Box* Panel;
    };

    PlayerController& _card;
    std::array<Cover, 12> _covers {};
};

}
