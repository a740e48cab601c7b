#pragma once
#include "data/DatabaseManager.h"
#include "support/GameFonts.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <random>
#include <stdexcept>
#include <string>

namespace korvel {

// The basic fixture's databases and Cards/ (built by the content builder).
inline std::filesystem::path CardFixtureFolder()
{
    return std::filesystem::path(KORVEL_FIXTURES_DIR) / "basic";
}

// A package folder with the basic fixture's databases, the art the asset generator draws for
// its sources (flags, badges, league medallions, the silhouette, the fader, the card
// backgrounds) and the game's fonts. It is made once beside the built fixtures and kept, under
// a name that follows the sources and the generator, since every test runs in a process of its
// own; the databases are links to the fixture's, so they are always the latest build.
inline const std::filesystem::path& CardArtPackage()
{
    static const std::filesystem::path package = [] {
        namespace fs = std::filesystem;
        const fs::path sources = fs::path(KORVEL_SOURCE_DIR) / "tests/fixtures/basic";
        const fs::path generator = fs::path(KORVEL_BIN_DIR) / "korvel23-asset-generator";
        std::string fingerprint = "with the fixture's databases "
            + std::to_string(fs::last_write_time(generator).time_since_epoch().count());
        for (const auto& entry : fs::directory_iterator(sources)) {
            std::ifstream file(entry.path(), std::ios::binary);
            fingerprint += entry.path().filename().string();
            fingerprint.append(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
        }
        const fs::path target = fs::path(KORVEL_FIXTURES_DIR)
            / ("card-art-" + std::to_string(std::hash<std::string> {}(fingerprint)));
        if (fs::exists(target / ".done"))
            return target;

        // Made aside and renamed into place, so that test processes running side by side never
        // see half of it.
        fs::path building = target;
        building += ".building-" + std::to_string(std::random_device {}());
        const std::string command = generator.string() + " --sources " + sources.string() + " --out " + building.string()
            + " > /dev/null";
        if (std::system(command.c_str()) != 0)
            throw std::runtime_error("the asset generator failed: " + command);
        LinkGameFonts(building);
        for (const char* database : { DatabaseManager::PLAYERS_DB, DatabaseManager::INFO_DB, DatabaseManager::SAVED_DB })
            fs::create_symlink(CardFixtureFolder() / database, building / database);
        std::ofstream(building / ".done") << "made by the tests\n";
        std::error_code lost;
        fs::rename(building, target, lost);
        if (lost)
            fs::remove_all(building);
        return target;
    }();
    return package;
}

}
