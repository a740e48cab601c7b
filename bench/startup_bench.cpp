// Start-up and save benchmarks over the game's package (4,209 cards) and a copy of it grown to
// 21,010 cards, each with 10,000 owned rows. Every figure is set beside its floor, measured in
// the same run, interleaved, as medians. Run by hand: build/bin/korvel_bench_startup_bench
#include "app/GameWorld.h"
#include "LoadedDatabase.h"
#include "config/BuildConfig.h"
#include "core/Log.h"
#include "data/CatalogueReader.h"
#include "data/DatabaseManager.h"
#include "ui/UIManager.h"

#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <iostream>
#include <thread>

namespace fs = std::filesystem;
using korvel::DatabaseManager;
using korvel::SqlDatabase;

namespace {

constexpr int OWNED_ROWS = 10000;
constexpr int GROWN_CARDS = 21010;
// An odd number of rounds has a true middle: of 7 samples Median takes index 3, the fourth
// smallest.
constexpr int ROUNDS = 7;
const fs::path PACKAGE = KORVEL_PACKAGE_DIR;

using Clock = std::chrono::steady_clock;

double Since(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// Sorts its own copy, so the caller's samples stay in round order. It needs at least one value. Of
// an even number it takes the upper of the two middle ones: { 1, 2, 3, 4 } gives 3.
double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// Everything inside `work` is timed, so connections and other preparation belong outside it,
// captured by reference.
double MedianOf(int runs, const std::function<void()>& work)
{
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        const auto start = Clock::now();
        work();
        times.push_back(Since(start));
    }
    return Median(times);
}

// Adds up the rows of every table in the file, so each table is taken to hold cards. BuildPackage
// treats the tables the same way when it grows them.
int CountCards(const SqlDatabase& players)
{
    int cards = 0;
    auto tables = players.Prepare("SELECT name FROM sqlite_master WHERE type = 'table'");
    while (tables.Step()) {
        auto count = players.Prepare("SELECT count(*) FROM " + korvel::QuoteIdentifier(tables.ColumnText(0)));
        count.Step();
        cards += count.ColumnInt(0);
    }
    return cards;
}

// A package beside the game's: its pictures, fonts and sounds linked, its card tables grown
// to `cards` rows by copies under new ids, and OWNED_ROWS owned rows in its save (beyond the
// card count they name retired cards, which the game ignores).
fs::path BuildPackage(const fs::path& folder, int cards)
{
    fs::create_directories(folder);
    for (const auto& entry : fs::directory_iterator(PACKAGE)) {
        const auto name = entry.path().filename();
        // These two databases are written to below, so they are copied; through a link the changes
        // would land in the game's own package.
        if (name == DatabaseManager::PLAYERS_DB || name == DatabaseManager::SAVED_DB)
            fs::copy_file(entry.path(), folder / name);
        else
            fs::create_directory_symlink(entry.path(), folder / name);
    }
    SqlDatabase players(folder / DatabaseManager::PLAYERS_DB, korvel::config::DATABASE_KEY);
    std::vector<std::string> tables;
    auto list = players.Prepare("SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name");
    while (list.Step())
        tables.push_back(list.ColumnText(0));
    // Each pass copies the tables as they stand, earlier copies included, so the total doubles
    // until the limit cuts in: 4209, 8418, 16836, then 4174 more to reach 21010. When `cards` is
    // the packaged count the loop does not run.
    for (int copy = 1, have = CountCards(players); have < cards; ++copy) {
        korvel::SqlTransaction grow(players);
        for (const auto& table : tables) {
            const auto quoted = korvel::QuoteIdentifier(table);
            // A table made this way has none of the original's keys or constraints, so ids can be
            // rewritten in it before the rows go back. The limit shrinks as `have` grows, which
            // keeps the total from passing `cards`.
            players.Execute("CREATE TEMP TABLE grown AS SELECT * FROM " + quoted + " LIMIT " + std::to_string(cards - have));
            // The pass number keeps ids distinct: card `x` gives `xg1` in the first pass, then `x`
            // and `xg1` give `xg2` and `xg1g2` in the second.
            players.Execute("UPDATE grown SET Id = Id || 'g' || ?", copy);
            players.Execute("INSERT INTO " + quoted + " SELECT * FROM grown");
            have += players.ChangedRows();
            players.Execute("DROP TABLE grown");
            if (have >= cards)
                break;
        }
        grow.Commit();
    }

    SqlDatabase save(folder / DatabaseManager::SAVED_DB, korvel::config::DATABASE_KEY);
    // One transaction holds the delete and all 10000 inserts; a commit for each row would make the
    // set-up far slower.
    korvel::SqlTransaction own(save);
    save.Execute("DELETE FROM savedPlayers");
    int owned = 0;
    for (const auto& table : tables) {
        auto rows = players.Prepare("SELECT Id, ClassId FROM " + korvel::QuoteIdentifier(table));
        // The count is tested first, so no further row is read once 10000 are written. Count
        // cycles with `owned`: 0, 1, 2, 3 give 1, 2, 3, 1.
        while (owned < OWNED_ROWS && rows.Step())
            save.Execute("INSERT INTO savedPlayers (Id, ClassId, Count) VALUES (?, ?, ?)", rows.ColumnText(0), rows.ColumnText(1),
                         1 + owned++ % 3);
    }
    // With 4209 cards this adds the other 5791 rows, `r4209` to `r9999`; with 21010 cards nothing
    // is left to add.
    for (; owned < OWNED_ROWS; ++owned)
        save.Execute("INSERT INTO savedPlayers (Id, ClassId, Count) VALUES (?, 'retired', 1)", "r" + std::to_string(owned));
    own.Commit();
    return folder;
}

korvel::GameWorldOptions Options(const fs::path& package, const fs::path& persistent)
{
    return korvel::GameWorldOptions { .PersistentFolder = persistent, .PackageFolder = package, .RandomSeed = 7 };
}

// All in milliseconds. Loaded, Menu and BeforeFirstFrame run from just before the world is made,
// while FirstMenuFrame and LoadedFrame are each the length of a single frame.
struct Start {
    double Loaded = 0; // to DatabaseLoadingDone
    double Menu = 0; // to the end of the first main-menu frame
    double FirstMenuFrame = 0;
    double BeforeFirstFrame = 0; // making the world: nothing is on screen yet
    double LoadedFrame = 0; // the frame that takes the files over from their thread
};

// The game as it ships, headless, from making its world to its first main-menu frame.
Start StartGame(const fs::path& package, const fs::path& persistent)
{
    Start start;
    const auto begin = Clock::now();
    // Subscribed before the world is made, so a load that finishes early is not missed. Being
    // declared before `world`, the subscription also outlives it.
    auto loaded = DatabaseManager::DatabaseLoadingDone.Subscribe([&] { start.Loaded = Since(begin); });
    korvel::GameWorld world(Options(package, persistent));
    start.BeforeFirstFrame = Since(begin);
    // The view is looked for before each frame, so the last frame stepped is the one that brought
    // up the menu. FirstMenuFrame is overwritten every time and ends with that frame's length.
    while (!(world.UI() && world.UI()->CurrentView())) {
        // A load that failed might never lead to a menu, so an error, or a minute without one,
        // ends the whole benchmark.
        if (!world.Database().LoadError().empty() || Since(begin) > 60000) {
            std::cerr << "no main menu: " << world.Database().LoadError() << "\n";
            std::exit(1);
        }
        // Read before the frame and compared after it, to pick out the one frame during which the
        // state turned to loaded.
        const bool loaded = world.Database().Loaded();
        const auto frame = Clock::now();
        world.StepFrame();
        start.FirstMenuFrame = Since(frame);
        if (!loaded && world.Database().Loaded())
            start.LoadedFrame = start.FirstMenuFrame;
    }
    // Taken while the world still exists, so tearing it down is not part of the figure.
    start.Menu = Since(begin);
    return start;
}

// The floor of a start-up: the four files opened side by side with the key, every row read.
void Floor(const fs::path& persistent)
{
    // Each file has its own thread and connection, so the time is near that of the slowest file,
    // not the sum. `name` is captured by value because the loop moves on while the threads run;
    // `persistent` can be a reference because all threads are joined before the return.
    std::vector<std::thread> openers;
    for (const char* name :
         { DatabaseManager::PLAYERS_DB, DatabaseManager::INFO_DB, DatabaseManager::SAVED_DB, korvel::SettingsStore::FILE_NAME })
        openers.emplace_back([&persistent, name] {
            SqlDatabase database(persistent / name, korvel::config::DATABASE_KEY);
            auto tables = database.Prepare("SELECT name FROM sqlite_master WHERE type = 'table'");
            while (tables.Step()) {
                auto rows = database.Prepare("SELECT * FROM " + korvel::QuoteIdentifier(tables.ColumnText(0)));
                // Fetching each column makes the floor pay for the values too, not just for
                // stepping from row to row.
                while (rows.Step())
                    for (int c = 0; c < rows.ColumnCount(); ++c)
                        (void)rows.ColumnText(c);
            }
        });
    for (auto& opener : openers)
        opener.join();
}

const korvel::StorePack& TwelveCards(DatabaseManager& database)
{
    for (const auto& pack : database.StorePacks())
        if (pack.PlayerCount == 12)
            return pack;
    // Without a pack of twelve the first pack is used, so StorePacks must not be empty.
    return database.StorePacks().front();
}

long PeakResidentMegabytes()
{
    // Linux gives ru_maxrss in kilobytes, so 204800 becomes 200. It is the high-water mark of the
    // whole process and does not fall when memory is released.
    rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024;
}

// One catalogue size under test: its package, the player folder its starts share, and one sample
// per round in each vector. Name is the card count as text, which also names the folders.
struct Size {
    std::string Name;
    fs::path Package;
    fs::path Persistent;
    std::vector<double> Loaded, Menu, FirstMenuFrame, BeforeFirstFrame, LoadedFrame, Floor;
};

}

int main()
{
    korvel::Log::SetQuiet(true);
    if (!fs::exists(PACKAGE / DatabaseManager::PLAYERS_DB)) {
        std::cerr << "no game package at " << PACKAGE << ": build korvel_package_content and korvel_package_art\n";
        return 1;
    }
    const auto root = fs::temp_directory_path() / "korvel-startup-bench";
    // A folder left by a run that ended early would make BuildPackage fail, since its copies and
    // links do not replace existing files.
    fs::remove_all(root);

    int packaged = 0;
    {
        // The inner block closes this connection before BuildPackage copies the file.
        SqlDatabase players(PACKAGE / DatabaseManager::PLAYERS_DB, korvel::config::DATABASE_KEY, SqlDatabase::Mode::ReadOnly);
        packaged = CountCards(players);
    }
    std::vector<Size> sizes;
    // The grown size comes last; the pack drawing below relies on that when it takes sizes.back().
    for (int cards : { packaged, GROWN_CARDS }) {
        const auto name = std::to_string(cards);
        sizes.push_back(Size {
            .Name = name, .Package = BuildPackage(root / ("package" + name), cards), .Persistent = root / ("player" + name) });
        StartGame(sizes.back().Package, sizes.back().Persistent); // the first start: the folder is warm from now on
    }

    std::printf("Start-up, warm folder, %d owned rows, headless, %d interleaved rounds (medians, ms)\n", OWNED_ROWS, ROUNDS);
    for (int round = 0; round < ROUNDS; ++round)
        for (auto& size : sizes) {
            const auto floorStart = Clock::now();
            // Opens the player folder's files, which exist because of the first start above.
            // Running right before the start it is compared with, the floor shares any slow spell
            // of the machine.
            Floor(size.Persistent);
            size.Floor.push_back(Since(floorStart));
            const Start start = StartGame(size.Package, size.Persistent);
            size.Loaded.push_back(start.Loaded);
            size.Menu.push_back(start.Menu);
            size.FirstMenuFrame.push_back(start.FirstMenuFrame);
            size.BeforeFirstFrame.push_back(start.BeforeFirstFrame);
            size.LoadedFrame.push_back(start.LoadedFrame);
        }
    for (const auto& size : sizes) {
        // The ratios divide medians, not single rounds: a floor of 50 ms and a load of 58 ms give
        // 1.16, within the goal of 1.2.
        const double floor = Median(size.Floor);
        std::printf("  %6s cards: floor (4 files side by side, every row) %.1f\n", size.Name.c_str(), floor);
        std::printf("    to DatabaseLoadingDone     %7.1f  ratio %.2f (goal <= 1.2)\n", Median(size.Loaded),
                    Median(size.Loaded) / floor);
        std::printf("    to the first main-menu frame %5.1f  ratio %.2f (goal <= 1.2)\n", Median(size.Menu),
                    Median(size.Menu) / floor);
        std::printf("    first main-menu frame %.1f (goal < 20); making the world, before any frame, %.1f; the frame "
                    "that takes the files over %.1f\n",
                    Median(size.FirstMenuFrame), Median(size.BeforeFirstFrame), Median(size.LoadedFrame));
    }

    std::printf("Reading the catalogue (medians of 9, ms)\n");
    for (const auto& size : sizes) {
        korvel::LoadedDatabase loaded(size.Package, size.Persistent);
        // Opened outside the timed call, so the figure leaves out opening the file with its key.
        SqlDatabase players(size.Persistent / DatabaseManager::PLAYERS_DB, korvel::config::DATABASE_KEY);
        std::size_t read = 0;
        const double reading = MedianOf(
            9, [&] { read = korvel::CatalogueReader::Read(players, loaded.database.AllQualities()).size(); });
        std::printf("  %6s cards: %zu cards read in %.1f (goal <= 60 at %d)\n", size.Name.c_str(), read, reading, GROWN_CARDS);
    }

    {
        korvel::LoadedDatabase loaded(sizes.back().Package, sizes.back().Persistent);
        auto& db = loaded.database;
        const auto& pack = TwelveCards(db);
        const double draw = MedianOf(201, [&] { (void)db.GetPlayersFromPack(pack); });
        std::printf("Drawing a pack of %s with %zu cards loaded, median: %.3f ms\n", pack.Id.c_str(), db.AllPlayers().size(),
                    draw);
    }
    std::printf("  peak resident memory so far: %ld MB\n", PeakResidentMegabytes());

    std::printf("The save after a pack (%d owned rows, medians of 21, ms)\n", OWNED_ROWS);
    for (const auto& size : sizes) {
        const auto persistent = root / ("save" + size.Name);
        // The rounds below change the save, so they work on a copy and leave the player folder as
        // the starts left it.
        fs::copy(size.Persistent, persistent, fs::copy_options::recursive);
        korvel::LoadedDatabase loaded(size.Package, persistent);
        auto& db = loaded.database;
        const auto& pack = TwelveCards(db);
        std::vector<double> adds, floors;
        for (int i = 0; i < 21; ++i) {
            // The floor: one owned row changed in one committed transaction of the same file.
            auto start = Clock::now();
            {
                // The block ends the transaction before the clock is read, so the commit is in the
                // floor. The highest rowid is found without a scan, which keeps the statement
                // itself cheap.
                korvel::SqlTransaction one(db.SavedConnection());
                db.SavedConnection().Execute(
                    "UPDATE savedPlayers SET Count = Count + 1 WHERE rowid = (SELECT max(rowid) FROM savedPlayers)");
                one.Commit();
            }
            floors.push_back(Since(start));
            start = Clock::now();
            // The draw is timed together with the save. All 21 rounds write to the same file, so
            // each one builds on the rows left by those before it.
            db.InsertIntoPlayerSave(db.GetPlayersFromPack(pack));
            adds.push_back(Since(start));
        }
        std::printf("  %6s cards: %.2f (goal <= 4 at %d); floor (one committed row of the save) %.2f, ratio %.2f\n",
                    size.Name.c_str(), Median(adds), GROWN_CARDS, Median(floors), Median(adds) / Median(floors));
    }
    // The databases opened above were closed at the end of their blocks, so none is still open
    // when the folder goes.
    fs::remove_all(root);
    return 0;
}
