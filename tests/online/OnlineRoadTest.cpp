// Two games of the online pick game against each other through the real rooms server and
// content server on loopback: each game is the game program itself, headless, with its own
// data folder, driven line by line from tests/scripts/online_host.txt and online_guest.txt.
// The guest starts only once the host's room is open. Afterwards both saves are read with
// the sqlcipher tool.
#include "support/ContentServerProcess.h"
#include "support/GameProcess.h"
#include "support/RoomsServerProcess.h"
#include "support/SaveQuery.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <regex>
#include <string>
#include <vector>

namespace korvel {
namespace {

namespace fs = std::filesystem;
using Lines = std::vector<std::string>;

// The lines of a script, without comments and empty lines.
Lines ScriptLines(const char* name)
{
    std::ifstream in(fs::path(KORVEL_SOURCE_DIR) / "tests/scripts" / name);
    Lines lines;
    for (std::string line; std::getline(in, line);)
        if (!line.empty() && line.front() != '#')
            lines.push_back(line);
    return lines;
}

// The players' folders, with their screenshots beside them: under KORVEL_SHOTS when set, so
// that the pictures and the logs stay to be seen.
fs::path RunFolder(const TempFolder& temporary, const char* test)
{
    const char* shots = std::getenv("KORVEL_SHOTS");
    return shots ? fs::path(shots) / test : temporary.Path();
}

// One player's game: its folder, its process and the lines of its script still to send.
class Player {
public:
    Player(const fs::path& folder, const char* script, const std::string& size, const ContentServerProcess& content,
           const RoomsServerProcess& rooms)
        : _folder(folder), _lines(ScriptLines(script))
    {
        fs::remove_all(folder);
        fs::create_directories(folder);
        _game.emplace(std::vector<std::string> { "--data-dir", (folder / "data").string(), "--package-dir", KORVEL_PACKAGE_DIR,
                                                 "--content-server", content.BaseUrl(), "--face-server", "none", "--rooms-server",
                                                 rooms.Address(), "--size", size, "--log", (folder / "game.log").string() });
    }

    // Sends the script's lines one by one up to and including the next "view", and returns
    // what that printed (the view, then its panels).
    Lines RunToView()
    {
        while (_next < _lines.size()) {
            const std::string line = _lines[_next++];
            Send(line);
            if (line.starts_with("tap "))
                Output.push_back(Read());
            else if (line == "view")
                return ReadView();
        }
        return {};
    }
    // Sends the rest of the script at once, leaving out the lines from the one that contains
    // `skipFrom` up to the one that contains `skipTo`: the game runs on through its waits by
    // itself, as both games must while they play each other.
    void SendRest(const std::string& skipFrom = {}, const std::string& skipTo = {})
    {
        bool skipping = false;
        for (; _next < _lines.size(); ++_next) {
            const std::string& line = _lines[_next];
            if (!skipFrom.empty() && line.find(skipFrom) != std::string::npos)
                skipping = true;
            if (skipping && line.find(skipTo) != std::string::npos)
                skipping = false;
            if (!skipping)
                Send(line);
        }
    }
    // Reads what the game printed up to the first line that starts with `start` (kept in
    // Output), or up to a failure.
    std::string ReadUntil(const std::string& start)
    {
        for (;;) {
            const std::string line = Read();
            Output.push_back(line);
            if (line.starts_with(start) || line.starts_with("failed") || line.starts_with("(nothing)"))
                return line;
        }
    }
    // Reads up to the next "view" answer and the panels that follow it.
    Lines ReadView()
    {
        const std::string line = ReadUntil("view ");
        if (!line.starts_with("view "))
            return { line };
        Lines printed { line };
        while (const auto more = _game->ReadLine(0.5))
            printed.push_back(*more);
        return printed;
    }
    // Sends a text query and reads its answer, which runs over as many lines as the text has,
    // up to its closing quote.
    std::string Ask(const std::string& line)
    {
        Send(line);
        std::string answer = Read();
        while (!answer.ends_with("\"") && !answer.ends_with("(nothing)"))
            answer += "\n" + Read();
        return answer;
    }
    void Quit()
    {
        _game->CloseInput();
        EXPECT_EQ(_game->Wait(30.0), 0);
    }
    // The process ends as if the phone were switched off.
    void Kill() { _game.reset(); }

    std::map<std::string, std::string> Settings() const
    {
        std::map<std::string, std::string> settings;
        for (const std::string& row : QuerySave(_folder, _folder / "data" / "settings.db", "SELECT key, value FROM settings;"))
            settings[row.substr(0, row.find('|'))] = row.substr(row.find('|') + 1);
        return settings;
    }
    Lines OwnedPacks() const
    {
        return QuerySave(_folder, _folder / "data" / "saved23.db", "SELECT Id, Count FROM savedStorePacks WHERE Count > 0;");
    }

    Lines Output;

private:
    // One line of the script; a screenshot goes beside the player's folder.
    void Send(std::string line)
    {
        if (line.starts_with("shot "))
            line = "shot " + (_folder.parent_path() / (_folder.filename().string() + "_" + line.substr(5))).string();
        EXPECT_TRUE(_game->Send(line)) << line;
    }
    std::string Read() { return _game->ReadLine(120.0).value_or("(nothing)"); }

    fs::path _folder;
    Lines _lines;
    std::size_t _next = 0;
    std::optional<GameProcess> _game;
};

// The prize of a won pick game: one or two packs of "3" or "6" and 9,000 to 11,000 coins on top
// of the 50,000 a new club starts with, stored together.
void ExpectPrize(const Player& winner)
{
    const Lines packs = winner.OwnedPacks();
    ASSERT_EQ(packs.size(), 1u);
    EXPECT_TRUE(std::regex_match(packs[0], std::regex("(3|6)\\|[12]"))) << packs[0];
    const std::string coins = winner.Settings()["coins"];
    EXPECT_TRUE(coins == "59000" || coins == "60000" || coins == "61000") << coins;
}

void ExpectNoPrize(const Player& player)
{
    EXPECT_TRUE(player.OwnedPacks().empty());
    // A balance never changed is not stored.
    auto settings = player.Settings();
    EXPECT_EQ(settings.count("coins") ? settings["coins"] : "50000", "50000");
}

struct Servers {
    ContentServerProcess Content { { "--root", KORVEL_PACKAGE_DIR, "--day-of-year", "100", "--day-stamp", "7", "--hour", "12" } };
    RoomsServerProcess Rooms { {} };
};

// What a player's end showed: the reward panel's description or the warning.
std::string EndText(Player& player, const Lines& shown)
{
    if (shown.size() < 2)
        return "no panel";
    if (shown[1] == "panel RewardPanel")
        return player.Ask("text RewardPanel/_descriptionText");
    if (shown[1] == "panel WarningPanel")
        return player.Ask("text WarningPanel/_messageText");
    return shown[1];
}

TEST(OnlineRoadTest, TwoGamesPlayAFullPickGameAndTheWinnerKeepsThePrize)
{
    TempFolder temporary;
    const fs::path folder = RunFolder(temporary, "full");
    Servers servers;
    Player host(folder / "host", "online_host.txt", "540x960", servers.Content, servers.Rooms);
    ASSERT_EQ(host.RunToView(), (Lines { "view PlayerPickerOnlineView" }));
    Player guest(folder / "guest", "online_guest.txt", "1080x2340", servers.Content, servers.Rooms);
    ASSERT_EQ(guest.RunToView(), (Lines { "view PlayerPickerOnlineView" }));

    host.SendRest();
    guest.SendRest();
    const Lines hostEnd = host.ReadView();
    const Lines guestEnd = guest.ReadView();
    ASSERT_FALSE(hostEnd.empty());
    EXPECT_EQ(hostEnd[0], "view MainMenuView");
    EXPECT_EQ(guestEnd[0], "view MainMenuView");
    const std::string hostText = EndText(host, hostEnd);
    const std::string guestText = EndText(guest, guestEnd);
    host.Quit();
    guest.Quit();

    // One won and the other lost with the same score turned round, or both tied.
    const std::regex won("RewardPanel/_descriptionText = \"you won with score:\n<color=#ffff00ff>([0-5]):([0-5])</color>\"");
    const std::regex lost("WarningPanel/_messageText = \"You lost with score: ([0-5]):([0-5])\nBetter luck next time!\"");
    const std::regex tied("WarningPanel/_messageText = \"Game tied with score: ([0-5]):([0-5])\nBetter luck next time!\"");
    std::smatch first;
    std::smatch second;
    if (std::regex_match(hostText, first, tied)) {
        ASSERT_TRUE(std::regex_match(guestText, second, tied)) << guestText;
        EXPECT_EQ(first[1], second[2]);
        ExpectNoPrize(host);
        ExpectNoPrize(guest);
    } else {
        const bool hostWon = std::regex_match(hostText, first, won);
        ASSERT_TRUE(hostWon || std::regex_match(hostText, first, lost)) << hostText;
        ASSERT_TRUE(std::regex_match(guestText, second, hostWon ? lost : won)) << guestText;
        EXPECT_EQ(first[1], second[2]);
        EXPECT_EQ(first[2], second[1]);
        ExpectPrize(hostWon ? host : guest);
        ExpectNoPrize(hostWon ? guest : host);
    }
}

TEST(OnlineRoadTest, APlayerWhoseOpponentIsGoneWinsByDisconnect)
{
    TempFolder temporary;
    const fs::path folder = RunFolder(temporary, "disconnect");
    Servers servers;
    Player host(folder / "host", "online_host.txt", "540x960", servers.Content, servers.Rooms);
    ASSERT_EQ(host.RunToView(), (Lines { "view PlayerPickerOnlineView" }));
    Player guest(folder / "guest", "online_guest.txt", "540x960", servers.Content, servers.Rooms);
    ASSERT_EQ(guest.RunToView(), (Lines { "view PlayerPickerOnlineView" }));

    // Both play on; once the host, the room's master, has opened its pack of the second round,
    // it is gone. Its last round over, the guest wins by disconnect: there are no results.
    host.SendRest();
    guest.SendRest("_gameOverOverlay", "waitfor MainMenuView");
    ASSERT_TRUE(host.ReadUntil("tap PlayerPickerOnlineView/_gameplayOverlay/option1").starts_with("tap"));
    host.Kill();
    const Lines guestEnd = guest.ReadView();
    ASSERT_FALSE(guestEnd.empty());
    EXPECT_EQ(guestEnd[0], "view MainMenuView");
    EXPECT_EQ(EndText(guest, guestEnd), "RewardPanel/_descriptionText = \"your opponent disconnected so you won!\"");
    guest.Quit();
    ExpectPrize(guest);
}

}
}
