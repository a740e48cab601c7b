#pragma once
#include "data/Achievement.h"
#include "data/CatalogueRules.h"
#include "data/Club.h"
#include "data/Draft.h"
#include "data/Formation.h"
#include "data/League.h"
#include "data/Nation.h"
#include "data/Player.h"
#include "data/PlayerQuality.h"
#include "data/Position.h"
#include "data/SaveChange.h"
#include "data/SaveResult.h"
#include "data/SavedId.h"
#include "data/SavedPack.h"
#include "data/SavedPlayerInfo.h"
#include "data/SavedStorePackInfo.h"
#include "data/Sbc.h"
#include "data/SbcInfo.h"
#include "data/SettingsKeys.h"
#include "data/SimulatedPackOdds.h"
#include "data/Squad.h"
#include "data/StorePack.h"
#include "core/Event.h"
#include "core/Random.h"
#include "core/Task.h"
#include "core/TaskHandle.h"
#include "services/CipherKeys.h"
#include "services/FileStorage.h"
#include "services/SettingsStore.h"
#include "services/SqlDatabase.h"

#include <chrono>
#include <filesystem>
#include <future>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

namespace korvel {

class TaskScheduler;

// Owns the three database connections, every in-memory catalogue and the day's seeded
// generator. Content records are loaded once and shared by reference; the owned counts on
// them are rewritten in place after every change to the save database.
class DatabaseManager {
public:
    using GameEvent = korvel::GameEvent;

    static constexpr const char* PLAYERS_DB = "players23.db";
    static constexpr const char* INFO_DB = "info23.db";
    // The optional table of the measured pack odds in INFO_DB.
    static constexpr const char* SIMULATED_PACK_ODDS_TABLE = "packOdds";
    static constexpr const char* SAVED_DB = "saved23.db";

    struct Folders {
        FileStorage Package; // the packaged databases and Cards/
        FileStorage Persistent; // working copies, Cards/, Faces/
    };

    // `random` is the unseeded source (pack contents); the seeded Rnd is made at opening.
    // `rules` are the day's selections and the draw, run at their steps of the loading order.
    DatabaseManager(SettingsStore& settings, Folders folders, Random& random, int appVersion, std::string key,
                    CatalogueRules rules);
    ~DatabaseManager();
    DatabaseManager(const DatabaseManager&) = delete;
    DatabaseManager& operator=(const DatabaseManager&) = delete;

    static DatabaseManager* Instance() { return _instance; }

    // Fired when every table is loaded.
    static GameEvent DatabaseLoadingDone;

    // Subscribes the database stage to the end of the online stage: at once, or with `tasks`
    // as a task that opens and reads the files on a thread of its own and ends on a frame once
    // they are read, so that the frame loop never waits for the files.
    void OnEnable(korvel::GameEvent& onlineDataDownloadDone);
    void OnEnable(korvel::GameEvent& onlineDataDownloadDone, TaskScheduler& tasks);
    void OnDisable();

    // Blocks until the files the database stage reads off the frame loop are read, or `most`
    // has passed; at once when it reads none. For loops that must not run ahead of the work
    // (the headless frame loop).
    void WaitForStage(std::chrono::milliseconds most) const;
    // The keys of the encrypted files, derived once each in this run.
    CipherKeys& Keys() { return _keys; }
    // Starts deriving the keys of the three databases it will open (the working copies, or
    // the packaged files that will be copied), side by side, before the database stage.
    void PrepareKeys();

    // The database stage: copy, open, load; then DatabaseLoadingDone. When the working content
    // pair cannot be used (damaged, or a table missing), the packaged pair takes its place, with
    // its version, and the start goes on; the save database is never replaced. A database that
    // still cannot be opened or lacks a table stops here with one log line (see LoadError).
    void GameManagerDone();
    Task DatabaseStage();
    const std::string& LoadError() const { return _loadError; }
    // Whether what stopped the start is the packaged content (which reinstalling restores)
    // rather than the player's own files.
    bool LoadErrorInPackage() const { return _loadErrorInPackage; }
    bool Loaded() const { return _loaded; }

    // Copying the packaged files into the persistent folder.
    void CopyDatabases();
    void CopyDatabase(const std::string& name, bool update);
    // Puts a downloaded content pair in place of the working copies, both or neither, once it
    // has proved whole and consistent; whether it did.
    bool InstallContentPair(const std::vector<std::uint8_t>& players, const std::vector<std::uint8_t>& info);
    void CopyCards();

    void SetAllData();

    // Catalogues.
    const std::vector<PlayerQuality>& AllQualities() const { return _allQualities; }
    std::vector<Player>& AllPlayers() { return _allPlayers; }
    const std::vector<Player*>& NewPlayers() const { return _newPlayers; }
    const std::vector<Player*>& TransferPlayers() const { return _transferPlayers; }
    std::vector<StorePack>& StorePacks() { return _storePacks; }
    const std::vector<StorePack*>& PromoPacks() const { return _promoPacks; }
    const std::vector<SavedStorePackInfo>& SavedStorePacks() const { return _savedStorePacks; }
    const std::vector<SavedPack>& SavedPacks() const { return _savedPacks; }
    std::vector<Nation>& Nations() { return _nations; }
    std::vector<League>& Leagues() { return _leagues; }
    std::vector<Club>& Clubs() { return _clubs; }
    std::vector<Position>& Positions() { return _positions; }
    // Card background pictures by key (file name up to its first "."): the file to load.
    const std::map<std::string, std::filesystem::path>& Cards() const { return _cards; }
    const std::vector<Formation>& SquadFormations() const { return _squadFormations; }
    const std::vector<Squad>& PreSavedSquads() const { return _preSavedSquads; }
    const std::vector<Squad*>& MatchPreSavedSquads() const { return _matchPreSavedSquads; }
    const std::vector<std::string>& MatchPreSavedSquadsRewards() const { return _matchPreSavedSquadsRewards; }
    const std::vector<Achievement>& AllAchievements() const { return _allAchievements; }
    const std::vector<SavedAchievement>& AllSavedAchievements() const { return _allSavedAchievements; }
    std::vector<Sbc>& AllSbc() { return _allSbc; }
    const std::vector<SbcInfo>& AllSbcInfo() const { return _allSbcInfo; }
    const std::vector<SavedSbc>& SavedSbcs() const { return _savedSbcs; }
    std::vector<Squad>& SavedSquads() { return _savedSquads; }
    std::vector<Draft>& SavedDraft() { return _savedDraft; }
    const std::vector<DailyMatch>& DailyMatches() const { return _dailyMatches; }
    Random& Rnd() { return *_rnd; }

    // Lookups.
    Player* SelectSinglePlayer(const std::string& playerId);
    const PlayerQuality* GetPlayerQuality(const std::string& playerQualityId) const;
    const Nation& GetNation(const std::string& id) const;
    League GetLeague(const std::string& id) const;
    Club GetClub(const std::string& id) const;
    const Formation* GetFormation(const std::string& id) const;
    const Squad* GetPreSavedSquad(const std::string& squadName) const;
    void SetPlayerQualitiesNumbers();
    void SetPlayerNationsNumbers();
    void SetPlayerClubsNumbers();

    // Owned cards.
    bool IsPlayerSaved(const Player& player) const;
    void InsertIntoPlayerSave(const Player& player);
    void InsertIntoPlayerSave(const std::vector<Player*>& players);
    void DeleteSavedPlayer(const Player& player);
    void DeleteSavedPlayers(const std::vector<Player*>& players);

    // Owned and bought packs.
    void InsertOrUpdateSavedStorePack(const StorePack& pack, int count);
    void InsertOrUpdateSavedStorePack(const std::string& pack, int count);
    void RemoveMySavedPack(const std::string& packId);
    int SingleSavedStorePackBoughtCount(const StorePack& pack) const;
    bool IsStorePackSaved(const StorePack& pack) const;
    void ResetPromoPacks();
    StorePack* SelectStorePack(const std::string& id);
    // The content's measured chances of a pack; none when the content came without them.
    const SimulatedPackOdds* GetSimulatedPackOdds(const std::string& packId) const;

    // The save unit of work: every step of `change` committed in one transaction over the
    // save and the settings store, then every changed list reloaded once and SaveApplied fired
    // (the balance and the achievement unlocks follow it). When the commit fails (a full
    // disk, a read-only save) nothing is stored and nothing in memory has changed: SaveFailed
    // fires with what the player is told, then AbandonedAction ends the caller's action.
    SaveResult Apply(const SaveChange& change);
    // Fired after every committed change with what it stored.
    Event<const SaveResult&> SaveApplied;
    // Fired when a change could not be stored, with a message for the player.
    Event<const std::string&> SaveFailed;
    // What the player is told when `change` failed with `error`: the cause and what did not
    // happen.
    static std::string SaveFailedMessage(const SaveChange& change, const std::string& error);
    // Attaches the settings store to the save connection, so one transaction spans both files
    // (SQLite commits them through a super-journal), with the key derived for the store when it
    // was opened; Apply does it for the first change with settings values.
    void AttachSettingsStore();

    // The draw (unseeded), by the packs' rules.
    std::vector<Player*> GetPlayersFromPack(const StorePack& pack) { return _packDraw->GetPlayersFromPack(pack); }
    const PlayerQuality* GetPackPlayerQuality(const StorePack& pack) { return _packDraw->GetPackPlayerQuality(pack); }
    Player* SelectRandomSinglePlayer(const PlayerQuality& quality, const std::string& nation, const std::string& league,
                                     const std::string& position)
    {
        return _packDraw->SelectRandomSinglePlayer(quality, nation, league, position);
    }
    Player* SelectRandomSinglePlayerOverride(const std::string& quality, int overrideRating)
    {
        return _packDraw->SelectRandomSinglePlayerOverride(quality, overrideRating);
    }

    // Daily matches.
    void InsertIntoDailyMatch(const std::string& id);
    void SetDailyMatches();
    void ResetDailyMatches();

    // Achievements.
    const SavedAchievement* GetSavedAchievement(const Achievement& achievement) const;
    void InsertSavedAchievement(const Achievement& achievement);

    // Picture files in the persistent folder.
    bool IsCardDownloaded(const std::string& cardName) const;
    // Whether the card image is stored or shipped in the package (copied at the database stage),
    // so that it needs no download.
    bool HasCardImage(const std::string& cardName) const;
    // Stores a downloaded card image; throws std::invalid_argument, storing nothing, for a name
    // that is not a plain file name or bytes that are not a whole PNG picture of at most
    // MAX_CARD_PICTURE_SIDE pixels a side.
    void CopyCard(const std::string& cardName, const std::vector<std::uint8_t>& cardData);
    bool IsFaceDownloaded(const std::string& faceId) const;
    void CopyPlayerFace(const std::string& faceId, const std::vector<std::uint8_t>& faceData);
    // The stored face file for a face id (its text up to the first "." plus ".png").
    std::filesystem::path FacePath(const std::string& faceId) const;
    void GetCards();

    const FileStorage& Persistent() const { return _folders.Persistent; }
    const SqlDatabase& SavedConnection() const { return *_connectionSaved; }

private:
    // The catalogue with the owned counts on its cards, and its lists by key and of new cards
    // (pointing into Cards, whose elements stay in place when it is moved).
    struct CardIndex {
        std::vector<Player> Cards;
        std::unordered_map<std::string, Player*> ByKey;
        std::vector<Player*> New;
    };
    static CardIndex IndexCards(std::vector<Player> cards, const SqlDatabase& save);

    // What the database stage reads off the frame loop: the connections, the qualities, the
    // catalogue and the owned counts by card key.
    struct OpenedFiles {
        std::optional<SqlDatabase> Players;
        std::optional<SqlDatabase> Info;
        std::optional<SqlDatabase> Saved;
        std::vector<PlayerQuality> Qualities;
        CardIndex Catalogue;
        std::string IndexError;
    };
    enum class StageStep { Done, Failed, Again };

    // Copies what needs copying; false (with the error kept) when that failed.
    bool CopyForStage();
    // Opens and reads the files on a thread; nothing of this object is touched there.
    std::future<OpenedFiles> OpenFilesAside();
    static OpenedFiles OpenFiles(const std::filesystem::path& folder, CipherKeys& keys);
    // Takes what the thread read and loads the rest; Again when the packaged content took the
    // place of a working copy that cannot be used, and has to be opened in its turn.
    StageStep TakeOpenedFiles(std::future<OpenedFiles>& opened);
    void Fail(const std::exception& error);
    void CopyPackagedFile(const std::string& name);
    void RestorePackagedContent(const std::string& why);
    // Whether both content databases in use were copied from the package in this start.
    bool ContentFromPackage() const;
    // Seeds Rnd and applies the new-day resets.
    void StartDay();
    // The owned count of a card as stored (the first row of its key wins).
    int StoredCount(const std::string& id, const std::string& classId) const;
    template <typename Record>
    std::vector<Record> ReadTable(const SqlDatabase& database, const std::string& table) const;

    void SetAllQualities();
    void SetAllPlayers(CardIndex catalogue);
    void SetAllData(CardIndex catalogue);
    void SetSavedPacks();
    void SetStorePacks();
    void SetSavedStorePacks();
    void SetNationsLeaguesClubsPositions();
    void SetSquadFormations();
    void SetSavedDraft();
    void SetPreSavedSquads();
    void SetAllAchievements();
    void SetAllSavedAchievements();
    void SetAllSbc();
    void SetSavedSquads();
    void SetSavedSbc();
    void ReloadSaveTable(SaveTable table);

    static DatabaseManager* _instance;

    SettingsStore& _settings;
    Folders _folders;
    Random& _random;
    int _appVersion;
    CipherKeys _keys;
    CatalogueRules _rules;
    Subscription _onlineDone;
    // The thread of the database stage, joined before the keys it uses go; the task waiting
    // for it is cancelled first.
    std::future<OpenedFiles> _opening;
    TaskHandle _stage;
    std::string _loadError;
    bool _loadErrorInPackage = false;
    bool _loaded = false;
    // The databases copied from the package in this start.
    std::set<std::string> _copiedFromPackage;

    std::optional<SqlDatabase> _connectionPlayers;
    std::optional<SqlDatabase> _connectionInfo;
    std::optional<SqlDatabase> _connectionSaved;
    bool _settingsAttached = false;
    std::optional<Random> _rnd;

    std::vector<PlayerQuality> _allQualities;
    std::vector<Player> _allPlayers;
    std::unordered_map<std::string, Player*> _playersByKey;
    std::vector<Player*> _newPlayers;
    std::vector<Player*> _transferPlayers;
    std::vector<StorePack> _storePacks;
    std::vector<SimulatedPackOdds> _simulatedPackOdds;
    std::vector<StorePack*> _promoPacks;
    std::vector<SavedStorePackInfo> _savedStorePacks;
    std::vector<SavedPack> _savedPacks;
    std::vector<Nation> _nations;
    std::vector<League> _leagues;
    std::vector<Club> _clubs;
    std::vector<Position> _positions;
    std::map<std::string, std::filesystem::path> _cards;
    std::vector<Formation> _squadFormations;
    std::vector<Squad> _preSavedSquads;
    std::vector<Squad*> _matchPreSavedSquads;
    std::vector<std::string> _matchPreSavedSquadsRewards;
    std::vector<Achievement> _allAchievements;
    std::vector<SavedAchievement> _allSavedAchievements;
    std::vector<Sbc> _allSbc;
    std::vector<SbcInfo> _allSbcInfo;
    std::vector<SavedSbc> _savedSbcs;
    std::vector<Squad> _savedSquads;
    std::vector<Draft> _savedDraft;
    std::vector<DailyMatch> _dailyMatches;
    std::unique_ptr<IPackDraw> _packDraw;
};

}
