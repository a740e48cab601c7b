// The pack draw over the game's content built at three sizes by the real content builder
// (--scale 1, 5 and 20). Prints medians; run by hand: build/bin/korvel_bench_pack_draw
#include "LoadedDatabase.h"
#include "config/BuildConfig.h"
#include "core/Log.h"
#include "data/DatabaseManager.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;
using korvel::DatabaseManager;

namespace {

constexpr int RUNS = 11;
// Each run draws for at least this long, so slow and fast draws are timed alike.
constexpr double RUN_MICROSECONDS = 20000;

fs::path BuildContent(const fs::path& folder, int scale)
{
    const auto package = folder / "package";
    const auto command = std::string(KORVEL_BIN_DIR) + "/korvel23-content-builder --sources " + KORVEL_SOURCE_DIR
        + "/content --out " + package.string() + " --scale " + std::to_string(scale) + " --odds-packs 0 > /dev/null";
    if (std::system(command.c_str()) != 0) {
        std::cerr << "the content builder failed\n";
        std::exit(1);
    }
    return package;
}

// Median over RUNS of the mean time of one draw, in microseconds.
double MicrosecondsPerDraw(DatabaseManager& database, const korvel::StorePack& pack)
{
    std::vector<double> runs;
    std::size_t sink = 0;
    for (int run = 0; run < RUNS; ++run) {
        const auto start = std::chrono::steady_clock::now();
        int draws = 0;
        double elapsed = 0;
        do {
            for (int i = 0; i < 16; ++i, ++draws)
                sink += database.GetPlayersFromPack(pack).size();
            elapsed = std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count();
        } while (elapsed < RUN_MICROSECONDS);
        runs.push_back(elapsed / draws);
    }
    if (sink == 0)
        std::exit(1);
    std::sort(runs.begin(), runs.end());
    return runs[runs.size() / 2];
}

}

int main()
{
    korvel::Log::SetQuiet(true);
    const auto root = fs::temp_directory_path() / ("korvel-pack-draw-bench-" + std::to_string(::getpid()));
    fs::remove_all(root);
    std::printf("Pack draw, the game's content (median of %d runs; goal: a 12-card draw <= 10 us)\n", RUNS);
    for (int scale : { 1, 5, 20 }) {
        const auto folder = root / ("scale" + std::to_string(scale));
        korvel::LoadedDatabase world(BuildContent(folder, scale), folder / "persistent");
        auto& database = world.database;
        const std::size_t cards = database.AllPlayers().size();
        // The Premium Gold pack: twelve cards with a gold guarantee.
        const double twelve = MicrosecondsPerDraw(database, *database.SelectStorePack("5"));
        double slowest = 0;
        std::string slowestPack;
        for (const auto& pack : database.StorePacks()) {
            const double perDraw = MicrosecondsPerDraw(database, pack);
            if (perDraw > slowest) {
                slowest = perDraw;
                slowestPack = pack.Id + " (" + std::to_string(pack.PlayerCount) + " cards)";
            }
        }
        std::printf("  %6zu cards: 12-card draw %.2f us; slowest pack kind %s %.2f us\n", cards, twelve, slowestPack.c_str(),
                    slowest);
    }
    fs::remove_all(root);
    return 0;
}
