#pragma once
#include "core/Subscription.h"
#include "services/RoomsService.h"

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace korvel {

struct Player;

// The pick game's messages between the two phones of a room: the three calls it receives
// (and sends to everyone, itself included) and the picks each phone publishes as its
// "choosenPlayers" property. Card keys from the other phone are looked up in the catalogue;
// a call naming no card is refused with a log line.
class PlayerPickerNetworking {
public:
    static constexpr const char* ALL_PLAYERS_CONNECTED = "AllPlayersConnectedRPC";
    static constexpr const char* NEXT_ROUND_STARTED = "NextRoundStarted";
    static constexpr const char* GAME_OVER = "GameOver";
    static constexpr const char* CHOOSEN_PLAYERS = "choosenPlayers";
    // A round not picked yet.
    static constexpr const char* NOT_PICKED = "x";
    static constexpr std::size_t SHARED_CARDS = 25;
    static constexpr std::size_t ROUNDS = 5;

    using Picks = std::array<std::string, ROUNDS>;
    // The card of a key, or null.
    using CardLookup = std::function<Player*(const std::string& key)>;

    // What the calls do on this phone.
    class Receiver {
    public:
        virtual ~Receiver() = default;
        virtual void AllPlayersConnected(const std::vector<Player*>& cards) = 0;
        virtual void NextRoundStarted() = 0;
        virtual void GameOver() = 0;
        // The room's master has changed (the other player left).
        virtual void MasterChanged() = 0;
        // The connection to the rooms service is gone, and the room with it.
        virtual void ConnectionLost() = 0;
    };

    PlayerPickerNetworking(RoomsService& rooms, CardLookup cards);

    // Calls reach `receiver` until Unbind.
    void Bind(Receiver& receiver);
    void Unbind();

    void SendAllPlayersConnected(const std::vector<std::string>& cards);
    void SendNextRoundStarted();
    void SendGameOver();
    void PublishPicks(const Picks& picks);

    // The other player of the room, if there is one.
    std::optional<RoomsService::Player> Opponent() const;
    // The other player's published picks as cards: null for a round not picked, not yet
    // received, or naming no card.
    std::array<Player*, ROUNDS> OpponentPicks() const;
    std::size_t PlayersInRoom() const { return _rooms.Players().size(); }
    bool IsMaster() const { return _rooms.IsMasterClient(); }
    RoomsService::Player LocalPlayer() const { return _rooms.LocalPlayer(); }

private:
    void Received(const RoomsService::Call& call);
    std::optional<std::vector<Player*>> SharedCards(const nlohmann::json& arguments) const;

    RoomsService& _rooms;
    CardLookup _cards;
    Receiver* _receiver = nullptr;
    SubscriptionSet _subscriptions;
};

}
