#include "config/BuildConfig.h"
#include "core/PngHeader.h"
#include "data/SettingsKeys.h"
#include "economy/OnlineSync.h"
#include "engine/FrameLoop.h"
#include "core/Log.h"
#include "core/RealClock.h"
#include "services/HttpClient.h"
#include "services/SqlDatabase.h"
#include "support/CannedHttpServer.h"
#include "support/ContentServerProcess.h"
#include "support/DataWorld.h"
#include "support/PngBytes.h"
#include "support/SilentServer.h"
#include "support/TestContent.h"

#include <gtest/gtest.h>

#include <fstream>
#include <thread>

namespace korvel {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

constexpr int APP_VERSION = 57;
constexpr double GUARD_SECONDS = 30;

std::string ReadAll(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void WriteAll(const fs::path& path, const std::string& bytes)
{
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
}

bool SameFile(const fs::path& a, const fs::path& b)
{
    return ReadAll(a) == ReadAll(b);
}

HttpClient::Limits ShortLimits()
{
    HttpClient::Limits limits;
    limits.ConnectTimeout = 1000ms;
    limits.StallTimeout = 1s;
    limits.TotalTimeout = 5000ms;
    return limits;
}

// The card images stored in a persistent folder.
std::vector<std::string> ReadCardNames(const fs::path& persistent)
{
    std::vector<std::string> names;
    std::error_code none;
    for (const auto& entry : fs::directory_iterator(persistent / "Cards", none))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

std::size_t Count(const std::vector<std::string>& lines, const std::string& line)
{
    return static_cast<std::size_t>(std::count(lines.begin(), lines.end(), line));
}

// The content of an earlier run (one quality) and the newer content on the server (two
// qualities, enough cards that a database spans many pages and can be cut short).
struct Packages {
    TempFolder Folder;
    fs::path Old;
    fs::path New;
};

const Packages& Content()
{
    static const std::unique_ptr<Packages> packages = [] {
        auto made = std::make_unique<Packages>();
        for (const char* version : { "old", "new" })
            fs::create_directories(made->Folder.Path() / version);
        TestContent old;
        old.Quality("gold", 3);
        old.Card({ .Id = "158", .ClassId = "gold" });
        old.Pack({ .Id = "2" });
        made->Old = old.Build(made->Folder.Path() / "old");
        TestContent newer;
        newer.Quality("gold", 3).Quality("silver", 2);
        for (int i = 0; i < 120; ++i)
            newer.Card({ .Id = std::to_string(1000 + i), .ClassId = i % 2 ? "gold" : "silver" });
        newer.Pack({ .Id = "2" });
        made->New = newer.Build(made->Folder.Path() / "new");
        return made;
    }();
    return *packages;
}

// One start of the game's online stage: a fresh persistent folder with the real
// DatabaseManager storing the downloads, a folder for the server to publish, and the stage
// run on a real clock, as the game runs it.
class OnlineStage {
public:
    OnlineStage() : _world(Content().Old, APP_VERSION) { fs::create_directories(ServerRoot() / "Cards"); }

    SettingsStore& Settings() { return *_world.Settings; }
    DatabaseManager& Database() { return *_world.Database; }
    fs::path Persistent() const { return _world.PersistentPath(); }
    fs::path ServerRoot() const { return _serverFolder.Path(); }

    // The working copies of an earlier run.
    void InstallOldDatabases()
    {
        for (const char* name : { "players23.db", "info23.db" })
            fs::copy_file(Content().Old / name, Persistent() / name);
    }

    std::unique_ptr<ContentServerProcess> StartServer(std::vector<std::string> arguments)
    {
        arguments.insert(arguments.begin(), { "--root", ServerRoot().string() });
        return std::make_unique<ContentServerProcess>(arguments);
    }

    // Runs the whole stage against `address` within `Limits` and `Http`; returns the seconds it
    // took.
    double Run(const std::string& address, int appVersion = APP_VERSION)
    {
        HttpClient http(Http);
        DatabaseManager& database = Database();
        OnlineSync sync(
            http, Settings(), address, appVersion,
            [&database](const OnlineSync::Bytes& players, const OnlineSync::Bytes& info) {
                return database.InstallContentPair(players, info);
            },
            [&database](const std::string& name, const OnlineSync::Bytes& bytes) { database.CopyCard(name, bytes); },
            [&database](const std::string& name) { return database.HasCardImage(name); }, Limits);
        RealClock clock;
        FrameLoop loop(clock);
        auto polling = loop.On(FramePhase::Services, [&http](double) { http.Poll(); });
        const TaskHandle task = loop.Tasks().Start(sync.Run());
        while (task.Running() && clock.Now() < GUARD_SECONDS) {
            loop.StepFrame();
            std::this_thread::sleep_for(1ms);
        }
        EXPECT_FALSE(task.Running()) << "the online stage never ended";
        EXPECT_EQ(Count(_log.Lines(), "GameManager: Online loading done!"), 1u);
        InternetUpdateDone = sync.InternetUpdateDone();
        return clock.Now();
    }

    // The database stage that follows, on whatever the online stage left.
    void StartDatabases() { _world.Start(); }

    const std::vector<std::string>& LogLines() const { return _log.Lines(); }
    bool LogHas(const std::string& part) const
    {
        return std::any_of(_log.Lines().begin(), _log.Lines().end(),
                           [&](const std::string& line) { return line.find(part) != std::string::npos; });
    }

    // The day's values as they stand, for comparing before and after.
    std::vector<int> DayValues()
    {
        return { Get(Settings(), SettingsKeys::DAY_OF_YEAR),  Get(Settings(), SettingsKeys::DATE_OF_WEEK),
                 Get(Settings(), SettingsKeys::CURRENT_HOUR), Get(Settings(), SettingsKeys::DECOY_CARDS),
                 Get(Settings(), SettingsKeys::SEED),         Get(Settings(), SettingsKeys::KORVEL_PACK_OPEN_NUM) };
    }
    void SetEarlierDayValues()
    {
        Set(Settings(), SettingsKeys::DAY_OF_YEAR, 10);
        Set(Settings(), SettingsKeys::DATE_OF_WEEK, 5);
        Set(Settings(), SettingsKeys::CURRENT_HOUR, 3);
        Set(Settings(), SettingsKeys::DECOY_CARDS, 1);
        Set(Settings(), SettingsKeys::SEED, 510);
        Set(Settings(), SettingsKeys::KORVEL_PACK_OPEN_NUM, 2);
        Set(Settings(), SettingsKeys::KORVEL_PACK_OPEN_DAY, 5);
    }

    bool InternetUpdateDone = false;
    OnlineSync::Limits Limits;
    HttpClient::Limits Http = ShortLimits();

private:
    LogCapture _log;
    TempFolder _serverFolder;
    DataWorld _world;
};

TEST(OnlineSyncTest, StoresTheDaysValuesAndSeed)
{
    struct Case {
        int DayOfYear, DayStamp, Hour, Decoy;
        int PackOpenDay; // the day stamp of the last advertisement pack
        int Seed;
        int PackOpenNum;
    };
    for (const Case& c :
         { Case { 45, 3, 14, 0, 2, 345, 0 }, Case { 45, 2, 14, 1, 2, 245, 2 }, Case { 7, 12, 23, 0, 0, 127, 0 } }) {
        SCOPED_TRACE(c.DayStamp);
        OnlineStage stage;
        Set(stage.Settings(), SettingsKeys::KORVEL_PACK_OPEN_NUM, 2);
        Set(stage.Settings(), SettingsKeys::KORVEL_PACK_OPEN_DAY, c.PackOpenDay);
        auto server = stage.StartServer({ "--day-of-year", std::to_string(c.DayOfYear), "--day-stamp", std::to_string(c.DayStamp),
                                          "--hour", std::to_string(c.Hour), "--decoy", std::to_string(c.Decoy) });
        stage.Run(server->BaseUrl());
        EXPECT_EQ(stage.DayValues(), (std::vector<int> { c.DayOfYear, c.DayStamp, c.Hour, c.Decoy, c.Seed, c.PackOpenNum }));
        EXPECT_TRUE(stage.InternetUpdateDone);
        EXPECT_EQ(Count(stage.LogLines(), "Data retrieved from: getTime.php"), 1u);
    }
}

TEST(OnlineSyncTest, ADayReplyInAnotherFormChangesNothing)
{
    struct Case {
        std::string Reply;
        int Status;
        // The day's values afterwards (day of year, day stamp, hour, decoy, seed, advertisement
        // packs opened); empty: the earlier ones stay.
        std::vector<int> Stored;
    };
    const std::vector<int> usual { 45, 3, 14, 0, 345, 0 };
    const Case cases[] = {
        { "45\r\n3\r\n14\r\n0", 200, usual },
        { "45\r\n3\r\n14\r\n0\r\n", 200, usual },
        { "45\r3\r14\r0", 200, usual },
        { " 45 \n 3\n14\t\n0\n", 200, usual },
        { "45\n03\n14\n0", 200, usual }, // the seed reads the day stamp's text: "03" then "45"
        { "404 Not Found\n", 404, {} },
        { "", 200, {} },
        { "45\n3\n14", 200, {} },
        { "45\n3\n14\n0\n1", 200, {} },
        { "45\n3\n\n14\n0", 200, {} },
        { "45\n3\nfourteen\n0", 200, {} },
        { "45\n-3\n14\n0", 200, {} },
        { "45\n3000000000\n14\n0", 200, {} },
        { "45\n99999999\n14\n0", 200, {} }, // the seed 9999999945 does not fit an int
        // The calendar's own bounds: a day of the year from 1 to 366, an hour from 0 to 23.
        { "1\n3\n0\n0", 200, { 1, 3, 0, 0, 31, 0 } },
        { "366\n3\n23\n0", 200, { 366, 3, 23, 0, 3366, 0 } },
        { "45\n3\n24\n0", 200, {} },
        { "45\n3\n25\n0", 200, {} },
        { "45\n3\n99\n0", 200, {} },
        { "0\n3\n14\n0", 200, {} },
        { "367\n3\n14\n0", 200, {} },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Reply);
        OnlineStage stage;
        stage.SetEarlierDayValues();
        const auto before = stage.DayValues();
        CannedHttpServer server;
        server.Reply("/korvel23/getTime.php", c.Reply, c.Status);
        stage.Run(server.BaseUrl());
        EXPECT_EQ(stage.InternetUpdateDone, !c.Stored.empty());
        EXPECT_EQ(stage.DayValues(), c.Stored.empty() ? before : c.Stored);
    }
}

TEST(OnlineSyncTest, DownloadsNewerContentDatabasesByTheVersionRule)
{
    struct Case {
        int AppVersion;
        const char* LastDbUpdate;
        bool Downloads;
        const char* LastDbUpdateAfter;
    };
    for (const Case& c : { Case { 57, "57", true, "61" }, Case { 54, "57", false, "57" }, Case { 57, "61", false, "61" },
                           Case { 55, "0", true, "61" }, Case { 61, "0", false, "0" } }) {
        SCOPED_TRACE(std::to_string(c.AppVersion) + " " + c.LastDbUpdate);
        OnlineStage stage;
        for (const char* name : { "players23.db", "info23.db" })
            fs::copy_file(Content().New / name, stage.ServerRoot() / name);
        Set(stage.Settings(), SettingsKeys::LAST_DB_UPDATE, c.LastDbUpdate);
        auto server = stage.StartServer({ "--version", "61:55" });
        stage.Run(server->BaseUrl(), c.AppVersion);
        server->Stop();

        EXPECT_EQ(Get(stage.Settings(), SettingsKeys::LAST_DB_UPDATE), c.LastDbUpdateAfter);
        const std::string requests = server->Output();
        const auto players = requests.find("GET /korvel23/players23.db 200");
        const auto info = requests.find("GET /korvel23/info23.db 200");
        if (!c.Downloads) {
            EXPECT_EQ(players, std::string::npos) << requests;
            EXPECT_EQ(info, std::string::npos) << requests;
            continue;
        }
        ASSERT_NE(players, std::string::npos) << requests;
        ASSERT_NE(info, std::string::npos) << requests;
        EXPECT_LT(players, info) << "the cards come before the catalogue that names their tables";
        for (const char* name : { "players23.db", "info23.db" })
            EXPECT_TRUE(SameFile(stage.Persistent() / name, stage.ServerRoot() / name)) << name;
        // The database stage keeps the downloaded pair (its number is above the version) and loads it.
        stage.StartDatabases();
        ASSERT_TRUE(stage.Database().Loaded()) << stage.Database().LoadError();
        EXPECT_EQ(stage.Database().AllQualities().size(), 2u);
        EXPECT_EQ(stage.Database().AllPlayers().size(), 120u);
    }
}

TEST(OnlineSyncTest, AVersionReplyInAnotherFormQueuesNothing)
{
    struct Case {
        const char* Reply;
        int Status;
        bool Queued;
    };
    for (const Case& c :
         { Case { "61:55", 200, true }, Case { "61:55\n", 200, true }, Case { " 61 : 55\r\n", 200, true },
           Case { "2147483647:0", 200, true }, Case { "61", 200, false }, Case { "61:", 200, false }, Case { ":55", 200, false },
           Case { "61:55:1", 200, false }, Case { "61;55", 200, false }, Case { "sixty-one:55", 200, false },
           Case { "-61:55", 200, false }, Case { "404 Not Found\n", 404, false } }) {
        SCOPED_TRACE(c.Reply);
        OnlineStage stage;
        Set(stage.Settings(), SettingsKeys::LAST_DB_UPDATE, "57");
        CannedHttpServer server;
        server.Reply("/korvel23/brix23Version.txt", c.Reply, c.Status);
        stage.Run(server.BaseUrl());
        const auto requested = server.Requested();
        EXPECT_EQ(Count(requested, "/korvel23/players23.db"), c.Queued ? 1u : 0u);
        // The server has no databases: the catalogue is not asked for once its cards failed,
        // and a number whose pair never came is not recorded, so it is asked for again.
        EXPECT_EQ(Count(requested, "/korvel23/info23.db"), 0u);
        EXPECT_EQ(Get(stage.Settings(), SettingsKeys::LAST_DB_UPDATE), "57");
        EXPECT_EQ(stage.LogHas("did not both arrive; the working ones stay"), c.Queued);
    }
}

// The two downloads are one content update: unless both are whole and belong together, the
// working copies stay as they were, the number is not recorded, and the database stage still
// starts on them.
TEST(OnlineSyncTest, InstallsTheDownloadedPairWholeOrNotAtAll)
{
    const std::string newPlayers = ReadAll(Content().New / "players23.db");
    const std::string newInfo = ReadAll(Content().New / "info23.db");
    TempFolder scratch;
    // A database made for one case: `prepare` runs on a fresh encrypted file.
    auto madeDatabase = [&](const std::string& name, const std::string& key, const std::string& from, auto prepare) {
        const auto path = scratch.Path() / name;
        WriteAll(path, from);
        {
            SqlDatabase database(path, key, SqlDatabase::Mode::Create);
            prepare(database);
        }
        return ReadAll(path);
    };
    const std::string infoWithoutSbc = madeDatabase("nosbc.db", config::DATABASE_KEY, newInfo,
                                                    [](SqlDatabase& db) { db.Execute("DROP TABLE Sbc"); });
    const std::string playersWithoutTables = madeDatabase("empty.db", config::DATABASE_KEY, "", [](SqlDatabase& db) {
        db.Execute("CREATE TABLE gold (Id TEXT)");
        db.Execute("DROP TABLE gold");
    });
    // Readable with the key, with a card table, but not the ones the catalogue names.
    const std::string playersOfOtherQualities = madeDatabase(
        "other.db", config::DATABASE_KEY, "", [](SqlDatabase& db) { db.Execute("CREATE TABLE bronze (Id TEXT)"); });
    const std::string playersOfAnotherKey = madeDatabase("otherkey.db", "not the game's key", "",
                                                         [](SqlDatabase& db) { db.Execute("CREATE TABLE gold (Id TEXT)"); });
    const std::string playersOfUnevenTables = madeDatabase("uneven.db", config::DATABASE_KEY, newPlayers, [](SqlDatabase& db) {
        db.Execute("ALTER TABLE gold ADD COLUMN Extra TEXT");
    });
    ASSERT_GT(newPlayers.size(), 3u * 4096u) << "the fixture must span pages to be cut short";
    // Whole in length, but a page past the table list damaged on the way.
    std::string damagedPlayers = newPlayers;
    damagedPlayers.replace(damagedPlayers.size() - 2048, 64, 64, 'x');

    struct Case {
        const char* What;
        std::optional<std::string> Players; // nothing: the server has no such file
        std::string Info;
        bool Replaced;
        const char* Why;
    };
    const Case cases[] = {
        { "both whole", newPlayers, newInfo, true, "" },
        { "cards cut short", newPlayers.substr(0, newPlayers.size() / 2), newInfo, false, "players23.db" },
        { "cards damaged inside", damagedPlayers, newInfo, false, "players23.db" },
        { "cards of another key", playersOfAnotherKey, newInfo, false, "players23.db.download: cannot be read with the key" },
        { "cards without tables", playersWithoutTables, newInfo, false, "the quality gold has no table in players23.db" },
        { "cards of other qualities", playersOfOtherQualities, newInfo, false, "the quality gold has no table in players23.db" },
        { "card tables of different columns", playersOfUnevenTables, newInfo, false, "do not read as one list of cards" },
        { "cards not a database", std::string(20000, 'x'), newInfo, false, "cannot be read with the key" },
        { "cards missing on the server", std::nullopt, newInfo, false, "players23.db answered with status 404" },
        { "catalogue cut short", newPlayers, newInfo.substr(0, newInfo.size() / 2), false, "info23.db" },
        { "catalogue without Sbc", newPlayers, infoWithoutSbc, false, "info23.db: the table Sbc is missing" },
        { "catalogue missing on the server", newPlayers, "", false, "info23.db answered with status 404" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        OnlineStage stage;
        stage.InstallOldDatabases();
        if (c.Players)
            WriteAll(stage.ServerRoot() / "players23.db", *c.Players);
        if (!c.Info.empty())
            WriteAll(stage.ServerRoot() / "info23.db", c.Info);
        Set(stage.Settings(), SettingsKeys::LAST_DB_UPDATE, "57");
        auto server = stage.StartServer({ "--version", "61:55" });
        stage.Run(server->BaseUrl());

        for (const char* name : { "players23.db", "info23.db" })
            EXPECT_TRUE(SameFile(stage.Persistent() / name, (c.Replaced ? Content().New : Content().Old) / name)) << name;
        EXPECT_EQ(stage.LogHas("kept the working content databases"), !c.Replaced && c.Players && !c.Info.empty());
        EXPECT_TRUE(stage.LogHas(c.Why)) << c.Why;
        for (const auto& entry : fs::directory_iterator(stage.Persistent()))
            EXPECT_EQ(entry.path().string().find(".download"), std::string::npos) << entry.path();
        // Only a pair in place is recorded; a refused one is asked for again at the next start.
        EXPECT_EQ(Get(stage.Settings(), SettingsKeys::LAST_DB_UPDATE), c.Replaced ? "61" : "57");
        stage.StartDatabases();
        EXPECT_TRUE(stage.Database().Loaded()) << stage.Database().LoadError();
        EXPECT_EQ(stage.Database().AllQualities().size(), c.Replaced ? 2u : 1u);
    }
}

TEST(OnlineSyncTest, ADatabaseTransferCutOffStoresNothing)
{
    OnlineStage stage;
    stage.InstallOldDatabases();
    Set(stage.Settings(), SettingsKeys::LAST_DB_UPDATE, "57");
    const std::string newPlayers = ReadAll(Content().New / "players23.db");
    CannedHttpServer server;
    server.Reply("/korvel23/brix23Version.txt", "61:55");
    server.CutOff("/korvel23/players23.db", newPlayers.substr(0, newPlayers.size() / 2), newPlayers.size());
    server.CutOff("/korvel23/info23.db", "", 30000);
    stage.Run(server.BaseUrl());

    EXPECT_EQ(Count(stage.LogLines(), "No response from: players23.db"), 1u);
    EXPECT_EQ(Count(server.Requested(), "/korvel23/info23.db"), 0u) << "the catalogue is of no use without its cards";
    for (const char* name : { "players23.db", "info23.db" })
        EXPECT_TRUE(SameFile(stage.Persistent() / name, Content().Old / name)) << name;
    EXPECT_EQ(Get(stage.Settings(), SettingsKeys::LAST_DB_UPDATE), "57");
}

TEST(OnlineSyncTest, DownloadsOnlyTheMissingCardImages)
{
    const std::string serverA = PngBytes::Text(PngBytes::Grey(4, 4, 0x10));
    const std::string serverB = PngBytes::Text(PngBytes::Grey(4, 4, 0x20));
    const std::string earlierA = PngBytes::Text(PngBytes::Grey(4, 4, 0x30));
    OnlineStage stage;
    WriteAll(stage.ServerRoot() / "Cards/a.png", serverA);
    WriteAll(stage.ServerRoot() / "Cards/b.png", serverB);
    // A picture the package ships: the database stage copies it, so it is not downloaded even
    // on a first start, when the copy has not been made yet.
    WriteAll(stage.ServerRoot() / "Cards/goldFull.png", serverB);
    ASSERT_TRUE(fs::exists(Content().Old / "Cards/goldFull.png"));
    WriteAll(stage.Persistent() / "Cards/a.png", earlierA);
    auto server = stage.StartServer({});
    stage.Run(server->BaseUrl());
    server->Stop();

    EXPECT_EQ(server->Output().find("GET /korvel23/Cards/a.png"), std::string::npos) << server->Output();
    EXPECT_EQ(server->Output().find("GET /korvel23/Cards/goldFull.png"), std::string::npos) << server->Output();
    EXPECT_NE(server->Output().find("GET /korvel23/Cards/b.png 200"), std::string::npos) << server->Output();
    EXPECT_EQ(ReadAll(stage.Persistent() / "Cards/a.png"), earlierA);
    EXPECT_EQ(ReadAll(stage.Persistent() / "Cards/b.png"), serverB);
    EXPECT_FALSE(fs::exists(stage.Persistent() / "Cards/goldFull.png"));
}

// A card image is stored only as a whole PNG picture of at most 4096 pixels a side, measured by
// its header before anything decodes it: stored, anything else would stand for the card's
// background at every start, or claim gigabytes whenever the card is drawn.
TEST(OnlineSyncTest, StoresOnlyWholeCardPicturesOfASaneSize)
{
    const auto small = PngBytes::Grey(8, 8);
    struct Case {
        const char* Name;
        PngBytes::Bytes Body;
        const char* Why; // empty: stored
    };
    const Case cases[] = {
        { "fine", small, "" },
        { "widest", PngBytes::Grey(MAX_CARD_PICTURE_SIDE, 2), "" },
        { "wider", PngBytes::Grey(MAX_CARD_PICTURE_SIDE + 1, 2), "it is 4097 x 2 pixels, more than 4096 a side" },
        { "bomb", PngBytes::Declaring(small, 30000, 30000), "it is 30000 x 30000 pixels" },
        { "cut", PngBytes::Bytes(small.begin(), small.begin() + 40), "the PNG data is damaged" },
        { "page", { '<', 'h', '1', '>', 'O', 'K', '<', '/', 'h', '1', '>' }, "it is not a PNG picture" },
    };
    OnlineStage stage;
    CannedHttpServer server;
    std::string names;
    for (const Case& c : cases) {
        names += std::string(c.Name) + "<br>";
        server.Reply(std::string("/korvel23/Cards/") + c.Name + ".png", PngBytes::Text(c.Body));
    }
    server.Reply("/korvel23/getCards.php", names);
    stage.Run(server.BaseUrl());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(stage.Database().IsCardDownloaded(c.Name), *c.Why == '\0');
        if (*c.Why != '\0') {
            EXPECT_TRUE(stage.LogHas(std::string("cannot store Cards/") + c.Name + ".png: the card image " + c.Name
                                     + " is refused: " + c.Why));
        }
    }
}

TEST(OnlineSyncTest, SkipsCardNamesThatAreNotPlainFileNames)
{
    OnlineStage stage;
    WriteAll(stage.Persistent() / "Cards/a.png", "\x89PNG earlier a");
    CannedHttpServer server;
    server.Reply("/korvel23/getCards.php",
                 "a<br>../x<br>a/b<br><br>..<br>..\\x<br>c d<br>/etc/passwd<br>%2e%2e<br>b<br>gone<br>");
    server.Reply("/korvel23/Cards/b.png", PngBytes::Text(PngBytes::Grey(4, 4)));
    stage.Run(server.BaseUrl());

    std::vector<std::string> cardRequests;
    for (const auto& path : server.Requested())
        if (path.starts_with("/korvel23/Cards/"))
            cardRequests.push_back(path);
    EXPECT_EQ(cardRequests, (std::vector<std::string> { "/korvel23/Cards/b.png", "/korvel23/Cards/gone.png" }));
    // Logged as text from outside: "%" is escaped too.
    for (const char* hostile : { "../x", "a/b", "..", "..\\x", "c d", "/etc/passwd", "%252e%252e" })
        EXPECT_TRUE(stage.LogHas(std::string("skipped the card image name \"") + hostile + "\"")) << hostile;
    // An error page is not an image: "gone" stays missing, so the next start asks again.
    EXPECT_TRUE(stage.LogHas("Cards/gone.png answered with status 404"));
    std::vector<std::string> stored;
    for (const auto& entry : fs::recursive_directory_iterator(stage.Persistent() / "Cards"))
        stored.push_back(entry.path().filename().string());
    std::sort(stored.begin(), stored.end());
    EXPECT_EQ(stored, (std::vector<std::string> { "a.png", "b.png" }));
    EXPECT_FALSE(fs::exists(stage.Persistent() / "x.png"));
}

// The text replies and the card images share one time from the start of the stage: a server
// that drips or stalls holds the loading screen that long at most, and what did not come is
// asked for at the next start. A content update that keeps coming is not cut by that time.
TEST(OnlineSyncTest, TheRepliesAndCardImagesShareOneTime)
{
    constexpr double REPLY_SECONDS = 1.5;
    // The game's own stall limit, so that a busy machine's pauses never end a steady transfer.
    const auto gameStall = HttpClient::Limits {}.StallTimeout;
    const std::string small = PngBytes::Text(PngBytes::Grey(4, 4));
    {
        SCOPED_TRACE("the day's values dripping a byte at a time");
        OnlineStage stage;
        stage.Limits.ReplySeconds = REPLY_SECONDS;
        stage.Http.StallTimeout = gameStall;
        stage.SetEarlierDayValues();
        const auto before = stage.DayValues();
        CannedHttpServer server;
        // Ten seconds of bytes, steady enough that the stall limit never ends it.
        server.Slow("/korvel23/getTime.php", "45\n3\n14\n0" + std::string(100, ' '), 1, 100ms);
        EXPECT_LT(stage.Run(server.BaseUrl()), REPLY_SECONDS + 1.0);
        EXPECT_EQ(stage.DayValues(), before);
        EXPECT_EQ(server.Requested(), (std::vector<std::string> { "/korvel23/getTime.php" }));
        for (const char* resource : { "getTime.php", "brix23Version.txt", "getCards.php" })
            EXPECT_EQ(Count(stage.LogLines(), std::string("No response from: ") + resource), 1u) << resource;
    }
    {
        SCOPED_TRACE("card images that never come");
        OnlineStage stage;
        stage.Limits.ReplySeconds = REPLY_SECONDS;
        stage.Http.StallTimeout = gameStall;
        CannedHttpServer server;
        std::string names;
        for (int i = 0; i < 30; ++i) {
            const std::string name = "stalled" + std::to_string(i);
            names += name + "<br>";
            server.Slow("/korvel23/Cards/" + name + ".png", small, small.size(), 20s);
        }
        server.Reply("/korvel23/getCards.php", names);
        EXPECT_LT(stage.Run(server.BaseUrl()), REPLY_SECONDS + 1.0);
        std::size_t asked = 0;
        for (const auto& path : server.Requested())
            asked += path.starts_with("/korvel23/Cards/") ? 1 : 0;
        EXPECT_LE(asked, 2u);
        EXPECT_TRUE(stage.LogHas("card images are left for the next start"));
        EXPECT_FALSE(stage.Database().IsCardDownloaded("stalled0"));
    }
    {
        SCOPED_TRACE("a content pair that keeps coming on a slow link");
        OnlineStage stage;
        stage.Limits.ReplySeconds = REPLY_SECONDS;
        stage.Http.StallTimeout = gameStall;
        stage.InstallOldDatabases();
        Set(stage.Settings(), SettingsKeys::LAST_DB_UPDATE, "57");
        CannedHttpServer server;
        server.Reply("/korvel23/brix23Version.txt", "61:55");
        for (const char* name : { "players23.db", "info23.db" }) {
            const std::string bytes = ReadAll(Content().New / name);
            server.Slow(std::string("/korvel23/") + name, bytes, bytes.size() / 10 + 1, 150ms);
        }
        EXPECT_GT(stage.Run(server.BaseUrl()), REPLY_SECONDS);
        for (const char* name : { "players23.db", "info23.db" })
            EXPECT_TRUE(SameFile(stage.Persistent() / name, Content().New / name)) << name;
        EXPECT_EQ(Get(stage.Settings(), SettingsKeys::LAST_DB_UPDATE), "61");
    }
}

// One start asks for a bounded number of card images, each of a bounded size, and a bounded
// number of bytes of them all; the rest are asked for at the next start.
TEST(OnlineSyncTest, CapsTheCardImagesOfOneStart)
{
    const std::string small = PngBytes::Text(PngBytes::Grey(4, 4));
    const std::string large = PngBytes::Text(PngBytes::Grey(200, 200));
    auto limits = [](auto change) {
        OnlineSync::Limits limits;
        change(limits);
        return limits;
    };
    struct Case {
        const char* What;
        std::size_t SmallNames;
        bool LargeFirst;
        OnlineSync::Limits Limits;
        std::size_t Asked;
        std::size_t Stored;
        const char* Logged;
    };
    const Case cases[] = {
        { "names", 20, false, limits([](auto& l) { l.MaxCardNames = 5; }), 5, 5, "names more than 5 missing card images" },
        { "bytes of one image", 3, true, limits([](auto& l) { l.MaxCardBytes = 10000; }), 4, 3,
          "Cards/large.png: the reply is larger than 10000 bytes" },
        { "bytes of the start", 10, false, limits([&](auto& l) { l.MaxCardBytesPerStart = small.size() * 7 / 2; }), 4, 3,
          "6 card images are left for the next start" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        OnlineStage stage;
        stage.Limits = c.Limits;
        CannedHttpServer server;
        std::string names;
        if (c.LargeFirst) {
            names += "large<br>";
            server.Reply("/korvel23/Cards/large.png", large);
        }
        for (std::size_t i = 0; i < c.SmallNames; ++i) {
            names += "small" + std::to_string(i) + "<br>";
            server.Reply("/korvel23/Cards/small" + std::to_string(i) + ".png", small);
        }
        server.Reply("/korvel23/getCards.php", names);
        stage.Run(server.BaseUrl());
        std::size_t asked = 0;
        for (const auto& path : server.Requested())
            asked += path.starts_with("/korvel23/Cards/") ? 1 : 0;
        EXPECT_EQ(asked, c.Asked);
        EXPECT_EQ(ReadCardNames(stage.Persistent()).size(), c.Stored);
        EXPECT_FALSE(stage.Database().IsCardDownloaded("large"));
        EXPECT_TRUE(stage.LogHas(c.Logged)) << c.Logged;
    }
}

TEST(OnlineSyncTest, WithoutAServerTheStageEndsAndChangesNothing)
{
    SilentServer silent;
    struct Case {
        const char* What;
        std::string Address;
        double MostSeconds;
    };
    // A silent server costs the stall timeout (1 s here) for each of the three requests.
    for (const Case& c : { Case { "no server", OnlineSync::NO_SERVER, 1 }, Case { "refused", RefusedLoopbackUrl(), 1 },
                           Case { "silent", silent.BaseUrl(), 3 * (ShortLimits().StallTimeout.count() + 1.0) } }) {
        SCOPED_TRACE(c.What);
        OnlineStage stage;
        const auto before = stage.DayValues();
        const double seconds = stage.Run(c.Address);
        EXPECT_LT(seconds, c.MostSeconds);
        EXPECT_FALSE(stage.InternetUpdateDone);
        EXPECT_EQ(stage.DayValues(), before);
        EXPECT_FALSE(stage.Settings().Has(SettingsKeys::SEED.Name));
        for (const char* resource : { "getTime.php", "brix23Version.txt", "getCards.php" })
            EXPECT_EQ(Count(stage.LogLines(), std::string("No response from: ") + resource), 1u) << resource;
    }
}

}
}
