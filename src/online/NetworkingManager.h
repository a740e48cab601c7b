#pragma once
#include "core/Event.h"
#include "core/Subscription.h"

#include <functional>
#include <string>

namespace korvel {

class GameServices;
class RoomsService;
class SettingsStore;

// The online pick game's matchmaking: connects to the rooms service once the start-up data
// is in, joins the pick game's lobby when the player opens the game, joins a random room or
// creates one for two players, and closes the room when the second player has come.
class NetworkingManager {
public:
    static constexpr const char* LOBBY = "PlayerPicker";
    static constexpr const char* NO_INTERNET = "Enable internet and restart the game!";
    // This desktop build's game services are not the Android ones.
    static constexpr const char* NOT_SIGNED_IN = "Must be logged in game center!";
    // The room's name without a signed-in user.
    static constexpr const char* ROOM_NAME = "room";
    static constexpr int MAX_PLAYERS = 2;
    static constexpr int EMPTY_ROOM_TIME_TO_LIVE_MS = 0;

    struct Setup {
        RoomsService& Rooms;
        SettingsStore& Settings;
        // May be null: the player then counts as signed out.
        GameServices* Services = nullptr;
        int AppVersion = 0;
        // Whether the start-up's online update completed in this run.
        std::function<bool()> InternetUpdateDone;
        // Shows a message on the warning panel.
        std::function<void(const std::string&)> Warn;
    };

    explicit NetworkingManager(Setup setup);
    ~NetworkingManager();
    NetworkingManager(const NetworkingManager&) = delete;
    NetworkingManager& operator=(const NetworkingManager&) = delete;

    static NetworkingManager* Instance() { return _instance; }

    // Connects when the start-up's online stage ends, while subscribed.
    void OnEnable(GameEvent& onlineDataDownloadDone);
    void OnDisable();

    // The online button: true when the game screen may open. Each refusal warns (or only
    // starts the connection) and returns false.
    bool JoinPlayerPickerLobby();
    void JoinRandomRoom();
    void LeaveCurrentRoom();
    void LeaveCurrentLobby();
    std::string GetNickname() const;

    // The version only equal phones meet on: the newer content's "lastDbUpdate" when it is
    // above the application's version, otherwise the application's version.
    static std::string GameVersion(const std::string& lastDbUpdate, int appVersion);

    bool NetworkingReady() const { return _networkingReady; }
    bool InLobby() const { return _inLobby; }
    bool CreatedRoom() const { return _createdRoom; }
    RoomsService& Rooms() { return _rooms; }

    // The second player has entered this phone's room (its creator only).
    GameEvent BothPlayersConnected;

private:
    void OnlineDataDone();
    bool SignedIn() const;
    void Connect();

    static NetworkingManager* _instance;

    RoomsService& _rooms;
    SettingsStore& _settings;
    GameServices* _services;
    int _appVersion;
    std::function<bool()> _internetUpdateDone;
    std::function<void(const std::string&)> _warn;
    bool _networkingReady = false;
    bool _inLobby = false;
    bool _createdRoom = false;
    Subscription _onlineDataDone;
    SubscriptionSet _roomsEvents;
};

}
