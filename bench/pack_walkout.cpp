// Pack walkout benchmark: the game's pack screens over the game's own package (build/package),
// offscreen at 540 x 960, every frame drawn. Opens the 86+ pack again and again (its best card
// walks out with all three particle effects) and prints the time from tapping the pack to the
// end of the first frame of the walkout (the tap's own work, which saves the cards in one
// transaction, and that frame), and the frame rate while the walkout runs.
// Run by hand: build/bin/korvel_bench_pack_walkout
#include "app/GameWorld.h"
#include "core/Log.h"
#include "data/SaveChange.h"
#include "data/SettingsKeys.h"
#include "engine/ParticleEmitter.h"
#include "ui/PackController.h"
#include "packs/PackOpeningView.h"
#include "packs/PackScreens.h"
#include "ui/PlayerController.h"
#include "ui/UIManager.h"
#include "ui/WarningPanel.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

namespace {
using namespace korvel;
using WallClock = std::chrono::steady_clock;

constexpr int OPENINGS = 12;
// The Special 86+ pack: one special card rated 86 or more in every pack.
constexpr const char* PACK = "10";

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
}

int main()
{
    Log::SetQuiet(true);
    const std::filesystem::path package = std::filesystem::path(KORVEL_BIN_DIR).parent_path() / "package";
    if (!std::filesystem::exists(package / "players23.db")) {
        std::fprintf(stderr, "no package at %s: build the game first\n", package.c_str());
        return 1;
    }
    TempFolder persistent;

    GameWorld world(GameWorldOptions { .PersistentFolder = persistent.Path(),
                                       .PackageFolder = package,
                                       .RandomSeed = 23,
                                       .GameServices = GameWorldOptions::GameServicesChoice::None,
                                       .ScreenSet = GameWorldOptions::Screens::Own });
    App& app = world.Engine();
    DatabaseManager& database = world.Database();
    AchievementsManager& achievements = world.Achievements();
    Set(world.Settings(), SettingsKeys::FIRST_START_GAME, true);
    if (!world.RunUntilLoaded()) {
        std::fprintf(stderr, "the databases did not load: %s\n", database.LoadError().c_str());
        return 1;
    }
    UIManager& ui = *world.UI();
    ui.AddPanel<WarningPanel>();
    RegisterPackScreens(
        ui, { database, world.Game(), achievements, world.Settings(), world.Sound(), world.Ads(), world.Cards(), {} });
    ui.Start();
    app.SetDrawEveryFrame(true);

    StorePack& pack = *database.SelectStorePack(PACK);
    database.InsertOrUpdateSavedStorePack(pack, OPENINGS);
    auto& opening = *ui.GetView<PackOpeningView>();

    std::vector<double> toFirstFrame, tapWork, frames;
    std::size_t bigWalkouts = 0, mostParticles = 0;
    for (int i = 0; i < OPENINGS; ++i) {
        ui.ShowView<PackOpeningView>(pack, false);
        app.Advance(0.5);
        const WallClock::time_point tapped = WallClock::now();
        if (!app.GetInput().Tap(opening.Pack())) {
            std::fprintf(stderr, "the pack cannot be tapped\n");
            return 1;
        }
        const WallClock::time_point handled = WallClock::now();
        app.StepFrame();
        const WallClock::time_point firstFrame = WallClock::now();
        toFirstFrame.push_back(Milliseconds(tapped, firstFrame));
        tapWork.push_back(Milliseconds(tapped, handled));
        if (opening.Card().CurrentPlayer()->Rating >= 85)
            ++bigWalkouts;
        while (!opening.Card().WalkoutFinished()) {
            const WallClock::time_point start = WallClock::now();
            app.StepFrame();
            frames.push_back(Milliseconds(start, WallClock::now()));
            std::size_t particles = 0;
            for (const ParticleEmitter* emitter : opening.Particles())
                particles += emitter->ParticleCount();
            mostParticles = std::max(mostParticles, particles);
        }
    }

    std::printf("pack walkout benchmark: offscreen 540x960, every frame drawn, %zu cards in the content, pack \"%s\" (%d cards) "
                "opened %d times, %zu of them walkouts rated 85+ with three particle effects\n",
                database.AllPlayers().size(), PACK, pack.PlayerCount, OPENINGS, bigWalkouts);
    std::printf("tap to the first frame of the walkout: median %.1f ms, worst %.1f ms (the tap's own work, saving the cards: "
                "median %.1f ms)\n",
                Percentile(toFirstFrame, 0.5), Percentile(toFirstFrame, 1.0), Percentile(tapWork, 0.5));
    double total = 0.0;
    for (double frame : frames)
        total += frame;
    std::printf("during the walkout: %zu frames, %.0f frames per second on average, frame median %.2f ms, 95th percentile "
                "%.2f ms, worst %.2f ms; up to %zu particles at once\n",
                frames.size(), 1000.0 * static_cast<double>(frames.size()) / total, Percentile(frames, 0.5),
                Percentile(frames, 0.95), Percentile(frames, 1.0), mostParticles);

    // The tap's one durable change on its own: the cards, the pack, the interstitial count and
    // the achievement counter in one transaction over the save and the settings store.
    std::vector<double> saves;
    database.InsertOrUpdateSavedStorePack(pack, OPENINGS);
    for (int i = 0; i < OPENINGS; ++i) {
        SaveChange change;
        change.AddCards(database.GetPlayersFromPack(pack)).UsePack(pack.Id).Add(SettingsKeys::TIMES_PLAYED, 1);
        achievements.SetAchievementCounter("SpecialPackOpenNum", 1, change);
        const WallClock::time_point start = WallClock::now();
        database.Apply(change);
        saves.push_back(Milliseconds(start, WallClock::now()));
    }
    std::printf("of the tap's work: the one change (cards, pack, counters) %.1f ms (median)\n", Percentile(saves, 0.5));
    return 0;
}
