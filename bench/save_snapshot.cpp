// The kept copy of the save and the settings store: what it costs the frame loop while it is
// taken after the start, and what the start's check of the pair adds to opening the settings
// store. Run by hand: build/bin/korvel_bench_save_snapshot
#include "config/BuildConfig.h"
#include "data/DatabaseManager.h"
#include "data/SaveSnapshotCopy.h"
#include "data/StartupSaveCheck.h"
#include "core/Log.h"
#include "core/TaskScheduler.h"
#include "core/VirtualClock.h"
#include "services/SettingsStore.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <thread>

namespace fs = std::filesystem;
using namespace korvel;

namespace {

constexpr int OWNED_ROWS = 10000;
constexpr int RUNS = 5;

double Milliseconds(const std::function<void()>& work)
{
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// Takes a copy, so sorting leaves the caller's order alone. The list must not be empty; five runs
// give the entry at index 2.
double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// A player's folder with the packaged save grown to OWNED_ROWS owned cards and a settings store.
void MakeFolder(const fs::path& folder)
{
    fs::create_directories(folder);
    fs::copy_file(fs::path(KORVEL_PACKAGE_DIR) / DatabaseManager::SAVED_DB, folder / DatabaseManager::SAVED_DB);
    const SqlDatabase save(folder / DatabaseManager::SAVED_DB, config::DATABASE_KEY);
    // One transaction spares a commit per row; without the Commit below the rows would not be
    // kept.
    SqlTransaction rows(save);
    for (int i = 0; i < OWNED_ROWS; ++i)
        save.Execute("INSERT INTO savedPlayers (Id, ClassId, Count) VALUES (?, 'gold', 1)", std::to_string(100000 + i));
    rows.Commit();
    SettingsStore settings(folder, config::DATABASE_KEY);
    settings.SetInt("coins", 50000);
}

}

int main()
{
    Log::SetQuiet(true);
    const fs::path folder = fs::temp_directory_path() / ("korvel-bench-snapshot-" + std::to_string(::getpid()));
    MakeFolder(folder);

    std::vector<double> longestFrames, copyFrames, wholeCopies, plainOpens, checkedOpens;
    for (int run = 0; run < RUNS; ++run) {
        VirtualClock clock;
        TaskScheduler tasks(clock);
        // Clock, scheduler and copy are new in each run, so no run starts with another's progress.
        SaveSnapshotCopy copy(SaveSnapshot(folder, config::DATABASE_KEY));
        double longest = 0.0;
        const double whole = Milliseconds([&] {
            const TaskHandle running = tasks.Start(copy.Take());
            while (!copy.Ended()) {
                clock.Advance(1.0 / 60.0);
                // Only the scheduler's step is timed here, because that is what a frame would
                // lose. The sleep below counts toward the whole copy but not toward the longest
                // step.
                longest = std::max(longest, Milliseconds([&] { tasks.Step(); }));
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }
        });
        // Checked before any figure is stored, since a failed copy also ends the loop.
        if (!copy.Failure().empty()) {
            std::printf("the copy failed: %s\n", copy.Failure().c_str());
            return 1;
        }
        longestFrames.push_back(longest);
        copyFrames.push_back(copy.CopyFrames());
        wholeCopies.push_back(whole);
        // The store is built and destroyed inside the timed work, so closing it counts too, as it
        // does in the checked opening below.
        plainOpens.push_back(Milliseconds([&] { SettingsStore store(folder, config::DATABASE_KEY); }));
        // Runs the check first and opens the store on the file it hands over. The keys are created
        // inside the timing, so the gap between the two medians is the full price of checking the
        // pair.
        checkedOpens.push_back(Milliseconds([&] {
            CipherKeys keys(config::DATABASE_KEY);
            StartupSaveCheck check(folder, config::DATABASE_KEY, keys);
            SettingsStore store = SettingsStore::Unopened();
            store.Open(check.OpenSettingsFile());
        }));
    }
    // Counts pages of 4096 bytes in the save alone; the settings store is not included.
    const auto pages = fs::file_size(folder / DatabaseManager::SAVED_DB) / 4096;
    std::printf("save of %d owned cards (%ju pages), %d runs, medians; hardware threads %u\n", OWNED_ROWS,
                static_cast<std::uintmax_t>(pages), RUNS, std::thread::hardware_concurrency());
    std::printf("  copy: longest frame-loop step %.2f ms, %g frames of copying, %.0f ms from start to kept\n",
                Median(longestFrames), Median(copyFrames), Median(wholeCopies));
    std::printf("  start: settings store opened alone %.0f ms, with the pair's check %.0f ms\n", Median(plainOpens),
                Median(checkedOpens));
    fs::remove_all(folder);
    return 0;
}
