#include "online/NetworkingManager.h"

#include "core/Log.h"
#include "core/WholeNumber.h"
#include "services/GameServices.h"
#include "services/RoomsService.h"
#include "services/SettingsStore.h"
#include "data/SettingsKeys.h"

namespace korvel {

NetworkingManager* NetworkingManager::_instance = nullptr;

NetworkingManager::NetworkingManager(Setup setup)
    : _rooms(setup.Rooms),
      _settings(setup.Settings),
      _services(setup.Services),
      _appVersion(setup.AppVersion),
      _internetUpdateDone(std::move(setup.InternetUpdateDone)),
      _warn(std::move(setup.Warn))
{
    _roomsEvents += _rooms.ConnectedToMaster.Subscribe([this] {
        _networkingReady = true;
        _inLobby = false;
    });
    // A lost connection is not ready any more: the next tap connects again instead of
    // joining a lobby on a connection that is gone.
    _roomsEvents += _rooms.Disconnected.Subscribe([this](const std::string& reason) {
        Log::Line("NetworkingManager: disconnected: " + reason);
        _networkingReady = false;
        _inLobby = false;
        _createdRoom = false;
    });
    _roomsEvents += _rooms.LobbyJoined.Subscribe([this] { _inLobby = true; });
    _roomsEvents += _rooms.RandomJoinFailed.Subscribe([this] {
        const std::string name = SignedIn() ? _services->UserName() : std::string(ROOM_NAME);
        _rooms.CreateRoom(name, MAX_PLAYERS, EMPTY_ROOM_TIME_TO_LIVE_MS);
    });
    _roomsEvents += _rooms.RoomCreated.Subscribe([this] { _createdRoom = true; });
    _roomsEvents += _rooms.PlayerEntered.Subscribe([this](const RoomsService::Player&) {
        // Only the creator waits for a second player; nobody else may find the room now.
        if (!_createdRoom)
            return;
        _rooms.HideAndCloseRoom();
        BothPlayersConnected.Fire();
    });
    _instance = this;
}

NetworkingManager::~NetworkingManager()
{
    if (_instance == this)
        _instance = nullptr;
}

void NetworkingManager::OnEnable(GameEvent& onlineDataDownloadDone)
{
    _onlineDataDone = onlineDataDownloadDone.Subscribe([this] { OnlineDataDone(); });
}

void NetworkingManager::OnDisable()
{
    _onlineDataDone.Reset();
}

void NetworkingManager::OnlineDataDone()
{
    if (!_internetUpdateDone())
        return;
    if (!SignedIn()) {
        // The desktop stand-in signs in by its settings name: there is nothing to start here,
        // and the online button says what is missing.
        Log::Line("NetworkingManager: not signed in to the game services");
        return;
    }
    Connect();
}

bool NetworkingManager::JoinPlayerPickerLobby()
{
    if (!_internetUpdateDone()) {
        _warn(NO_INTERNET);
        return false;
    }
    if (!SignedIn()) {
        _warn(NOT_SIGNED_IN);
        return false;
    }
    if (!_networkingReady) {
        Connect();
        return false;
    }
    if (!_inLobby) {
        _rooms.JoinLobby(LOBBY);
        return true;
    }
    return false;
}

void NetworkingManager::JoinRandomRoom()
{
    _rooms.JoinRandomRoom();
}

void NetworkingManager::LeaveCurrentRoom()
{
    if (_rooms.InRoom())
        _rooms.LeaveRoom();
    _createdRoom = false;
}

void NetworkingManager::LeaveCurrentLobby()
{
    _rooms.LeaveLobby();
    // Out of the lobby at once: the next tap of the online button joins it again.
    _inLobby = false;
}

std::string NetworkingManager::GetNickname() const
{
    return _services ? _services->UserName() : std::string();
}

std::string NetworkingManager::GameVersion(const std::string& lastDbUpdate, int appVersion)
{
    return ReadWholeNumber(lastDbUpdate) > appVersion ? lastDbUpdate : std::to_string(appVersion);
}

bool NetworkingManager::SignedIn() const
{
    return _services && _services->IsSignedIn();
}

void NetworkingManager::Connect()
{
    _rooms.SetNickname(GetNickname());
    _rooms.SetGameVersion(GameVersion(Get(_settings, SettingsKeys::LAST_DB_UPDATE), _appVersion));
    _rooms.Connect();
}

}
