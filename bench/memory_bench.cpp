// Memory benchmark: the game's content built at a larger size (the content builder's --scale,
// 5 by default: about 21,000 cards) with the package's art, offscreen at 540 x 960 (or the
// size given), every frame drawn. Opens packs one after another, each to its walkout's end,
// then scrolls the whole collection (every card of the content, the album's grid) from top
// to bottom, a screen a frame. Prints the content's size and the process's resident memory
// after loading, after the packs and after the scrolling, with its peak.
// Run by hand: build/bin/korvel_bench_memory_bench [scale, default 5] [packs, default 100] [WIDTHxHEIGHT]
#include "FrameBench.h"

#include "app/GameWorld.h"
#include "core/Log.h"
#include "data/SettingsKeys.h"
#include "packs/PackOpeningView.h"
#include "packs/PackScreens.h"
#include "ui/PackController.h"
#include "ui/PlayerController.h"
#include "ui/PlayersGridAdapter.h"
#include "ui/UIManager.h"
#include "ui/WarningPanel.h"

#include <sys/resource.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

namespace {
using namespace korvel;
namespace fs = std::filesystem;

// The key given to SelectStorePack, whose result main dereferences at once, so the built content
// must contain this pack.
constexpr const char* PACK = "10";

[[noreturn]] void Fail(const std::string& why)
{
    std::fprintf(stderr, "memory benchmark: %s\n", why.c_str());
    std::exit(1);
}

// main makes two: one for the built content, one for the player's saved data. Both are declared
// before the GameWorld and so are removed after it is destroyed.
class TempFolder {
public:
    TempFolder()
    {
        std::random_device device;
        _path = fs::temp_directory_path() / ("korvel-bench-memory-" + std::to_string(device()));
        fs::create_directories(_path);
    }
    // remove_all deletes symbolic links without following them, so the art folders BuildContent
    // links to are left intact.
    ~TempFolder()
    {
        std::error_code ignored;
        fs::remove_all(_path, ignored);
    }
    const fs::path& Path() const { return _path; }

private:
    fs::path _path;
};

// The game's content at `scale`, with the art of the game's package (pictures, fonts,
// sounds, card backgrounds) beside it.
fs::path BuildContent(const fs::path& folder, int scale)
{
    // The package is expected beside the binaries' folder: build/bin leads to build/package. It is
    // checked before the builder runs, so a missing one fails at once.
    const fs::path built = fs::path(KORVEL_BIN_DIR).parent_path() / "package";
    if (!fs::exists(built / "images"))
        Fail("no package at " + built.string() + ": build the game first");
    const fs::path package = folder / "package";
    // KORVEL_SOURCE_DIR is joined to its neighbours by literal concatenation and must be a string
    // literal. Only standard output is discarded; the builder's error messages still reach the
    // terminal.
    const std::string command = std::string(KORVEL_BIN_DIR)
        + "/korvel23-content-builder --sources " KORVEL_SOURCE_DIR "/content --out " + package.string() + " --scale "
        + std::to_string(scale) + " > /dev/null";
    if (std::system(command.c_str()) != 0)
        Fail("the content builder failed");
    // Creating a link throws if the name is already taken, so the builder must not write folders
    // with these three names.
    for (const char* art : { "images", "fonts", "sounds" })
        fs::create_directory_symlink(built / art, package / art);
    // The game's Cards folder replaces any the builder wrote; removing a folder that is not there
    // is no error. Without a recursive option the copy takes the files directly inside Cards and
    // goes no deeper.
    fs::remove_all(package / "Cards");
    fs::copy(built / "Cards", package / "Cards");
    return package;
}

struct Memory {
    long Resident = 0;
    long Peak = 0;
};

// Kilobytes, from the kernel's account of this process.
Memory Measure()
{
    // Both fields stay 0 if neither source below supplies a value.
    Memory memory;
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        // The offset 6 is the length of "VmRSS:" and of "VmHWM:". atol skips the blanks after it
        // and stops at the unit, so "VmRSS:   2048 kB" gives 2048.
        if (line.starts_with("VmRSS:"))
            memory.Resident = std::atol(line.c_str() + 6);
        else if (line.starts_with("VmHWM:"))
            memory.Peak = std::atol(line.c_str() + 6);
    }
    // On Linux ru_maxrss is in kilobytes too, so the two peaks compare directly and the larger is
    // kept.
    rusage usage {};
    if (getrusage(RUSAGE_SELF, &usage) == 0)
        memory.Peak = std::max(memory.Peak, usage.ru_maxrss);
    return memory;
}

void Print(const char* stage, const Memory& memory)
{
    std::printf("  %-40s resident %6.1f MB, peak %6.1f MB\n", stage, static_cast<double>(memory.Resident) / 1024.0,
                static_cast<double>(memory.Peak) / 1024.0);
}
}

int main(int argc, char** argv)
{
    Log::SetQuiet(true);
    // atoi gives 0 for text that is not a number, which the lower bound turns into 1; the default
    // applies only when the argument is absent.
    const int scale = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
    const int packs = argc > 2 ? std::max(1, std::atoi(argv[2])) : 100;
    int width = 540, height = 960;
    // Both numbers must be read: "720x1280" converts two, "720" only one and fails.
    if (argc > 3 && std::sscanf(argv[3], "%dx%d", &width, &height) != 2)
        Fail("the size is WIDTHxHEIGHT");
    TempFolder content, persistent;
    const fs::path package = BuildContent(content.Path(), scale);
    // Taken before the world exists, as the baseline for the later figures. The content builder
    // ran as a separate process, so its memory is not counted here.
    const Memory start = Measure();

    GameWorld world(GameWorldOptions { .PersistentFolder = persistent.Path(),
                                       .PackageFolder = package,
                                       .Width = width,
                                       .Height = height,
                                       .RandomSeed = 23,
                                       .GameServices = GameWorldOptions::GameServicesChoice::None,
                                       .ScreenSet = GameWorldOptions::Screens::Own });
    App& app = world.Engine();
    DatabaseManager& database = world.Database();
    Set(world.Settings(), SettingsKeys::FIRST_START_GAME, true);
    if (!world.RunUntilLoaded())
        Fail("the databases did not load: " + database.LoadError());
    UIManager& ui = *world.UI();
    // The panel and the pack screens are registered before Start; the GetView and ShowView calls
    // for PackOpeningView below depend on that.
    ui.AddPanel<WarningPanel>();
    RegisterPackScreens(
        ui, { database, world.Game(), world.Achievements(), world.Settings(), world.Sound(), world.Ads(), world.Cards(), {} });
    ui.Start();
    // One drawn frame comes before the measurement, so what the first drawing allocates counts
    // towards loading and not towards the packs.
    app.SetDrawEveryFrame(true);
    app.StepFrame();
    const Memory loaded = Measure();

    StorePack& pack = *database.SelectStorePack(PACK);
    // Stocks as many packs as the loop below opens.
    database.InsertOrUpdateSavedStorePack(pack, packs);
    auto& opening = *ui.GetView<PackOpeningView>();
    for (int i = 0; i < packs; ++i) {
        ui.ShowView<PackOpeningView>(pack, false);
        // Lets a quarter of a second pass between showing the view and tapping the pack; a refused
        // tap ends the run.
        app.Advance(0.25);
        if (!app.GetInput().Tap(opening.Pack()))
            Fail("the pack cannot be tapped");
        // Stepping frame by frame draws the walkout in full, and only WalkoutFinished ends the
        // loop.
        while (!opening.Card().WalkoutFinished())
            app.StepFrame();
    }
    const Memory opened = Measure();

    // The album over every card, alone on the screen.
    Canvas& root = app.Root();
    // Hides the children present so far. The album's view is added after the loop and therefore
    // stays active.
    for (std::size_t i = 0; i < root.ChildCount(); ++i)
        root.ChildAt(i).SetActive(false);
    auto& grid = AddGridView(root, "CollectionGridView");
    PlayersGridAdapter adapter(grid, world.Cards());
    adapter.Version = PlayersGridAdapter::GridVersion::Collection;
    // These point into the database's own players, hence the loop by reference; a copy would leave
    // dangling pointers.
    std::vector<Player*> cards;
    for (Player& player : database.AllPlayers())
        cards.push_back(&player);
    adapter.SetItems(cards);
    // The height and the maximum offset read below come from the layout, so it must run once the
    // items are set.
    root.UpdateLayout();
    const float screen = grid.LayoutRect().Height;
    int frames = 0;
    // The offset is clamped for the grid but tested unclamped after the frame, so the very bottom
    // is drawn once. With a screen of 1000 and a maximum of 2500 the grid stops at 0, 1000, 2000
    // and 2500: four frames. A list that fits on one screen takes one frame. The loop relies on a
    // height above 0 to end.
    for (float offset = 0.0f;; offset += screen) {
        grid.SetOffset(std::min(offset, grid.MaxOffset()));
        app.StepFrame();
        ++frames;
        if (offset >= grid.MaxOffset())
            break;
    }
    const Memory scrolled = Measure();

    std::printf("memory benchmark: offscreen %dx%d, every frame drawn, content at scale %d: %zu cards in %zu qualities, %zu "
                "nations, %zu clubs\n",
                width, height, scale, database.AllPlayers().size(), database.AllQualities().size(), database.Nations().size(),
                database.Clubs().size());
    Print("before the game (the benchmark itself)", start);
    Print("content loaded, the pack screens built", loaded);
    std::printf("  %d packs \"%s\" opened, each to its walkout's end:\n", packs, PACK);
    // The label is empty because the line printed just before names the stage.
    Print("", opened);
    std::printf("  the whole collection scrolled (%zu cards, %d frames):\n", cards.size(), frames);
    Print("", scrolled);
    // The peak is a high-water mark of the process, so the last measurement covers all the stages.
    std::printf("peak resident memory: %.1f MB\n", static_cast<double>(scrolled.Peak) / 1024.0);
    return 0;
}
