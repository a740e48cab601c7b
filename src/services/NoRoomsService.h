/*
 * Gives callers the full rooms interface where there is no server to talk to. Queries return
 * fixed, empty answers and requests do nothing, except that Connect raises a counter, which Poll
 * works off by firing Disconnected.
 */
#pragma once
#include "services/RoomsService.h"

#include <string>

namespace korvel {

// The rooms service when the game was given none ("--rooms-server none"): every Connect ends in
// Disconnected at the next Poll, and nothing else ever happens.
class NoRoomsService final : public RoomsService {
public:
    static constexpr const char* REASON = "no rooms server was given";

    void SetNickname(const std::string&) override { }
    void SetGameVersion(const std::string&) override { }
    // Two calls before a Poll give two Disconnected events.
    void Connect() override { ++_refusals; }
    bool IsConnected() const override { return false; }
    void JoinLobby(const std::string&) override { }
    void LeaveLobby() override { }
    bool InLobby() const override { return false; }
    // Not even RandomJoinFailed follows, so a caller must not wait for an answer here.
    void JoinRandomRoom() override { }
    void CreateRoom(const std::string&, int, int) override { }
    bool InRoom() const override { return false; }
    void LeaveRoom() override { }
    void HideAndCloseRoom() override { }
    std::vector<Player> Players() const override { return {}; }
    Player LocalPlayer() const override { return {}; }
    bool IsMasterClient() const override { return false; }
    void SetLocalProperty(const std::string&, const nlohmann::json&) override { }
    std::optional<nlohmann::json> PlayerProperty(int, const std::string&) const override { return std::nullopt; }
    void CallOnAll(const std::string&, const nlohmann::json&) override { }
    void Poll() override;

private:
    // Connects not answered yet; each one is taken off after its Disconnected has fired.
    int _refusals = 0;
};

}
