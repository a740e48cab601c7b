/*
 * Turns the rooms service's calls and player properties into the pick game's messages, and back.
 * Incoming calls pass through Received to the bound receiver, with card keys already looked up as
 * cards. Picks do not travel as calls: each phone sets them as a property of its own player, and
 * the other reads that property when the game is over.
 */
#include "online/PlayerPickerNetworking.h"

#include "core/Log.h"

namespace korvel {

namespace {
// What of a key from the other phone goes into the log.
constexpr std::size_t MAX_LOGGED_KEY = 64;
}

PlayerPickerNetworking::PlayerPickerNetworking(RoomsService& rooms, CardLookup cards)
    : _rooms(rooms), _cards(std::move(cards)) { }

void PlayerPickerNetworking::Bind(Receiver& receiver)
{
    // Without this a second Bind would leave the old subscriptions in place, and each call would
    // be handled twice.
    Unbind();
    _receiver = &receiver;
    _subscriptions += _rooms.CallReceived.Subscribe([this](const RoomsService::Call& call) { Received(call); });
    _subscriptions += _rooms.MasterChanged.Subscribe([this] {
        if (_receiver)
            _receiver->MasterChanged();
    });
    _subscriptions += _rooms.Disconnected.Subscribe([this](const std::string&) {
        if (_receiver)
            _receiver->ConnectionLost();
    });
}

void PlayerPickerNetworking::Unbind()
{
    _subscriptions.Clear();
    _receiver = nullptr;
}

void PlayerPickerNetworking::SendAllPlayersConnected(const std::vector<std::string>& cards)
{
    // The outer array is the argument list and the key list its single argument, the shape
    // SharedCards checks for.
    _rooms.CallOnAll(ALL_PLAYERS_CONNECTED, nlohmann::json::array({ cards }));
}

void PlayerPickerNetworking::SendNextRoundStarted()
{
    _rooms.CallOnAll(NEXT_ROUND_STARTED, nlohmann::json::array());
}

void PlayerPickerNetworking::SendGameOver()
{
    _rooms.CallOnAll(GAME_OVER, nlohmann::json::array());
}

void PlayerPickerNetworking::PublishPicks(const Picks& picks)
{
    _rooms.SetLocalProperty(CHOOSEN_PLAYERS, nlohmann::json(picks));
}

std::optional<RoomsService::Player> PlayerPickerNetworking::Opponent() const
{
    const int me = _rooms.LocalPlayer().Id;
    for (const RoomsService::Player& player : _rooms.Players())
        if (player.Id != me)
            return player;
    return std::nullopt;
}

std::array<Player*, PlayerPickerNetworking::ROUNDS> PlayerPickerNetworking::OpponentPicks() const
{
    std::array<Player*, ROUNDS> picks {};
    const auto opponent = Opponent();
    if (!opponent)
        return picks;
    const auto property = _rooms.PlayerProperty(opponent->Id, CHOOSEN_PLAYERS);
    if (!property || !property->is_array()) {
        Log::Error("PlayerPickerNetworking: the opponent's picks have not arrived");
        return picks;
    }
    // A shorter array leaves the remaining rounds null, and entries beyond the fifth are ignored.
    for (std::size_t i = 0; i < ROUNDS && i < property->size(); ++i) {
        const nlohmann::json& pick = (*property)[i];
        // The type is tested first because get<std::string> throws on a value that is not a
        // string.
        if (!pick.is_string() || pick.get<std::string>() == NOT_PICKED)
            continue;
        picks[i] = _cards(pick.get<std::string>());
        if (!picks[i])
            Log::Error("PlayerPickerNetworking: the opponent's pick names no card: "
                       + pick.get<std::string>().substr(0, MAX_LOGGED_KEY));
    }
    return picks;
}

void PlayerPickerNetworking::Received(const RoomsService::Call& call)
{
    if (!_receiver)
        return;
    if (call.Name == ALL_PLAYERS_CONNECTED) {
        // SharedCards gives the full list or nothing, so a game does not start on part of the
        // cards.
        if (const auto cards = SharedCards(call.Arguments))
            _receiver->AllPlayersConnected(*cards);
    } else if (call.Name == NEXT_ROUND_STARTED) {
        _receiver->NextRoundStarted();
    } else if (call.Name == GAME_OVER) {
        _receiver->GameOver();
    } else {
        Log::Error("PlayerPickerNetworking: unknown call " + call.Name);
    }
}

std::optional<std::vector<Player*>> PlayerPickerNetworking::SharedCards(const nlohmann::json& arguments) const
{
    const auto refuse = [](const std::string& why) {
        Log::Error(std::string("PlayerPickerNetworking: ") + ALL_PLAYERS_CONNECTED + " refused: " + why);
        return std::nullopt;
    };
    // The length must be exact: SetRound and OpenPack index up to 24 with no check of their own.
    if (!arguments.is_array() || arguments.size() != 1 || !arguments[0].is_array() || arguments[0].size() != SHARED_CARDS)
        return refuse("not one list of " + std::to_string(SHARED_CARDS) + " card keys");
    std::vector<Player*> cards;
    for (const nlohmann::json& key : arguments[0]) {
        if (!key.is_string())
            return refuse("a card key is not a text");
        Player* card = _cards(key.get<std::string>());
        // One unknown key refuses the whole list, since a card's place in it decides its round and
        // pack; skipping it would shift those that follow.
        if (!card)
            return refuse("no card " + key.get<std::string>().substr(0, MAX_LOGGED_KEY));
        cards.push_back(card);
    }
    return cards;
}

}
