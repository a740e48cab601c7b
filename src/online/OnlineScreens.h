#pragma once

namespace korvel {

class DatabaseManager;
class NetworkingManager;
struct PlayerControllerContext;
class UIManager;

// What the online game's screens are built with.
struct OnlineScreenServices {
    NetworkingManager& Networking;
    DatabaseManager& Database;
    PlayerControllerContext& Cards;
};

// Registers the online pick game's screen and the player chooser. Their ends open the reward
// panel and the warning panel, registered by others.
void RegisterOnlineScreens(UIManager& ui, const OnlineScreenServices& services);

}
