// Match benchmark: whole daily matches on the game's own screens over the game's package
// (build/package), offscreen at 540 x 960 on the virtual clock, every chance answered by
// tapping the goal's first zone and continue pressed at every pause. Prints (a) the real time
// a whole match takes as scripts run it (without drawing; goal: under 1 s for the 90 minutes,
// at least 60 times faster than the match's own time) and (b) the distribution of the frame
// times with every frame drawn, over all frames and over those in which the feed scrolls
// (goal: no frame over 8 ms). The half-time interstitial is off: it is not the match's.
// Run by hand: build/bin/korvel_bench_match_bench
#include "app/GameWorld.h"
#include "core/Log.h"
#include "engine/ScrollArea.h"
#include "matches/MatchChancePanel.h"
#include "matches/MatchView.h"
#include "progress/RewardPanel.h"
#include "ui/UIManager.h"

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

constexpr int MATCHES = 6;
constexpr double FRAME_GOAL_MS = 8.0;
const std::filesystem::path PACKAGE = KORVEL_PACKAGE_DIR;

[[noreturn]] void Fail(const std::string& why)
{
    std::fprintf(stderr, "match benchmark: %s\n", why.c_str());
    std::exit(1);
}

double Milliseconds(WallClock::duration duration)
{
    return std::chrono::duration<double, std::milli>(duration).count();
}

double Percentile(std::vector<double> values, double share)
{
    std::sort(values.begin(), values.end());
    const auto index = static_cast<std::size_t>(share * static_cast<double>(values.size() - 1) + 0.5);
    return values[std::min(index, values.size() - 1)];
}

class PlayerFolder {
public:
    PlayerFolder()
    {
        std::random_device device;
        _folder = std::filesystem::temp_directory_path() / ("korvel-match-bench-" + std::to_string(device()));
        std::filesystem::create_directories(_folder);
    }
    ~PlayerFolder()
    {
        std::error_code ignored;
        std::filesystem::remove_all(_folder, ignored);
    }
    const std::filesystem::path& Path() const { return _folder; }

private:
    std::filesystem::path _folder;
};

struct Played {
    double RealMilliseconds = 0.0;
    double MatchSeconds = 0.0;
    int Frames = 0;
    std::size_t FeedLines = 0;
    std::string Score;
    std::vector<double> FrameMilliseconds;
    std::vector<double> ScrollingFrameMilliseconds;
};

// One whole match from the list's easy opponent to the list again.
Played PlayMatch(GameWorld& run, const Squad& opponent, const Squad& mine)
{
    UIManager& ui = *run.UI();
    auto& match = *ui.GetView<MatchView>();
    auto& chance = *ui.GetPanel<MatchChancePanel>();
    Node& zone = *chance.FindChild("zone0");
    Node& continueButton = *match.FindChild("_continueButton");
    auto& feed = *match.FindAs<ScrollArea>("feed");
    Input& input = run.Engine().GetInput();

    Played played;
    ui.ShowView<MatchView>(opponent, mine, true);
    const double startedAt = run.Engine().GetClock().Now();
    const auto started = WallClock::now();
    while (ui.CurrentView() == &match) {
        if (chance.ActiveSelf() && chance.GoalTappable())
            input.Tap(zone);
        if (continueButton.ActiveInHierarchy()) {
            played.Score = std::to_string(match.Flow().MyScore()) + "-" + std::to_string(match.Flow().OpponentScore());
            played.FeedLines = match.FeedLineCount();
            input.Tap(continueButton);
        }
        const float offset = feed.Offset();
        const auto frameStart = WallClock::now();
        run.StepFrame();
        const double frame = Milliseconds(WallClock::now() - frameStart);
        played.FrameMilliseconds.push_back(frame);
        if (feed.Offset() != offset)
            played.ScrollingFrameMilliseconds.push_back(frame);
        if (++played.Frames > 60 * 600)
            Fail("the match did not end within ten minutes of its time");
    }
    played.RealMilliseconds = Milliseconds(WallClock::now() - started);
    played.MatchSeconds = run.Engine().GetClock().Now() - startedAt;
    // Back on the list: the reward panel of a win is collected.
    if (auto* reward = ui.GetPanel<RewardPanel>(); reward && reward->ActiveSelf()) {
        run.Advance(0.5);
        input.Tap(*reward->FindChild("_collectButton"));
    }
    run.Advance(0.5);
    return played;
}

void PrintFrames(const char* what, const std::vector<double>& frames)
{
    const auto over = std::count_if(frames.begin(), frames.end(), [](double ms) { return ms > FRAME_GOAL_MS; });
    std::printf("%-28s %6zu frames   p50 %.2f ms   p90 %.2f ms   p99 %.2f ms   max %.2f ms   over %.0f ms: %ld (goal 0)\n", what,
                frames.size(), Percentile(frames, 0.5), Percentile(frames, 0.9), Percentile(frames, 0.99),
                *std::max_element(frames.begin(), frames.end()), FRAME_GOAL_MS, static_cast<long>(over));
}
}

int main()
{
    Log::SetQuiet(true);
    if (!std::filesystem::exists(PACKAGE / "players23.db"))
        Fail("no game package at " + PACKAGE.string() + ": build the targets korvel_package_content and korvel_package_art");
    PlayerFolder player;
    GameWorld run(GameWorldOptions { .PersistentFolder = player.Path(),
                                     .PackageFolder = PACKAGE,
                                     .RandomSeed = 7,
                                     .Ads = { .InterstitialReady = false },
                                     .GameServices = GameWorldOptions::GameServicesChoice::None });
    if (!run.RunToMainMenu())
        Fail("no main menu (" + run.Database().LoadError() + ")");
    run.Script("tap ChangeClubNamePanel/_closeButton\nwait 0.5\n");

    const auto& opponents = run.Database().MatchPreSavedSquads();
    if (opponents.empty() || !opponents[0])
        Fail("no easy opponent today");
    // The player's side: the strongest prepared squad, as a well-built saved squad would be.
    const auto& prepared = run.Database().PreSavedSquads();
    const Squad& mine = *std::max_element(prepared.begin(), prepared.end(),
                                          [](const Squad& a, const Squad& b) { return a.Overall < b.Overall; });
    std::printf("match benchmark: offscreen %dx%d, the game package %s; %s (%d) against %s (%d), %d matches each way\n",
                run.Engine().GetRenderer().Width(), run.Engine().GetRenderer().Height(), PACKAGE.c_str(), mine.Name.c_str(),
                mine.Overall, opponents[0]->Name.c_str(), opponents[0]->Overall, MATCHES);
    std::printf("content: %zu cards in %zu qualities, %zu prepared squads, %zu formations\n", run.Database().AllPlayers().size(),
                run.Database().AllQualities().size(), prepared.size(), run.Database().SquadFormations().size());

    // (a) As scripts run a match: nothing drawn.
    run.Engine().SetDrawEveryFrame(false);
    std::vector<double> perMatch;
    for (int i = 0; i < MATCHES; ++i) {
        const Played played = PlayMatch(run, *opponents[0], mine);
        perMatch.push_back(played.RealMilliseconds);
        std::printf("  match %d: %s, %zu feed lines, %.1f s of match time in %d frames, %.0f ms real (%.0f times faster)\n",
                    i + 1, played.Score.c_str(), played.FeedLines, played.MatchSeconds, played.Frames, played.RealMilliseconds,
                    played.MatchSeconds * 1000.0 / played.RealMilliseconds);
    }
    std::printf("%-28s median %.0f ms, worst %.0f ms a match (goal < 1000 ms)\n", "whole match, not drawn",
                Percentile(perMatch, 0.5), *std::max_element(perMatch.begin(), perMatch.end()));

    // (b) Every frame drawn.
    run.Engine().SetDrawEveryFrame(true);
    std::vector<double> frames;
    std::vector<double> scrolling;
    std::vector<double> drawnPerMatch;
    for (int i = 0; i < MATCHES; ++i) {
        const Played played = PlayMatch(run, *opponents[0], mine);
        frames.insert(frames.end(), played.FrameMilliseconds.begin(), played.FrameMilliseconds.end());
        scrolling.insert(scrolling.end(), played.ScrollingFrameMilliseconds.begin(), played.ScrollingFrameMilliseconds.end());
        drawnPerMatch.push_back(played.RealMilliseconds);
    }
    std::printf("%-28s median %.0f ms a match\n", "whole match, every frame drawn", Percentile(drawnPerMatch, 0.5));
    PrintFrames("every frame of the matches", frames);
    PrintFrames("frames the feed scrolls in", scrolling);
    return 0;
}
