/*
 * Gives draft tests a game world without screens, on a player's folder that outlasts a single run.
 * The package of game content is built once and shared, while the player's files belong to each
 * DraftWorld. Restart ends the current GameWorld and loads a new one from the same two folders,
 * with a new Store on its database. Pointers to cards or to the saved draft have to be fetched
 * again after it.
 */
#pragma once
#include "app/GameWorld.h"
#include "draft/DraftContent.h"
#include "draft/DraftStore.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <optional>

namespace korvel {

// Both statics are set up on the first call and last until the program ends. The folder comes
// first because the package is built inside it, and the bands are set before anyone gets the path.
inline const std::filesystem::path& DraftPackage()
{
    static const TempFolder folder;
    static const std::filesystem::path package = [] {
        const auto built = DraftTestContent().Build(folder.Path());
        SetDraftBands(built);
        return built;
    }();
    return package;
}

// A player's folder and the runs of the game on it, without screens: the draft's store and
// the managers the end of a run grants through. Restart begins the next run on the same files.
class DraftWorld {
public:
    // With no path given, a temporary folder is made and owned here. That works only because
    // _owned is declared before _persistent and so already exists when this initializer fills it.
    explicit DraftWorld(std::filesystem::path persistent = {})
        : _persistent(persistent.empty() ? _owned.emplace().Path() : std::move(persistent))
    {
        Restart();
    }

    void Restart()
    {
        // The old run is gone before the next opens the same files.
        _world.reset();
        _world.emplace(GameWorldOptions { .PersistentFolder = _persistent,
                                          .PackageFolder = DraftPackage(),
                                          .GameServices = GameWorldOptions::GameServicesChoice::None,
                                          .ScreenSet = GameWorldOptions::Screens::None,
                                          .Unseeded = &Unseeded });
        // A failed load returns from here, before Store is made anew. The assertion needs a
        // function returning void, so it couldn't stand in the constructor.
        ASSERT_TRUE(_world->RunUntilLoaded()) << _world->Database().LoadError();
        Store.emplace(_world->Database(), Unseeded);
    }

    DatabaseManager& Database() { return _world->Database(); }
    GameManager& Game() { return _world->Game(); }
    AchievementsManager& Achievements() { return _world->Achievements(); }
    SettingsStore& Settings() { return _world->Settings(); }
    Player* Card(const std::string& key) { return Database().SelectSinglePlayer(key); }
    const std::filesystem::path& PersistentPath() const { return _persistent; }

    // Twenty-three different footballers: the first card of each of 23 positions' lists.
    std::vector<Player*> TwentyThreeCards()
    {
        std::vector<Player*> cards;
        // Ids go up in tens for 17 steps, then start over one higher: i = 0 gives 1, 16 gives 161,
        // 17 gives 2 and 22 gives 52.
        for (int i = 0; i < 23; ++i)
            cards.push_back(Card(std::to_string(1 + (i % 17) * 10 + i / 17) + ":gold"));
        return cards;
    }
    // A saved draft with these match entries.
    void SaveDraftWith(const std::array<std::string, 4>& entries)
    {
        // The store draws its own opponents. From an entry such as "X/3:1" only the score is used,
        // and one without a slash leaves its match unplayed.
        Store->InsertIntoDraftSave(Database().SquadFormations().front(), TwentyThreeCards(), 80, 90);
        for (int match = 1; match <= 4; ++match) {
            const std::string& entry = entries[static_cast<std::size_t>(match - 1)];
            const auto slash = entry.find('/');
            if (slash == std::string::npos)
                continue;
            const std::string score = entry.substr(slash + 1);
            Store->SetDraftMatch(match, Store->SavedDraft()->Match[static_cast<std::size_t>(match - 1)],
                                 std::stoi(score.substr(0, score.find(':'))), std::stoi(score.substr(score.find(':') + 1)));
        }
    }

    // Lives outside the game world, so a restart goes on with the draws instead of repeating them.
    Random Unseeded { 23 };
    std::optional<DraftStore> Store;

private:
    std::optional<TempFolder> _owned;
    std::filesystem::path _persistent;
    std::optional<GameWorld> _world;
};

}
