#pragma once

namespace korvel {

class App;
class DatabaseManager;
class ShareSheet;
struct PlayerControllerContext;
class UIManager;

// What the club's screens are built with.
struct ClubScreenServices {
    DatabaseManager& Database;
    PlayerControllerContext& Cards;
    // The frames that the dropdown's share button takes, and where they go.
    App& Platform;
    ShareSheet& Share;
};

// Registers the collection views, the new cards, the full-card panel and the shared pickers
// (player selection, filter list, rating range, dropdown) with the interface.
void RegisterClubScreens(UIManager& ui, const ClubScreenServices& services);

}
