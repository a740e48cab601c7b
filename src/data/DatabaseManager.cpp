/*
 * Loads the content and save databases at start, keeps their tables in memory and saves the
 * player's changes. Files are copied first, opened and read on a worker thread, then taken over by
 * the caller's thread; a faulty working content pair is replaced by the packaged one and the load
 * tried once more. SetAllData fills the vectors in a fixed order, since later steps look into
 * earlier ones and the day's draws share one generator. The insert and remove methods go through
 * Apply, which commits before it touches memory. Pointers handed out lead into these vectors and
 * last until the vector is read again.
 */
#include "data/DatabaseManager.h"
#include "data/CatalogueReader.h"
#include "data/DatabaseFileCheck.h"
#include "data/SaveUnit.h"
#include "data/SettingsKeys.h"
#include "data/SpecialIds.h"
#include "core/AbandonedAction.h"
#include "core/Log.h"
#include "core/PngHeader.h"
#include "core/TaskScheduler.h"
#include "services/PngCheck.h"
#include "services/SqlError.h"

#include <algorithm>
#include <future>

namespace korvel {

DatabaseManager* DatabaseManager::_instance = nullptr;
GameEvent DatabaseManager::DatabaseLoadingDone;

namespace {
// Content tables of info23.db and the save tables of saved23.db, checked before anything is
// read so that a missing table stops the start-up with its name.
constexpr const char* INFO_TABLES[] = { "PlayerQuality", "storePacks",     "Nations",      "Leagues", "Clubs",  "Positions",
                                        "formations",    "presavedsquads", "Achievements", "Sbc",     "SbcInfo" };
constexpr const char* SAVED_TABLES[] = { "savedPlayers", "savedStorePacks", "savedPacks",   "playerWishlist",   "savedSquads",
                                         "savedDraft",   "savedSbc",        "dailyMatches", "savedAchievements" };

constexpr const char* SAVED_PLAYERS_INDEX = "savedPlayersKey";

std::string CardKey(const std::string& id, const std::string& classId)
{
    // A separator that no id contains, so ("a:b", "c") and ("a", "b:c") stay apart.
    return id + '\x1f' + classId;
}

// The content database a failure is of (its message begins with the file's name); empty for
// any other failure.
std::string ContentDatabaseOf(const std::exception& error)
{
    // OpenFiles and CatalogueReader word their errors with this prefix. A failure of the save
    // database gives an empty name, so it never leads to a restore of the content.
    const std::string_view message = error.what();
    for (const char* name : { DatabaseManager::PLAYERS_DB, DatabaseManager::INFO_DB })
        if (message.starts_with(std::string(name) + ":"))
            return name;
    return {};
}
}

DatabaseManager::DatabaseManager(SettingsStore& settings, Folders folders, Random& random, int appVersion, std::string key,
                                 CatalogueRules rules)
    : _settings(settings),
      _folders(std::move(folders)),
      _random(random),
      _appVersion(appVersion),
      _keys(std::move(key)),
      _rules(std::move(rules))
{
    // The newest manager is the shared instance. The destructor clears the pointer only while it
    // is still its own, so destroying an older manager leaves a newer one in place.
    _instance = this;
}

DatabaseManager::~DatabaseManager()
{
    if (_instance == this)
        _instance = nullptr;
}

// Loads inside the event itself, which returns only when the load has ended; the overload with a
// scheduler spreads the wait over frames.
void DatabaseManager::OnEnable(GameEvent& onlineDataDownloadDone)
{
    _onlineDone = onlineDataDownloadDone.Subscribe([this] { GameManagerDone(); });
}

void DatabaseManager::OnEnable(GameEvent& onlineDataDownloadDone, TaskScheduler& tasks)
{
    // The handle must be kept: dropping it would cancel the task in the middle of the load.
    _onlineDone = onlineDataDownloadDone.Subscribe([this, &tasks] { _stage = tasks.Start(DatabaseStage()); });
}

void DatabaseManager::OnDisable()
{
    _onlineDone.Reset();
}

// Prepares the key of each working copy or, where there is none yet, of the packaged file.
// OpenFilesAside calls it again after the copying, because by then a path that was the packaged
// one may have become the working one.
void DatabaseManager::PrepareKeys()
{
    for (const char* name : { PLAYERS_DB, INFO_DB, SAVED_DB })
        _keys.Prepare(_folders.Persistent.Exists(name) ? _folders.Persistent.PathOf(name) : _folders.Package.PathOf(name));
}

// Blocks, since TakeOpenedFiles waits for the worker. The loop repeats at most once: after a
// restore both content files come from the package, and a second failure ends as Failed.
void DatabaseManager::GameManagerDone()
{
    if (!CopyForStage())
        return;
    do
        _opening = OpenFilesAside();
    while (TakeOpenedFiles(_opening) == StageStep::Again);
}

// The same steps as GameManagerDone, but the future is polled with a zero wait at each resume, so
// the frame is not held up and TakeOpenedFiles finds the result ready.
Task DatabaseManager::DatabaseStage()
{
    if (!CopyForStage())
        co_return;
    do {
        _opening = OpenFilesAside();
        co_await Until([this] { return _opening.wait_for(std::chrono::seconds(0)) == std::future_status::ready; });
    } while (TakeOpenedFiles(_opening) == StageStep::Again);
}

// The future is valid only from OpenFilesAside until TakeOpenedFiles calls get(); waiting on an
// invalid one is undefined behaviour, hence the test.
void DatabaseManager::WaitForStage(std::chrono::milliseconds most) const
{
    if (_opening.valid())
        _opening.wait_for(most);
}

bool DatabaseManager::CopyForStage()
{
    try {
        CopyDatabases();
    } catch (const std::exception& error) {
        Fail(error);
        return false;
    }
    return true;
}

// Keeps the message for later and notes whether the package is to blame: that holds only when the
// message names a content file that was copied from the package in this start.
void DatabaseManager::Fail(const std::exception& error)
{
    _loadError = error.what();
    const std::string failed = ContentDatabaseOf(error);
    _loadErrorInPackage = !failed.empty() && _copiedFromPackage.contains(failed);
    Log::Error(std::string("DatabaseManager: cannot start: ") + error.what());
}

std::future<DatabaseManager::OpenedFiles> DatabaseManager::OpenFilesAside()
{
    // The keys of files copied in this start may not have been asked for yet.
    PrepareKeys();
    // The worker uses _keys through `this`, so the manager has to stay alive until it ends. An
    // exception in OpenFiles is stored in the future and comes out of get() in TakeOpenedFiles.
    return std::async(std::launch::async, [folder = _folders.Persistent.Root(), this] { return OpenFiles(folder, _keys); });
}

// Runs on the worker thread, so apart from the shared keys it works on its own arguments and hands
// everything back in OpenedFiles. The manager's members change only later, in TakeOpenedFiles.
DatabaseManager::OpenedFiles DatabaseManager::OpenFiles(const std::filesystem::path& folder, CipherKeys& keys)
{
    auto open = [&folder, &keys](const char* name) {
        const auto path = folder / name;
        return SqlDatabase(path, keys.KeyFor(path), SqlDatabase::Mode::ReadWrite);
    };
    OpenedFiles files;
    files.Players.emplace(open(PLAYERS_DB));
    files.Info.emplace(open(INFO_DB));
    files.Saved.emplace(open(SAVED_DB));
    for (const char* table : INFO_TABLES)
        if (!files.Info->HasTable(table))
            throw SqlError(std::string(INFO_DB) + ": table " + table + " is missing");
    // This message begins with the save's name, so the stage ends as Failed without a restore of
    // the content.
    for (const char* table : SAVED_TABLES)
        if (!files.Saved->HasTable(table))
            throw SqlError(std::string(SAVED_DB) + ": table " + table + " is missing");
    try {
        // Saves made before the index get it here: a card's rows are found without a scan.
        files.Saved->Execute("CREATE INDEX IF NOT EXISTS " + std::string(SAVED_PLAYERS_INDEX) + " ON savedPlayers (Id, ClassId)");
    } catch (const SqlError& error) {
        files.IndexError = error.what(); // a save that cannot be written still starts
    }
    // The qualities come first because their ids are the names of the card tables.
    auto qualities = files.Info->Prepare("SELECT * FROM " + QuoteIdentifier("PlayerQuality"));
    files.Qualities = PlayerQuality::Mapping().ReadAll(qualities);
    files.Catalogue = IndexCards(CatalogueReader::Read(*files.Players, files.Qualities), *files.Saved);
    return files;
}

// Takes over the worker's result and decides how the stage goes on: Done with everything in
// memory, Again after the packaged content has replaced a faulty pair, Failed when a restore
// cannot help or itself fails.
DatabaseManager::StageStep DatabaseManager::TakeOpenedFiles(std::future<OpenedFiles>& opened)
{
    try {
        OpenedFiles files = opened.get();
        _connectionPlayers = std::move(files.Players);
        _connectionInfo = std::move(files.Info);
        _connectionSaved = std::move(files.Saved);
        // A fresh save connection has no settings file attached, so the next change to a setting
        // must attach it again.
        _settingsAttached = false;
        if (!files.IndexError.empty())
            Log::Error("DatabaseManager: the save has no index of its cards: " + files.IndexError);
        // Must come before SetAllData: the draws there need the seeded generator, and the resets
        // of a new day have to be in the save before its tables are read.
        StartDay();
        _allQualities = std::move(files.Qualities);
        SetAllData(std::move(files.Catalogue));
    } catch (const std::exception& error) {
        // Restoring helps only a content failure, and only while at least one of the two files is
        // not yet the packaged one.
        if (ContentDatabaseOf(error).empty() || ContentFromPackage()) {
            Fail(error);
            return StageStep::Failed;
        }
        try {
            RestorePackagedContent(error.what());
        } catch (const std::exception& restoring) {
            Fail(restoring);
            return StageStep::Failed;
        }
        return StageStep::Again;
    }
    // Done after the try block, so an exception from a listener is not taken for a failed load.
    _loaded = true;
    Log::Line("DatabaseManager: Database loading done!");
    DatabaseLoadingDone.Fire();
    return StageStep::Done;
}

void DatabaseManager::CopyDatabases()
{
    CopyDatabase(PLAYERS_DB, true);
    CopyDatabase(INFO_DB, true);
    CopyDatabase(SAVED_DB, false);
    CopyCards();
    // Written last, because both content copies compare against it. With 4 stored and app version
    // 5 both files are copied and 5 is stored; the next start finds 5 >= 5 and keeps them. Set any
    // earlier, it would make the second file be skipped.
    if (GetWholeNumber(_settings, SettingsKeys::LAST_DB_UPDATE) < _appVersion)
        Set(_settings, SettingsKeys::LAST_DB_UPDATE, std::to_string(_appVersion));
}

// A file that does not exist yet is copied whatever the flag says; `update` matters only for one
// already there.
void DatabaseManager::CopyDatabase(const std::string& name, bool update)
{
    if (_folders.Persistent.Exists(name)) {
        if (!update)
            return; // the save database is never overwritten
        if (GetWholeNumber(_settings, SettingsKeys::LAST_DB_UPDATE) >= _appVersion)
            return;
    }
    CopyPackagedFile(name);
}

void DatabaseManager::CopyPackagedFile(const std::string& name)
{
    // Noted before the copy is tried, so that Fail can blame the package when the packaged file is
    // absent or cannot be copied.
    _copiedFromPackage.insert(name);
    const auto source = _folders.Package.PathOf(name);
    if (!std::filesystem::exists(source))
        throw SqlError(name + ": the packaged file is missing from " + _folders.Package.Root().string());
    _folders.Persistent.CopyFrom(source, name);
    Log::Line("Copied to: " + _folders.Persistent.PathOf(name).string());
}

// Changes files only: the tables already in memory stay as they are until a later load reads the
// new pair.
bool DatabaseManager::InstallContentPair(const std::vector<std::uint8_t>& players, const std::vector<std::uint8_t>& info)
{
    std::string why;
    if (!ReplaceContentPair(_folders.Persistent, players, info, why)) {
        Log::Error("DatabaseManager: kept the working content databases, the downloaded pair was refused: " + why);
        return false;
    }
    for (const char* name : { PLAYERS_DB, INFO_DB })
        Log::Line("Copied to: " + _folders.Persistent.PathOf(name).string());
    return true;
}

void DatabaseManager::CopyCards()
{
    _folders.Persistent.CreateFolder("Cards");
    for (const auto& file : _folders.Package.ListFiles("Cards", ".png")) {
        const std::string relative = "Cards/" + file;
        // Downloaded or earlier copies are never overwritten, unless what is stored under the
        // packaged name is no picture the game would show: then it would hide the packaged one.
        if (_folders.Persistent.Exists(relative)) {
            const auto size = ReadPngSize(_folders.Persistent.PathOf(relative));
            if (size && size->Within(MAX_CARD_PICTURE_SIDE))
                continue;
            Log::Error("DatabaseManager: " + relative + " is no card picture; the packaged one takes its place");
        }
        _folders.Persistent.CopyFrom(_folders.Package.PathOf(relative), relative);
        Log::Line("Copied to: " + _folders.Persistent.PathOf(relative).string());
    }
}

bool DatabaseManager::ContentFromPackage() const
{
    return _copiedFromPackage.contains(PLAYERS_DB) && _copiedFromPackage.contains(INFO_DB);
}

void DatabaseManager::RestorePackagedContent(const std::string& why)
{
    Log::Error("DatabaseManager: the working content databases cannot be used (" + why
               + "); starting on the packaged ones, version " + std::to_string(_appVersion));
    // The connections are closed before their files are overwritten. The save's goes too, although
    // its file stays, because the next OpenFiles opens all three again.
    _connectionPlayers.reset();
    _connectionInfo.reset();
    _connectionSaved.reset();
    CopyPackagedFile(PLAYERS_DB);
    CopyPackagedFile(INFO_DB);
    // The packaged pair's number: a newer one on the server is asked for again.
    Set(_settings, SettingsKeys::LAST_DB_UPDATE, std::to_string(_appVersion));
}

void DatabaseManager::StartDay()
{
    const int seed = Get(_settings, SettingsKeys::SEED);
    // Going through 32 unsigned bits keeps a negative seed from being sign-extended: -1 becomes
    // 4294967295, not the largest 64-bit value.
    _rnd.emplace(static_cast<std::uint64_t>(static_cast<std::uint32_t>(seed)));
    const int lastSeed = Get(_settings, SettingsKeys::LAST_SEED);
    // A stored 0 counts as no earlier day, so a first start resets nothing. The same seed again
    // means the same day, and its matches and bought counts stay.
    if (lastSeed != 0 && lastSeed != seed) {
        ResetPromoPacks();
        ResetDailyMatches();
    }
    // Stored after the resets, so that if one of them throws, the next start still sees the old
    // seed and tries again.
    Set(_settings, SettingsKeys::LAST_SEED, seed);
}

template <typename Record>
std::vector<Record> DatabaseManager::ReadTable(const SqlDatabase& database, const std::string& table) const
{
    auto statement = database.Prepare("SELECT * FROM " + QuoteIdentifier(table));
    return Record::Mapping().ReadAll(statement);
}

// Reads everything again over the open connections, on the calling thread. StartDay is not part of
// it, so the draws go on from the generator's present state.
void DatabaseManager::SetAllData()
{
    SetAllQualities();
    SetAllData(IndexCards(CatalogueReader::Read(*_connectionPlayers, _allQualities), *_connectionSaved));
}

// The order matters. Cards come first, because drafts and squads look them up by key; store packs
// come before the saved counts written into them; nations and clubs before their totals. The
// transfer list, promo packs and daily opponents draw from the same generator, so swapping them
// would change the day's selections for the same seed.
void DatabaseManager::SetAllData(CardIndex catalogue)
{
    GetCards();
    SetAllPlayers(std::move(catalogue));
    SetSavedPacks();
    SetStorePacks();
    SetSavedStorePacks();
    SetNationsLeaguesClubsPositions();
    SetPlayerQualitiesNumbers();
    SetPlayerNationsNumbers();
    SetPlayerClubsNumbers();
    SetSquadFormations();
    SetSavedDraft();
    SetPreSavedSquads();
    SetDailyMatches();
    SetAllAchievements();
    SetAllSavedAchievements();
    SetAllSbc();
    SetSavedSquads();
}

void DatabaseManager::GetCards()
{
    _cards.clear();
    for (const auto& file : _folders.Persistent.ListFiles("Cards", ".png")) {
        // The key ends at the first dot, so "goldFull.png" and "goldFull.a.png" both give
        // "goldFull" and meet in the map below.
        const auto key = file.substr(0, file.find('.'));
        const auto path = _folders.Persistent.PathOf("Cards/" + file);
        auto [entry, added] = _cards.emplace(key, path);
        if (added)
            continue;
        // The file named as the game names the picture wins: a downloaded "goldFull.a.png"
        // never stands in for goldFull.png.
        const bool exactName = file == key + ".png";
        Log::Error("ERROR: two card images give the key " + key + "; keeping "
                   + (exactName ? file : entry->second.filename().string()));
        if (exactName)
            entry->second = path;
    }
}

void DatabaseManager::SetAllQualities()
{
    _allQualities = ReadTable<PlayerQuality>(*_connectionInfo, "PlayerQuality");
}

// Joins the cards with the owned counts; a card without a saved row gets 0. ByKey and New point at
// elements of Cards, so that vector must not grow or be copied afterwards. Moving it is fine,
// since a moved vector hands over its buffer and the addresses stay.
DatabaseManager::CardIndex DatabaseManager::IndexCards(std::vector<Player> cards, const SqlDatabase& save)
{
    // The first row of a key wins.
    std::unordered_map<std::string, int> counts;
    auto owned = save.Prepare("SELECT Id, ClassId, Count FROM savedPlayers");
    while (owned.Step())
        counts.emplace(CardKey(owned.ColumnText(0), owned.ColumnText(1)), owned.ColumnInt(2));
    CardIndex index { .Cards = std::move(cards) };
    index.ByKey.reserve(index.Cards.size());
    for (auto& card : index.Cards) {
        auto key = CardKey(card.Id, card.ClassId);
        const auto found = counts.find(key);
        card.SavedCount = found == counts.end() ? 0 : found->second;
        index.ByKey.emplace(std::move(key), &card);
        if (card.IsNew == "1")
            index.New.push_back(&card);
    }
    return index;
}

void DatabaseManager::SetAllPlayers(CardIndex catalogue)
{
    _allPlayers = std::move(catalogue.Cards);
    _playersByKey = std::move(catalogue.ByKey);
    _newPlayers = std::move(catalogue.New);
    // Both rules are given the member vector, so they run after the move: what they return may
    // point into _allPlayers.
    _transferPlayers = _rules.TransferList(_allPlayers, *_rnd);
    _packDraw = _rules.PackDraw(_allQualities, _allPlayers, _random);
}

void DatabaseManager::SetSavedPacks()
{
    _savedPacks = ReadTable<SavedPack>(*_connectionSaved, "savedPacks");
}

void DatabaseManager::SetStorePacks()
{
    _storePacks = ReadTable<StorePack>(*_connectionInfo, "storePacks");
    // Content built before the measured odds existed (or downloaded from such a server) lacks
    // the table; the odds panel then shows only what it computes itself.
    _simulatedPackOdds.clear();
    if (_connectionInfo->HasTable(SIMULATED_PACK_ODDS_TABLE))
        _simulatedPackOdds = ReadTable<SimulatedPackOdds>(*_connectionInfo, SIMULATED_PACK_ODDS_TABLE);
    _promoPacks = _rules.PromoPacks(_storePacks, *_rnd);
}

// Writes the saved counts into the loaded store packs, matched by id, so the packs have to be
// loaded first. A saved row whose pack is not in the content is logged and skipped.
void DatabaseManager::SetSavedStorePacks()
{
    _savedStorePacks = ReadTable<SavedStorePackInfo>(*_connectionSaved, "savedStorePacks");
    std::unordered_map<std::string, StorePack*> packsById;
    packsById.reserve(_storePacks.size());
    for (auto& pack : _storePacks)
        packsById.emplace(pack.Id, &pack);
    for (const auto& row : _savedStorePacks) {
        const auto found = packsById.find(row.Id);
        if (found == packsById.end()) {
            Log::Error("ERROR: Pack with id: " + row.Id + " not found!");
            continue;
        }
        found->second->Count = row.Count;
        found->second->BoughtCount = row.BoughtCount;
    }
}

void DatabaseManager::SetNationsLeaguesClubsPositions()
{
    _nations = ReadTable<Nation>(*_connectionInfo, "Nations");
    _leagues = ReadTable<League>(*_connectionInfo, "Leagues");
    _clubs = ReadTable<Club>(*_connectionInfo, "Clubs");
    _positions = ReadTable<Position>(*_connectionInfo, "Positions");
}

int DatabaseManager::StoredCount(const std::string& id, const std::string& classId) const
{
    // In the order of the rows, as the whole table is read: the first row of a key wins.
    auto statement = _connectionSaved->Prepare(
        "SELECT Count FROM savedPlayers WHERE Id = ? AND ClassId = ? ORDER BY rowid LIMIT 1");
    statement.BindAll(id, classId);
    return statement.Step() ? statement.ColumnInt(0) : 0;
}

namespace {
// Goes over the cards once to count them by the chosen field, then looks up each record's id.
// Three cards of nation "7", one of them with SavedCount 2, give AllPlayerNum 3 and SavedPlayerNum
// 1: different cards are counted, not copies. A record without cards gets 0 for both.
template <typename Record>
void CountCards(std::vector<Record>& records, const std::vector<Player>& cards, std::string Player::*field)
{
    std::unordered_map<std::string, std::pair<int, int>> counts;
    for (const auto& card : cards) {
        auto& count = counts[card.*field];
        ++count.first;
        if (card.SavedCount > 0)
            ++count.second;
    }
    for (auto& record : records) {
        const auto found = counts.find(record.Id);
        record.AllPlayerNum = found == counts.end() ? 0 : found->second.first;
        record.SavedPlayerNum = found == counts.end() ? 0 : found->second.second;
    }
}
}

// The totals hold as of this call. Apply updates SavedCount on the cards but does not count again.
void DatabaseManager::SetPlayerQualitiesNumbers()
{
    CountCards(_allQualities, _allPlayers, &Player::ClassId);
}
void DatabaseManager::SetPlayerNationsNumbers()
{
    CountCards(_nations, _allPlayers, &Player::Nation);
}
void DatabaseManager::SetPlayerClubsNumbers()
{
    CountCards(_clubs, _allPlayers, &Player::Club);
}

void DatabaseManager::SetSquadFormations()
{
    _squadFormations = ReadTable<Formation>(*_connectionInfo, "formations");
}

// Needs _playersByKey to be filled, as each stored key is turned into a card through it. The
// lookup gives null for a card the catalogue does not have.
void DatabaseManager::SetSavedDraft()
{
    _savedDraft = ReadTable<Draft>(*_connectionSaved, "savedDraft");
    for (auto& draft : _savedDraft)
        draft.SetPlayers([this](const std::string& key) { return SelectSinglePlayer(key); });
}

void DatabaseManager::SetPreSavedSquads()
{
    _preSavedSquads = ReadTable<Squad>(*_connectionInfo, "presavedsquads");
    for (auto& squad : _preSavedSquads)
        squad.SetPlayers([this](const std::string& key) { return SelectSinglePlayer(key); });
    // The opponents point into _preSavedSquads, so they are chosen again whenever that vector is
    // read. The rewards draw from the same generator right after them, and that order has to stay.
    _matchPreSavedSquads = _rules.DailyOpponents(_preSavedSquads, *_rnd);
    _matchPreSavedSquadsRewards.clear();
    _rules.DailyRewards(_matchPreSavedSquadsRewards, *_rnd);
}

void DatabaseManager::SetDailyMatches()
{
    _dailyMatches = ReadTable<DailyMatch>(*_connectionSaved, "dailyMatches");
}

void DatabaseManager::InsertIntoDailyMatch(const std::string& id)
{
    Apply(SaveChange().InsertRow(SaveTable::DailyMatches, { { "Id", id } }));
}

// Empties the table but not _dailyMatches; StartDay calls it before SetDailyMatches reads the
// table.
void DatabaseManager::ResetDailyMatches()
{
    _connectionSaved->Execute("DELETE FROM dailyMatches");
}

void DatabaseManager::SetAllAchievements()
{
    _allAchievements = ReadTable<Achievement>(*_connectionInfo, "Achievements");
}

void DatabaseManager::SetAllSavedAchievements()
{
    _allSavedAchievements = ReadTable<SavedAchievement>(*_connectionSaved, "savedAchievements");
}

// Null when the achievement has no saved row. The pointer leads into a vector that
// InsertSavedAchievement causes to be read again, so do not keep it across that call.
const SavedAchievement* DatabaseManager::GetSavedAchievement(const Achievement& achievement) const
{
    for (const auto& saved : _allSavedAchievements)
        if (saved.Id == achievement.Id)
            return &saved;
    return nullptr;
}

void DatabaseManager::InsertSavedAchievement(const Achievement& achievement)
{
    Apply(SaveChange().InsertRow(SaveTable::SavedAchievements, { { "Id", achievement.Id } }));
}

void DatabaseManager::SetAllSbc()
{
    _allSbc = ReadTable<Sbc>(*_connectionInfo, "Sbc");
    _allSbcInfo = ReadTable<SbcInfo>(*_connectionInfo, "SbcInfo");
    // Comes after _allSbc is read, because it sets the Completed flag on those records.
    SetSavedSbc();
}

void DatabaseManager::SetSavedSbc()
{
    _savedSbcs = ReadTable<SavedSbc>(*_connectionSaved, "savedSbc");
    // Set on every entry, to false as well, so the flags match the table after each reload.
    for (auto& sbc : _allSbc)
        sbc.Completed = std::any_of(_savedSbcs.begin(), _savedSbcs.end(), [&](const SavedSbc& s) { return s.Id == sbc.Id; });
}

void DatabaseManager::SetSavedSquads()
{
    _savedSquads = ReadTable<Squad>(*_connectionSaved, "savedSquads");
    for (auto& squad : _savedSquads)
        squad.SetPlayers([this](const std::string& key) { return SelectSinglePlayer(key); });
}

// Splits at the first colon: "12:gold" looks for Id "12" with ClassId "gold", and further colons
// would belong to the ClassId. A key without a colon, or one the catalogue does not have, gives
// null.
Player* DatabaseManager::SelectSinglePlayer(const std::string& playerId)
{
    const auto colon = playerId.find(':');
    if (playerId.empty() || colon == std::string::npos)
        return nullptr;
    const auto found = _playersByKey.find(CardKey(playerId.substr(0, colon), playerId.substr(colon + 1)));
    return found == _playersByKey.end() ? nullptr : found->second;
}

const PlayerQuality* DatabaseManager::GetPlayerQuality(const std::string& playerQualityId) const
{
    for (const auto& quality : _allQualities)
        if (quality.Id == playerQualityId)
            return &quality;
    return nullptr;
}

// An unknown id is logged and answered with the first nation, so callers get a usable record. With
// an empty table at(0) throws std::out_of_range.
const Nation& DatabaseManager::GetNation(const std::string& id) const
{
    for (const auto& nation : _nations)
        if (nation.Id == id)
            return nation;
    Log::Error("ERROR: Nation " + id + " NOT FOUND");
    return _nations.at(0);
}

// Returns a copy, because the icon league is made up here when the table has no such row and a
// reference to it would dangle. Other unknown ids get the first league.
League DatabaseManager::GetLeague(const std::string& id) const
{
    for (const auto& league : _leagues)
        if (league.Id == id)
            return league;
    if (id == SpecialIds::ICON_LEAGUE) {
        League icon;
        icon.Name = "ICON";
        return icon;
    }
    Log::Error("ERROR: LEAGUE " + id + " NOT FOUND");
    return _leagues.at(0);
}

Club DatabaseManager::GetClub(const std::string& id) const
{
    for (const auto& club : _clubs)
        if (club.Id == id)
            return club;
    // Reached only when the table has no row with this id, so a row in the content takes
    // precedence over the built-in name.
    if (id == SpecialIds::ICON_CLUB || id == SpecialIds::HERO_CLUB) {
        Club special;
        special.Name = id == SpecialIds::ICON_CLUB ? "ICON" : "BRIX HERO";
        return special;
    }
    Log::Error("ERROR: CLUB " + id + " NOT FOUND");
    return _clubs.at(0);
}

// Compares with the formation's Name, whatever the parameter is called. An unknown name gives the
// first formation, and null comes back only for an empty table.
const Formation* DatabaseManager::GetFormation(const std::string& id) const
{
    for (const auto& formation : _squadFormations)
        if (formation.Name == id)
            return &formation;
    return _squadFormations.empty() ? nullptr : &_squadFormations.front();
}

const Squad* DatabaseManager::GetPreSavedSquad(const std::string& squadName) const
{
    for (const auto& squad : _preSavedSquads)
        if (squad.Name == squadName)
            return &squad;
    return _preSavedSquads.empty() ? nullptr : &_preSavedSquads.front();
}

// Asks the loaded card with the same key rather than the argument, whose own SavedCount may be out
// of date if it is a copy.
bool DatabaseManager::IsPlayerSaved(const Player& player) const
{
    const auto found = _playersByKey.find(CardKey(player.Id, player.ClassId));
    return found != _playersByKey.end() && found->second->SavedCount > 0;
}

void DatabaseManager::InsertIntoPlayerSave(const Player& player)
{
    Apply(SaveChange().AddCard(player));
}

void DatabaseManager::InsertIntoPlayerSave(const std::vector<Player*>& players)
{
    // One change for the whole list: a crash never leaves half a pack saved.
    Apply(SaveChange().AddCards(players));
}

void DatabaseManager::DeleteSavedPlayer(const Player& player)
{
    Apply(SaveChange().RemoveCard(player));
}

// Sets the count of each given card to 1 rather than taking the card out of the save, and does it
// in one change for the whole list.
void DatabaseManager::DeleteSavedPlayers(const std::vector<Player*>& players)
{
    SaveChange change;
    for (const Player* player : players)
        change.SetCardCount(*player, 1);
    Apply(change);
}

StorePack* DatabaseManager::SelectStorePack(const std::string& id)
{
    for (auto& pack : _storePacks)
        if (pack.Id == id)
            return &pack;
    Log::Error("ERROR: Pack with id: " + id + " not found!");
    return nullptr;
}

// Null is an ordinary answer, since content may have no measured odds, so nothing is logged.
const SimulatedPackOdds* DatabaseManager::GetSimulatedPackOdds(const std::string& packId) const
{
    for (const auto& odds : _simulatedPackOdds)
        if (odds.Id == packId)
            return &odds;
    return nullptr;
}

// Tells whether the pack has a saved row, not whether any are left: a row with a Count of 0 is
// enough.
bool DatabaseManager::IsStorePackSaved(const StorePack& pack) const
{
    return std::any_of(_savedStorePacks.begin(), _savedStorePacks.end(),
                       [&](const SavedStorePackInfo& row) { return row.Id == pack.Id; });
}

void DatabaseManager::InsertOrUpdateSavedStorePack(const StorePack& pack, int count)
{
    Apply(SaveChange().AddPacks(pack, count));
}

// An id that is not in the store is logged by SelectStorePack and nothing is saved.
void DatabaseManager::InsertOrUpdateSavedStorePack(const std::string& pack, int count)
{
    if (const StorePack* found = SelectStorePack(pack))
        InsertOrUpdateSavedStorePack(*found, count);
}

void DatabaseManager::RemoveMySavedPack(const std::string& packId)
{
    Apply(SaveChange().UsePack(packId));
}

// Makes the settings file reachable over the save's own connection, so that one commit can cover
// both. The flag is set last: if attaching throws, the next change to a setting tries again.
void DatabaseManager::AttachSettingsStore()
{
    if (_settingsAttached)
        return;
    const auto store = _folders.Persistent.PathOf(SettingsStore::FILE_NAME);
    _connectionSaved->Execute("ATTACH DATABASE ? AS " + std::string(SaveUnit::SETTINGS_SCHEMA) + " KEY ?", store.string(),
                              _keys.KeyFor(store));
    _settingsAttached = true;
}

// Commits a change, then brings memory in line with the database and announces it. An empty change
// does nothing and fires nothing. On a failed save SaveFailed carries the message for the player,
// and the AbandonedAction thrown after it stops the caller from going on as if the change had been
// stored.
SaveResult DatabaseManager::Apply(const SaveChange& change)
{
    if (change.Empty())
        return {};
    SaveResult result;
    try {
        if (!change.Settings().empty())
            AttachSettingsStore();
        // Nothing in memory changes before the commit, so a failed one leaves it as stored.
        result = SaveUnit(*_connectionSaved).Commit(change);
    } catch (const SqlError& failure) {
        const std::string message = SaveFailedMessage(change, failure.what());
        Log::Error(std::string("DatabaseManager: a change was not saved: ") + failure.what());
        SaveFailed.Fire(message);
        throw AbandonedAction(message);
    }
    // Only the changed cards' counts, read back by the index, as a reload would find them.
    for (const auto& step : change.Cards())
        if (const auto found = _playersByKey.find(CardKey(step.Id, step.ClassId)); found != _playersByKey.end())
            found->second->SavedCount = StoredCount(step.Id, step.ClassId);
    if (!change.Packs().empty())
        SetSavedStorePacks();
    // Collects each touched table once, so a change with ten rows in one table reads that table
    // again a single time.
    std::vector<SaveTable> reloaded;
    for (const auto& step : change.Rows())
        if (std::find(reloaded.begin(), reloaded.end(), step.Table) == reloaded.end())
            reloaded.push_back(step.Table);
    for (SaveTable table : reloaded)
        ReloadSaveTable(table);
    // Fired last, so listeners already see the new counts and tables.
    SaveApplied.Fire(result);
    return result;
}

// Builds the player's message from a cause, found by words in the database's error text, and from
// what was lost. A change that takes 500 coins and adds a pack on a full disk gives "Not enough
// storage space: the pack was not bought."
std::string DatabaseManager::SaveFailedMessage(const SaveChange& change, const std::string& error)
{
    std::string cause = "The game could not save";
    if (error.find("disk is full") != std::string::npos)
        cause = "Not enough storage space";
    else if (error.find("readonly") != std::string::npos || error.find("read-only") != std::string::npos)
        cause = "The save cannot be written";
    // A pack is bought when the same change spends coins; added otherwise, it was a reward.
    const bool spends = std::any_of(change.Settings().begin(), change.Settings().end(), [](const auto& step) {
        return step.What == SaveChange::SettingStep::Kind::Add && step.Key == SettingsKeys::COINS.Name && step.Value < 0;
    });
    std::string lost = "nothing was changed";
    // Opening a pack is told as such even when coins are spent too. A pack that is only added
    // leaves the text as it was, and with several pack steps the last one that sets it decides.
    for (const auto& step : change.Packs())
        if (step.What == SaveChange::PackStep::Kind::UseOne)
            lost = "the pack was not opened";
        else if (spends)
            lost = "the pack was not bought";
    return cause + ": " + lost + ".";
}

// There is no default case, so a compiler that checks switches over enums can point out a new
// SaveTable value that has no reload.
void DatabaseManager::ReloadSaveTable(SaveTable table)
{
    switch (table) {
    case SaveTable::SavedSquads:
        SetSavedSquads();
        break;
    case SaveTable::SavedSbc:
        SetSavedSbc();
        break;
    case SaveTable::DailyMatches:
        SetDailyMatches();
        break;
    case SaveTable::SavedDraft:
        SetSavedDraft();
        break;
    case SaveTable::SavedAchievements:
        SetAllSavedAchievements();
        break;
    }
}

// Takes the count from the loaded store pack, not from the argument, which may be an older copy.
// An unknown pack gives 0.
int DatabaseManager::SingleSavedStorePackBoughtCount(const StorePack& pack) const
{
    for (const auto& storePack : _storePacks)
        if (storePack.Id == pack.Id)
            return storePack.BoughtCount;
    return 0;
}

void DatabaseManager::ResetPromoPacks()
{
    _connectionSaved->Execute("UPDATE savedStorePacks SET BoughtCount = 0");
    // During the first load the packs are not there yet, and the later steps read the zeroed rows
    // anyway. With packs in memory their counts must be refreshed here.
    if (!_storePacks.empty())
        SetSavedStorePacks();
}

// The name is tested before it becomes part of a path, so one that is not a plain file name counts
// as not downloaded.
bool DatabaseManager::IsCardDownloaded(const std::string& cardName) const
{
    return FileStorage::IsPlainFileName(cardName) && _folders.Persistent.Exists("Cards/" + cardName + ".png");
}

bool DatabaseManager::HasCardImage(const std::string& cardName) const
{
    return IsCardDownloaded(cardName)
        || (FileStorage::IsPlainFileName(cardName) && _folders.Package.Exists("Cards/" + cardName + ".png"));
}

// Both checks come before the write, so a refused picture leaves an earlier file of that name
// untouched. The map of card pictures is not changed here; GetCards adds the new file when it next
// runs.
void DatabaseManager::CopyCard(const std::string& cardName, const std::vector<std::uint8_t>& cardData)
{
    if (!FileStorage::IsPlainFileName(cardName))
        throw std::invalid_argument("not a plain card image name: " + cardName);
    // Stored, a picture that cannot be shown would stand for the card's background for good.
    if (const std::string why = PngProblem(cardData, MAX_CARD_PICTURE_SIDE); !why.empty())
        throw std::invalid_argument("the card image " + cardName + " is refused: " + why);
    _folders.Persistent.WriteBytes("Cards/" + cardName + ".png", cardData);
}

// Cuts the id at its first dot, so "104" and "104.png" both lead to Faces/104.png. It only builds
// the path and does not look whether the file exists.
std::filesystem::path DatabaseManager::FacePath(const std::string& faceId) const
{
    return _folders.Persistent.PathOf("Faces/" + faceId.substr(0, faceId.find('.')) + ".png");
}

bool DatabaseManager::IsFaceDownloaded(const std::string& faceId) const
{
    const auto face = faceId.substr(0, faceId.find('.'));
    return FileStorage::IsPlainFileName(face) && _folders.Persistent.Exists("Faces/" + face + ".png");
}

// The name is tested after the cut, because the cut form is the one that becomes the file's name.
// An id that begins with a dot leaves an empty name.
void DatabaseManager::CopyPlayerFace(const std::string& faceId, const std::vector<std::uint8_t>& faceData)
{
    const auto face = faceId.substr(0, faceId.find('.'));
    if (!FileStorage::IsPlainFileName(face))
        throw std::invalid_argument("not a plain face name: " + faceId);
    _folders.Persistent.WriteBytes("Faces/" + face + ".png", faceData);
}

}
