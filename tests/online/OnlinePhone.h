#pragma once
#include "RoomsHub.h"

#include "config/BuildConfig.h"
#include "online/NetworkingManager.h"
#include "services/GameServices.h"
#include "services/SettingsStore.h"

#include <string>
#include <vector>

namespace korvel {

// The phone platform's game services as a test sets them: signed in under a name, or not.
class SignedInServices final : public GameServices {
public:
    explicit SignedInServices(std::string user) : User(std::move(user)) { }
    std::string User;
    bool IsSignedIn() const override { return !User.empty(); }
    std::string UserName() const override { return User; }
    void UnlockAchievement(const std::string&) override { }
};

// One phone's matchmaking over the hub: its rooms client, settings, game services and
// NetworkingManager, with the warnings it showed.
struct OnlinePhone {
    static constexpr int APP_VERSION = 41;

    OnlinePhone(RoomsHub& hub, std::string user) : Rooms(hub.AddPhone()), Services(std::move(user)) { }

    RoomsHub::Phone& Rooms;
    SettingsStore Settings = SettingsStore::InMemory(config::DATABASE_KEY);
    SignedInServices Services;
    bool Online = true;
    std::vector<std::string> Warnings;
    NetworkingManager Networking { { .Rooms = Rooms,
                                     .Settings = Settings,
                                     .Services = &Services,
                                     .AppVersion = APP_VERSION,
                                     .InternetUpdateDone = [this] { return Online; },
                                     .Warn = [this](const std::string& message) { Warnings.push_back(message); } } };

    // Connected, in the lobby: what the online button leads to.
    void IntoLobby()
    {
        Networking.JoinPlayerPickerLobby();
        Rooms.Poll();
        Networking.JoinPlayerPickerLobby();
        Rooms.Poll();
    }
};

}
