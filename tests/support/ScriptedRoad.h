#pragma once
#include "services/SettingsStore.h"
#include "support/ContentServerProcess.h"
#include "support/GameProcess.h"
#include "support/SaveQuery.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace korvel {

// A road through the game program itself, at one phone size (the test's parameter):
// headless, driven line by line by a script of tests/scripts against a content server, with
// the save read back between the steps. The script's "# check: NAME" lines are where the test
// looks; its "shot FILE" lines write into Shots().
class ScriptedRoad : public testing::TestWithParam<const char*> {
protected:
    using Lines = std::vector<std::string>;

    // The game's own package, which the roads play.
    static const std::filesystem::path& GamePackage();

    // Starts the game with its persistent folder Data() against `server`, seeded.
    void StartGame(const ContentServerProcess& server);
    // Sends every line of tests/scripts/`script`; at each check line it waits until the game
    // has run what was sent, then calls `check` with the check's name. Then waits for the end.
    void Play(const std::string& script, const std::function<void(const std::string& check)>& check);

    // Reads what the game has said until it has run every line sent.
    void Sync();
    // The rows of `sql` on a file of the persistent folder, through the sqlcipher tool.
    Lines Query(const std::string& database, const std::string& sql) const;
    // A settings value as stored, "none" when absent.
    std::string Setting(const std::string& key) const;
    bool Said(const std::string& line) const;
    // The value the last `text` line printed for `path`, without its quotes.
    std::optional<std::string> Printed(const std::string& path) const;
    std::string Joined() const;

    const std::filesystem::path& Data() const { return _data; }
    // KORVEL_SHOT_DIR/<size> when that is set (to look at them), else the test's own folder.
    const std::filesystem::path& Shots();

    TempFolder _folder;
    std::optional<GameProcess> _game;
    Lines _answers;

private:
    std::filesystem::path _data = _folder.Path() / "data";
    std::filesystem::path _shots;
};

// "Screen540_960" for "540x960".
std::string PhoneSizeName(const testing::TestParamInfo<const char*>& info);

inline const std::filesystem::path& ScriptedRoad::GamePackage()
{
    static const std::filesystem::path package = KORVEL_PACKAGE_DIR;
    return package;
}

inline void ScriptedRoad::StartGame(const ContentServerProcess& server)
{
    _game.emplace(Lines { "--data-dir", _data.string(), "--package-dir", GamePackage().string(), "--content-server",
                          server.BaseUrl(), "--face-server", server.FaceServerUrl(), "--random-seed", "23", "--size", GetParam(),
                          "--log", (_folder.Path() / "game.log").string() });
}

inline void ScriptedRoad::Play(const std::string& script, const std::function<void(const std::string& check)>& check)
{
    const std::string checkLine = "# check: ";
    std::ifstream in(std::filesystem::path(KORVEL_SOURCE_DIR) / "tests/scripts" / script);
    ASSERT_TRUE(in) << "no script " << script;
    for (std::string line; std::getline(in, line);) {
        if (line.rfind(checkLine, 0) == 0) {
            Sync();
            if (HasFatalFailure())
                return;
            check(line.substr(checkLine.size()));
        } else if (line.empty() || line.front() == '#') {
            continue;
        } else if (line.rfind("shot ", 0) == 0) {
            ASSERT_TRUE(_game->Send("shot " + (Shots() / line.substr(5)).string()));
        } else {
            ASSERT_TRUE(_game->Send(line)) << "the game stopped; it said:\n" << Joined();
        }
    }
    for (std::optional<std::string> line; (line = _game->ReadLine(30.0));)
        _answers.push_back(*line);
    ASSERT_EQ(_game->Wait(), 0) << Joined();
}

inline void ScriptedRoad::Sync()
{
    // The answer to the query sent last comes after every earlier line's.
    ASSERT_TRUE(_game->Send("text TopMenu/ClubName"));
    while (true) {
        const std::optional<std::string> line = _game->ReadLine(90.0);
        ASSERT_TRUE(line.has_value()) << "the game stopped; it said:\n" << Joined();
        if (line->rfind("TopMenu/ClubName = ", 0) == 0)
            return;
        _answers.push_back(*line);
    }
}

inline ScriptedRoad::Lines ScriptedRoad::Query(const std::string& database, const std::string& sql) const
{
    return QuerySave(_folder.Path(), _data / database, sql);
}

inline std::string ScriptedRoad::Setting(const std::string& key) const
{
    const Lines rows = Query(SettingsStore::FILE_NAME, "SELECT value FROM settings WHERE key = '" + key + "';");
    return rows.empty() ? "none" : rows.front();
}

inline bool ScriptedRoad::Said(const std::string& line) const
{
    return std::find(_answers.begin(), _answers.end(), line) != _answers.end();
}

inline std::optional<std::string> ScriptedRoad::Printed(const std::string& path) const
{
    const std::string start = path + " = \"";
    for (auto it = _answers.rbegin(); it != _answers.rend(); ++it)
        if (it->rfind(start, 0) == 0 && it->size() > start.size())
            return it->substr(start.size(), it->size() - start.size() - 1);
    return std::nullopt;
}

inline std::string ScriptedRoad::Joined() const
{
    std::string all;
    for (const std::string& line : _answers)
        all += line + "\n";
    return all;
}

inline const std::filesystem::path& ScriptedRoad::Shots()
{
    if (_shots.empty()) {
        const char* dir = std::getenv("KORVEL_SHOT_DIR");
        _shots = (dir ? std::filesystem::path(dir) : _folder.Path()) / GetParam();
        std::filesystem::create_directories(_shots);
    }
    return _shots;
}

inline std::string PhoneSizeName(const testing::TestParamInfo<const char*>& info)
{
    std::string name = info.param;
    std::replace(name.begin(), name.end(), 'x', '_');
    return "Screen" + name;
}

}
