// The game program: reads the command line, builds the game world and runs the window or a
// script.
#include "app/CommandLine.h"
#include "app/GameWorld.h"
#include "config/BuildConfig.h"
#include "core/Log.h"
#include "services/FolderLock.h"

#include <SDL.h>

#include <fstream>
#include <iostream>

namespace korvel {

namespace {
std::filesystem::path PackageBesideProgram()
{
    // The programs sit in bin/, the package folder beside it.
    char* base = SDL_GetBasePath();
    // The path copies the characters, so SDL's buffer can be freed straight after. When SDL has no
    // base path the current folder stands in.
    std::filesystem::path folder = base ? std::filesystem::path(base) : std::filesystem::current_path();
    SDL_free(base);
    // SDL's base path ends in a separator, so the first parent_path only strips that and the
    // second leaves bin: /games/korvel/bin/ becomes /games/korvel/bin, then /games/korvel, giving
    // /games/korvel/package.
    return folder.parent_path().parent_path() / "package";
}

GameWorldOptions WorldFor(const CommandLine& options)
{
    // Fields not named here keep the defaults of GameWorldOptions, so the program gets the full
    // main screens and a start-up that runs.
    return GameWorldOptions { .PersistentFolder = options.DataDir,
                              .PackageFolder = options.PackageDir,
                              .ContentServer = options.ContentServer,
                              .FaceServer = options.FaceServer,
                              .RoomsServer = options.RoomsServer,
                              .RunMode = options.Headless ? AppOptions::Mode::Headless : AppOptions::Mode::Window,
                              .Width = options.Width,
                              .Height = options.Height,
                              .RandomSeed = options.RandomSeed };
}

int Run(const CommandLine& options)
{
    // The script is opened before the world is made, so an unreadable path ends with code 2 before
    // the player's folder is locked or any service is started.
    std::ifstream file;
    if (options.Script && *options.Script != "-") {
        file.open(*options.Script);
        if (!file) {
            Log::Error("Cannot read the script " + *options.Script);
            return 2;
        }
    }
    GameWorld world(WorldFor(options));
    if (!options.Script)
        return world.RunWindow();
    // Standard input is read line by line, so commands can be typed or piped in while the game is
    // running; a script file uses the default whole reading.
    if (*options.Script == "-")
        return world.RunScript(std::cin, std::cout, ScriptReading::LineByLine);
    return world.RunScript(file, std::cout);
}
}

}

int main(int argc, char** argv)
{
    using namespace korvel;
    const CommandLine::Defaults defaults { CommandLine::DefaultDataDir(), PackageBesideProgram(), config::CONTENT_SERVER,
                                           config::FACE_SERVER, config::ROOMS_SERVER };
    std::string error;
    const auto options = CommandLine::Parse(std::vector<std::string>(argv + 1, argv + argc), defaults, error);
    if (!options) {
        std::cerr << "korvel23: " << error << "\n" << CommandLine::USAGE;
        return 2;
    }
    // Set before Run, so that failures while the world is being built reach the log file too.
    if (options->LogFile)
        Log::SetFile(*options->LogFile);
    try {
        return Run(*options);
    } catch (const FolderLock::Held& running) {
        Log::Error("korvel23: " + std::string(running.what()));
        // A folder already held gets its own code, 3, which a caller can tell from 1 for other
        // failures and 2 for a bad command line or script.
        return 3;
    } catch (const std::exception& error) {
        Log::Error("korvel23 cannot run: " + std::string(error.what()));
        return 1;
    }
}
