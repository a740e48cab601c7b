#pragma once
#include "config/BuildConfig.h"
#include "engine/App.h"
#include "ui/HouseAdvertising.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace korvel {

class IHttpClient;
class Random;

// What a GameWorld is made of: the game's command line fills it in, tests and benchmarks
// choose what they need. An address of "none" stands for a service that cannot be reached.
struct GameWorldOptions {
    // Which screens the world builds.
    enum class Screens {
        // The loading screen, then the main screen set: the game as it ships.
        Main,
        // An interface without screens: the caller adds the ones it needs, then starts it.
        Own,
        // No interface at all (card widgets and logic over a started game).
        None,
    };
    // Whether the start-up (online stage, then database stage) runs.
    enum class StartUp {
        Run,
        // The managers are made but nothing is loaded: screens that need no content.
        Hold,
    };
    enum class GameServicesChoice {
        // The desktop stand-in (sign-in under the login name, unlocks kept in a file).
        Local,
        // No game services: achievements are not unlocked on a platform.
        None,
    };

    // The player's persistent folder (working copies, settings, Cards/, Faces/); made when
    // missing.
    std::filesystem::path PersistentFolder;
    // The package folder: the databases and Cards/ as shipped, images/, fonts/, sounds/.
    std::filesystem::path PackageFolder;
    std::string ContentServer = "none";
    std::string FaceServer = "none";
    // HOST:PORT of the online rooms service.
    std::string RoomsServer = "none";
    AppOptions::Mode RunMode = AppOptions::Mode::Headless;
    int Width = 540;
    int Height = 960;
    // Seeds the unseeded generator (pack contents, minigames); empty: the device's entropy.
    std::optional<std::uint64_t> RandomSeed;
    int AppVersion = config::APP_VERSION;
    HouseAdvertising::Options Ads;
    GameServicesChoice GameServices = GameServicesChoice::Local;
    Screens ScreenSet = Screens::Main;
    StartUp Start = StartUp::Run;

    // Services a test puts in place of the world's own; each must outlive the world.
    IHttpClient* Http = nullptr;
    Random* Unseeded = nullptr;
};

}
