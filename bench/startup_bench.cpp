// Start-up and save benchmarks over generated content built by the real content builder.
// Prints medians; run by hand: build/bin/korvel_bench_startup_bench
#include "club/TransferList.h"
#include "config/BuildConfig.h"
#include "data/DatabaseManager.h"
#include "core/Log.h"
#include "matches/DailyOpponents.h"
#include "packs/PackDraw.h"
#include "packs/PromoPacks.h"

#include <nlohmann/json.hpp>
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <thread>

namespace fs = std::filesystem;
using korvel::DatabaseManager;
using json = nlohmann::json;

namespace {

constexpr int QUALITIES = 16;
constexpr int OWNED_ROWS = 10000;

double Seconds(const std::function<void()>& work)
{
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

double MedianOf(int runs, const std::function<void()>& work)
{
    std::vector<double> times;
    for (int i = 0; i < runs; ++i)
        times.push_back(Seconds(work));
    return Median(times);
}

// Sources with `cards` cards over 16 qualities in five tiers and OWNED_ROWS owned rows. Rows
// beyond the card count name retired cards, which the game ignores; the builder refuses such
// rows, so they are added to the built save afterwards.
fs::path BuildContent(const fs::path& folder, int cards)
{
    std::map<std::string, json> tables;
    for (const char* t : { "PlayerQuality", "storePacks", "Nations", "Leagues", "Clubs", "Positions", "formations",
                           "presavedsquads", "Achievements", "Sbc", "SbcInfo", "players" })
        tables[t] = json::array();
    for (int q = 0; q < QUALITIES; ++q)
        tables["PlayerQuality"].push_back({ { "Id", "q" + std::to_string(q) },
                                            { "Name", "Quality " + std::to_string(q) },
                                            { "SortQuality", 1 + q % 5 },
                                            { "TextColor", "#FFFFFF" },
                                            { "LinesColor", "#FFFFFF" },
                                            { "UniversalLink", 0 },
                                            { "BrixHero", 0 },
                                            { "ParticleVersion", "0" },
                                            { "HasFaderImg", 0 } });
    for (int n = 1; n <= 40; ++n)
        tables["Nations"].push_back({ { "Id", std::to_string(n) }, { "Name", "Nation " + std::to_string(n) } });
    for (const char* l : { "13", "53", "31", "19", "16" })
        tables["Leagues"].push_back({ { "Id", l }, { "Name", std::string("League ") + l } });
    for (int c = 1; c <= 100; ++c)
        tables["Clubs"].push_back({ { "Id", std::to_string(c) }, { "Name", "Club " + std::to_string(c) }, { "LeagueId", "13" } });
    for (const char* p : { "GK", "CB", "LB", "RB", "CDM", "CM", "CAM", "LM", "RM", "LW", "RW", "ST", "CF" })
        tables["Positions"].push_back({ { "Id", p }, { "Name", p } });
    tables["storePacks"].push_back({ { "Id", "12" },
                                     { "Name", "Twelve" },
                                     { "Description", "" },
                                     { "PackImg", "12" },
                                     { "PlayerCount", 12 },
                                     { "OverrideQuality", "sp:100" },
                                     { "OverrideRating", "0" },
                                     { "Cost", 10000 },
                                     { "QualityOdds", "5:30:150:300" },
                                     { "AllNation", "" },
                                     { "AllPosition", "" },
                                     { "AllLeague", "" },
                                     { "TextPos", "" },
                                     { "TextColor", "" },
                                     { "IsPromo", "0" },
                                     { "DailyCount", 0 } });
    for (int i = 0; i < cards; ++i) {
        const auto id = std::to_string(100000 + i / QUALITIES * 7 + i % 7);
        tables["players"].push_back({ { "Id", std::to_string(i) },
                                      { "ClassId", "q" + std::to_string(i % QUALITIES) },
                                      { "Name", "Footballer " + std::to_string(i) },
                                      { "Rating", 55 + i % 45 },
                                      { "Position", "ST" },
                                      { "Pace", "80" },
                                      { "Shoot", "80" },
                                      { "Passing", "80" },
                                      { "Dribbling", "80" },
                                      { "Defending", "40" },
                                      { "Physical", "70" },
                                      { "Nation", std::to_string(1 + i % 40) },
                                      { "Club", std::to_string(1 + i % 100) },
                                      { "Face", id + ".png" },
                                      { "League", "13" },
                                      { "Classworth", 50.0 + i % 50 },
                                      { "InPacks", "1" },
                                      { "IsNew", i % 300 == 0 ? "1" : "0" },
                                      { "Value", 1000 + i } });
    }
    json saved = { { "savedPlayers", json::array() } };
    for (int i = 0; i < std::min(cards, OWNED_ROWS); ++i)
        saved["savedPlayers"].push_back(
            { { "Id", std::to_string(i) }, { "ClassId", "q" + std::to_string(i % QUALITIES) }, { "Count", 1 + i % 3 } });

    const auto sources = folder / "sources";
    fs::create_directories(sources);
    for (const auto& [table, rows] : tables)
        std::ofstream(sources / (table + ".json")) << rows.dump();
    std::ofstream(sources / "saved.json") << saved.dump();
    const auto package = folder / "package";
    const auto command = std::string(KORVEL_BIN_DIR) + "/korvel23-content-builder --sources " + sources.string() + " --out "
        + package.string() + " > /dev/null";
    if (std::system(command.c_str()) != 0) {
        std::cerr << "the content builder failed\n";
        std::exit(1);
    }
    korvel::SqlDatabase save(package / "saved23.db", korvel::config::DATABASE_KEY);
    for (int i = cards; i < OWNED_ROWS; ++i)
        save.Execute("INSERT INTO savedPlayers (Id, ClassId, Count) VALUES (?, 'retired', 1)", "r" + std::to_string(i));
    return package;
}

struct World {
    World(const fs::path& package, const fs::path& persistent)
        : settings(persistent, korvel::config::DATABASE_KEY),
          database(settings, DatabaseManager::Folders { korvel::FileStorage(package), korvel::FileStorage(persistent) }, random,
                   korvel::config::APP_VERSION, korvel::config::DATABASE_KEY,
                   { .TransferList = korvel::TransferList::Select,
                     .PromoPacks = korvel::PromoPacks::Select,
                     .DailyOpponents = korvel::DailyOpponents::Select,
                     .DailyRewards = korvel::DailyOpponents::SetChallengeSquadRewards,
                     .PackDraw = korvel::PackDraw::Create })
    {
        database.GameManagerDone();
        if (!database.Loaded()) {
            std::cerr << "start-up failed: " << database.LoadError() << "\n";
            std::exit(1);
        }
    }
    korvel::SettingsStore settings;
    korvel::Random random { 7 };
    DatabaseManager database;
};

// The bare work of a start-up: open the three files with the key and read every table once.
void BareWork(const fs::path& persistent)
{
    for (const char* name : { "players23.db", "info23.db", "saved23.db" }) {
        korvel::SqlDatabase database(persistent / name, korvel::config::DATABASE_KEY);
        auto tables = database.Prepare("SELECT name FROM sqlite_master WHERE type = 'table'");
        while (tables.Step()) {
            auto rows = database.Prepare("SELECT * FROM " + korvel::QuoteIdentifier(tables.ColumnText(0)));
            while (rows.Step())
                for (int c = 0; c < rows.ColumnCount(); ++c)
                    (void)rows.ColumnText(c);
        }
    }
}

long PeakResidentMegabytes()
{
    rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024;
}

}

int main()
{
    korvel::Log::SetQuiet(true);
    const auto root = fs::temp_directory_path() / "korvel-startup-bench";
    fs::remove_all(root);

    std::printf("Start-up (20,000 cards in %d qualities, %d owned rows)\n", QUALITIES, OWNED_ROWS);
    const auto package = BuildContent(root / "c20000", 20000);
    const auto persistent = root / "persistent20000";
    {
        World warm(package, persistent);
    } // copies the packaged files: the folder is warm from now on
    const double startup = MedianOf(5, [&] { World world(package, persistent); });
    const double bare = MedianOf(5, [&] { BareWork(persistent); });
    std::printf("  start-up to DatabaseLoadingDone, median: %.1f ms\n", startup * 1000);
    std::printf("  bare work (open 3 files with the key, read every table), median: %.1f ms\n", bare * 1000);
    std::printf("  ratio: %.2f (goal <= 1.5)\n", startup / bare);

    const double oneOpen = MedianOf(5, [&] { korvel::SqlDatabase open(persistent / "info23.db", korvel::config::DATABASE_KEY); });
    const double fourSequential = MedianOf(3, [&] {
        for (const char* name : { "players23.db", "info23.db", "saved23.db", "settings.db" })
            korvel::SqlDatabase open(persistent / name, korvel::config::DATABASE_KEY);
    });
    const double fourSideBySide = MedianOf(3, [&] {
        std::vector<std::thread> threads;
        for (const char* name : { "players23.db", "info23.db", "saved23.db", "settings.db" })
            threads.emplace_back([&, name] { korvel::SqlDatabase open(persistent / name, korvel::config::DATABASE_KEY); });
        for (auto& thread : threads)
            thread.join();
    });
    std::printf("  one keyed open: %.1f ms; four in a row: %.1f ms; four side by side (%u cores): %.1f ms\n", oneOpen * 1000,
                fourSequential * 1000, std::thread::hardware_concurrency(), fourSideBySide * 1000);

    {
        World world(package, persistent);
        auto& db = world.database;
        const auto& pack = *db.SelectStorePack("12");
        const double draw = MedianOf(201, [&] { (void)db.GetPlayersFromPack(pack); });
        std::printf("Drawing a 12-card pack with %zu cards loaded, median: %.3f ms\n", db.AllPlayers().size(), draw * 1000);
    }
    std::printf("  peak resident memory so far: %ld MB (goal < 120 MB)\n", PeakResidentMegabytes());

    std::printf("Adding a 12-card pack to a save of %d owned rows, reload included\n", OWNED_ROWS);
    for (int cards : { 5000, 20000, 80000 }) {
        const auto sizedPackage = cards == 20000 ? package : BuildContent(root / ("c" + std::to_string(cards)), cards);
        const auto sizedPersistent = root / ("save" + std::to_string(cards));
        World world(sizedPackage, sizedPersistent);
        auto& db = world.database;
        const auto& pack = *db.SelectStorePack("12");
        const double add = MedianOf(21, [&] { db.InsertIntoPlayerSave(db.GetPlayersFromPack(pack)); });
        std::printf("  %6d cards: median %.2f ms\n", cards, add * 1000);
    }
    fs::remove_all(root);
    return 0;
}
