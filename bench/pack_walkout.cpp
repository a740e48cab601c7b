// Pack walkout benchmark: the game's pack screens over the game's own package (build/package),
// offscreen at 540 x 960 and 1080 x 2340, every frame drawn. Opens the 86+ pack again and again
// (its best card walks out with all three particle effects). Every frame counts from the one
// that shows the view: the view fades in, the pack is tapped once the fade is over, and the
// walkout runs to its end. Prints the time from tapping the pack to the end of the first frame
// of the walkout (the tap's own work, which saves the cards in one transaction, and that
// frame), and the distribution of the frame times from showing the view to the walkout's end.
// Run by hand: build/bin/korvel_bench_pack_walkout [walkouts, default 100]
#include "app/GameWorld.h"
#include "core/Log.h"
#include "data/SaveChange.h"
#include "data/SettingsKeys.h"
#include "engine/ParticleEmitter.h"
#include "packs/PackOpeningView.h"
#include "packs/PackScreens.h"
#include "ui/PackController.h"
#include "ui/PlayerController.h"
#include "ui/UIManager.h"
#include "ui/WarningPanel.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

namespace {
using namespace korvel;
using WallClock = std::chrono::steady_clock;

// The Special 86+ pack: one special card rated 86 or more in every pack.
constexpr const char* PACK = "10";
// The view's fade-in, after which the player taps.
constexpr double TAP_AFTER_SECONDS = 0.25;
constexpr double FRAME_BUDGET_MS = 1000.0 / 60.0;

double Milliseconds(WallClock::time_point from, WallClock::time_point to)
{
    return std::chrono::duration<double, std::milli>(to - from).count();
}

double Percentile(std::vector<double> values, double share)
{
    std::sort(values.begin(), values.end());
    const auto index = static_cast<std::size_t>(share * static_cast<double>(values.size() - 1) + 0.5);
    return values[std::min(index, values.size() - 1)];
}

class TempFolder {
public:
    TempFolder()
    {
        std::random_device device;
        _path = std::filesystem::temp_directory_path() / ("korvel-bench-walkout-" + std::to_string(device()));
        std::filesystem::create_directories(_path);
    }
    ~TempFolder()
    {
        std::error_code ignored;
        std::filesystem::remove_all(_path, ignored);
    }
    const std::filesystem::path& Path() const { return _path; }

private:
    std::filesystem::path _path;
};

[[noreturn]] void Fail(const std::string& why)
{
    std::fprintf(stderr, "pack walkout benchmark: %s\n", why.c_str());
    std::exit(1);
}

void RunAtSize(const std::filesystem::path& package, int width, int height, int openings)
{
    TempFolder persistent;
    GameWorld world(GameWorldOptions { .PersistentFolder = persistent.Path(),
                                       .PackageFolder = package,
                                       .Width = width,
                                       .Height = height,
                                       .RandomSeed = 23,
                                       .GameServices = GameWorldOptions::GameServicesChoice::None,
                                       .ScreenSet = GameWorldOptions::Screens::Own });
    App& app = world.Engine();
    DatabaseManager& database = world.Database();
    AchievementsManager& achievements = world.Achievements();
    Set(world.Settings(), SettingsKeys::FIRST_START_GAME, true);
    if (!world.RunUntilLoaded())
        Fail("the databases did not load: " + database.LoadError());
    UIManager& ui = *world.UI();
    ui.AddPanel<WarningPanel>();
    RegisterPackScreens(
        ui, { database, world.Game(), achievements, world.Settings(), world.Sound(), world.Ads(), world.Cards(), {} });
    ui.Start();
    app.SetDrawEveryFrame(true);

    StorePack& pack = *database.SelectStorePack(PACK);
    database.InsertOrUpdateSavedStorePack(pack, openings);
    auto& opening = *ui.GetView<PackOpeningView>();
    const int framesBeforeTap = static_cast<int>(TAP_AFTER_SECONDS / App::HEADLESS_FRAME_SECONDS + 0.5);

    std::vector<double> toFirstFrame, tapWork, firstFrame, frames;
    std::size_t bigWalkouts = 0, mostParticles = 0;
    for (int i = 0; i < openings; ++i) {
        // The showing's own work is part of its first frame.
        WallClock::time_point start = WallClock::now();
        ui.ShowView<PackOpeningView>(pack, false);
        for (int frame = 0; frame < framesBeforeTap; ++frame) {
            app.StepFrame();
            const WallClock::time_point end = WallClock::now();
            frames.push_back(Milliseconds(start, end));
            start = end;
        }
        const WallClock::time_point tapped = WallClock::now();
        if (!app.GetInput().Tap(opening.Pack()))
            Fail("the pack cannot be tapped");
        const WallClock::time_point handled = WallClock::now();
        app.StepFrame();
        const WallClock::time_point drawn = WallClock::now();
        toFirstFrame.push_back(Milliseconds(tapped, drawn));
        tapWork.push_back(Milliseconds(tapped, handled));
        firstFrame.push_back(Milliseconds(handled, drawn));
        frames.push_back(Milliseconds(tapped, drawn));
        if (opening.Card().CurrentPlayer()->Rating >= 85)
            ++bigWalkouts;
        while (!opening.Card().WalkoutFinished()) {
            start = WallClock::now();
            app.StepFrame();
            frames.push_back(Milliseconds(start, WallClock::now()));
            std::size_t particles = 0;
            for (const ParticleEmitter* emitter : opening.Particles())
                particles += emitter->ParticleCount();
            mostParticles = std::max(mostParticles, particles);
        }
    }

    std::printf("offscreen %dx%d, every frame drawn, %zu cards in the content, pack \"%s\" (%d cards) opened %d times, %zu "
                "of them walkouts rated 85+ with three particle effects; the tap %d frames after showing the view\n",
                width, height, database.AllPlayers().size(), PACK, pack.PlayerCount, openings, bigWalkouts, framesBeforeTap);
    std::printf("  tap to the first frame of the walkout: median %.1f ms, worst %.1f ms (the tap's own work, saving the cards: "
                "median %.1f ms; the first frame: median %.1f ms, worst %.1f ms)\n",
                Percentile(toFirstFrame, 0.5), Percentile(toFirstFrame, 1.0), Percentile(tapWork, 0.5),
                Percentile(firstFrame, 0.5), Percentile(firstFrame, 1.0));
    double total = 0.0;
    for (double frame : frames)
        total += frame;
    const auto over = std::count_if(frames.begin(), frames.end(), [](double frame) { return frame > FRAME_BUDGET_MS; });
    std::printf("  frames from showing the view to the walkout's end: %zu frames, %.0f frames per second on average, median "
                "%.2f ms, 99th percentile %.2f ms, worst %.2f ms, %td over %.1f ms; up to %zu particles at once\n",
                frames.size(), 1000.0 * static_cast<double>(frames.size()) / total, Percentile(frames, 0.5),
                Percentile(frames, 0.99), Percentile(frames, 1.0), over, FRAME_BUDGET_MS, mostParticles);

    // The tap's one durable change on its own: the cards, the pack, the interstitial count and
    // the achievement counter in one transaction over the save and the settings store.
    std::vector<double> saves;
    database.InsertOrUpdateSavedStorePack(pack, openings);
    for (int i = 0; i < std::min(openings, 12); ++i) {
        SaveChange change;
        change.AddCards(database.GetPlayersFromPack(pack)).UsePack(pack.Id).Add(SettingsKeys::TIMES_PLAYED, 1);
        achievements.SetAchievementCounter("SpecialPackOpenNum", 1, change);
        const WallClock::time_point begin = WallClock::now();
        database.Apply(change);
        saves.push_back(Milliseconds(begin, WallClock::now()));
    }
    std::printf("  of the tap's work: the one change (cards, pack, counters) %.1f ms (median)\n", Percentile(saves, 0.5));
}
}

int main(int argc, char** argv)
{
    Log::SetQuiet(true);
    const std::filesystem::path package = std::filesystem::path(KORVEL_BIN_DIR).parent_path() / "package";
    if (!std::filesystem::exists(package / "players23.db"))
        Fail("no package at " + package.string() + ": build the game first");
    const int openings = argc > 1 ? std::max(1, std::atoi(argv[1])) : 100;
    std::printf("pack walkout benchmark\n");
    RunAtSize(package, 540, 960, openings);
    RunAtSize(package, 1080, 2340, openings);
    return 0;
}
