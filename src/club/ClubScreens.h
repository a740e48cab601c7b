#pragma once

namespace korvel {

class DatabaseManager;
struct PlayerControllerContext;
class UIManager;

// What the club's screens are built with.
struct ClubScreenServices {
    DatabaseManager& Database;
    PlayerControllerContext& Cards;
};

// Registers the collection views, the new cards, the full-card panel and the shared pickers
// (player selection, filter list, rating range, dropdown) with the interface.
void RegisterClubScreens(UIManager& ui, const ClubScreenServices& services);

}
