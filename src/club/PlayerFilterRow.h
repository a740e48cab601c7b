#pragma once
#include "club/PlayerFilters.h"
#include "engine/Node.h"
#include "core/Subscription.h"

#include <array>
#include <functional>

namespace korvel {

class Button;
class DatabaseManager;
class FilterPanel;
class Image;
class ImageLibrary;
class UIManager;

// The row of five filter buttons over a list of cards (nation, league, club, quality,
// position), each showing its filter's icon. An unset filter's button opens the filter panel
// (clubs only once a league is set); a set one's clears it. The screen that shows the row
// binds it while it is shown.
class PlayerFilterRow : public Node {
public:
    static constexpr float BUTTON_SIZE = 150.0f;
    static constexpr float HEIGHT = 210.0f;

    PlayerFilterRow(std::string name, PlayerFilters& filters, ImageLibrary& images, const DatabaseManager& database);

    // Binds the buttons and the filter panel's picks into `bindings`; `refresh` runs after
    // every change of a filter (and after a pick of another kind, which changes none).
    void Bind(SubscriptionSet& bindings, UIManager& ui, FilterPanel& filterPanel, std::function<void()> refresh);
    // Shows every filter's icon.
    void DrawIcons();

private:
    struct Slot {
        PlayerFilters::Filter Filter;
        Button* Target;
        Image* Icon;
    };
    void Tapped(PlayerFilters::Filter filter, UIManager& ui, FilterPanel& filterPanel, const std::function<void()>& refresh);

    PlayerFilters& _filters;
    ImageLibrary& _images;
    const DatabaseManager& _database;
    std::array<Slot, 5> _slots;
};

}
