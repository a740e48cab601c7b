#pragma once
#include "config/BuildConfig.h"
#include "data/DatabaseManager.h"
#include "data/SettingsKeys.h"
#include "economy/GameManager.h"
#include "economy/OnlineSync.h"
#include "engine/App.h"
#include "engine/Image.h"
#include "core/Log.h"
#include "engine/RichText.h"
#include "services/HttpClient.h"
#include "support/ContentServerProcess.h"
#include "support/DataWorld.h"
#include "support/GameFonts.h"
#include "support/TempFolder.h"
#include "ui/PlayerController.h"
#include "ui/FaceLibrary.h"
#include "ui/PlayerControllerContext.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <iterator>
#include <random>
#include <cstdlib>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>

namespace korvel {

// The basic fixture's databases and Cards/ (built by the content builder).
inline std::filesystem::path CardFixtureFolder()
{
    return std::filesystem::path(KORVEL_FIXTURES_DIR) / "basic";
}

// A package folder with the art the asset generator draws for the basic fixture's sources
// (flags, badges, league medallions, the silhouette, the fader) and the game's fonts. It is
// made once beside the built fixtures and kept, under a name that follows the sources and
// the generator, since every test runs in a process of its own.
inline const std::filesystem::path& CardArtPackage()
{
    static const std::filesystem::path package = [] {
        namespace fs = std::filesystem;
        const fs::path sources = fs::path(KORVEL_SOURCE_DIR) / "tests/fixtures/basic";
        const fs::path generator = fs::path(KORVEL_BIN_DIR) / "korvel23-asset-generator";
        std::string fingerprint = std::to_string(fs::last_write_time(generator).time_since_epoch().count());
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
        std::ofstream(building / ".done") << "made by the card widget tests\n";
        std::error_code lost;
        fs::rename(building, target, lost);
        if (lost)
            fs::remove_all(building);
        return target;
    }();
    return package;
}

// The content and face server over the basic fixture, shared by the tests of a program and
// stopped when it ends.
inline ContentServerProcess& CardContentServer()
{
    static ContentServerProcess server(
        { "--root", CardFixtureFolder().string(), "--day-of-year", "100", "--day-stamp", "7", "--hour", "12" });
    return server;
}

// One run of the game as far as the card widget needs it: the headless app (virtual clock,
// offscreen frame of 540 x 960), the online stage and the database stage over the basic
// fixture, and the context every card is made with. Online, the day's values come from the
// shared content server and faces from its face address; offline nothing is reachable.
class PlayerControllerWorld {
public:
    enum class Network { Offline, Online };

    explicit PlayerControllerWorld(Network network)
        : Engine(AppOptions { .RunMode = AppOptions::Mode::Headless, .PackageFolder = CardArtPackage() }),
          Data(CardFixtureFolder()),
          Game(*Data.Settings, *Data.Database),
          Sync(
              Http, *Data.Settings, network == Network::Online ? CardContentServer().BaseUrl() : OnlineSync::NO_SERVER,
              config::APP_VERSION,
              [this](const std::string& name, const std::vector<std::uint8_t>& bytes) {
                  Data.Database->CopyDatabase(name, bytes);
              },
              [this](const std::string& name, const std::vector<std::uint8_t>& bytes) { Data.Database->CopyCard(name, bytes); },
              [this](const std::string& name) { return Data.Database->IsCardDownloaded(name); }),
          Faces(Engine.Images(), *Data.Database, Http,
                network == Network::Online ? CardContentServer().FaceServerUrl() : FaceLibrary::NO_FACE_SERVER),
          Context { .Database = *Data.Database,
                    .Settings = *Data.Settings,
                    .Game = Game,
                    .Images = Engine.Images(),
                    .Tasks = Engine.Loop().Tasks(),
                    .Tweens = Engine.Tweens(),
                    .Faces = Faces,
                    .Unseeded = Data.Unseeded,
                    .PlayCheerSound = [this] { ++Cheers; } }
    {
        _polling = Engine.Loop().On(FramePhase::Services, [this](double) { Http.Poll(); });
        Data.Database->OnEnable(GameManager::OnlineDataDownloadDone);
        Game.Start(Engine.Loop().Tasks(), Sync);
        RunUntil([this] { return Data.Database->Loaded() || !Data.Database->LoadError().empty(); });
        Data.Database->OnDisable();
        if (!Data.Database->Loaded())
            throw std::runtime_error("the database stage failed: " + Data.Database->LoadError());
    }

    // A card widget of that layout on the canvas, in a rectangle of design units.
    PlayerController& AddCard(PlayerController::CardLayout layout, const Rect& rect = { 290, 560, 500, 700 },
                              const std::string& name = "card")
    {
        auto& card = Engine.Root().Add<PlayerController>(name, Context, layout);
        card.SetRect(rect);
        Engine.Render();
        return card;
    }

    Player& Card(const std::string& key) { return *Data.Database->SelectSinglePlayer(key); }

    // A face picture as the shared face server draws it for that id.
    std::vector<std::uint8_t> FaceBytes(const std::string& faceId)
    {
        HttpRequest request = Http.Get(CardContentServer().FaceServerUrl() + faceId);
        EXPECT_TRUE(RunUntil([&request] { return request.Done(); }));
        EXPECT_TRUE(request.Reply().Succeeded());
        return request.Reply().Body;
    }

    // Runs frames until `done` holds, sleeping a little between them so that replies from the
    // local servers arrive; false after `limit` seconds of real time.
    bool RunUntil(const std::function<bool()>& done, double limit = 15.0)
    {
        const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(limit);
        while (!done()) {
            if (std::chrono::steady_clock::now() > until)
                return false;
            Engine.StepFrame();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }

    template <typename T = Node>
    static T& Part(const Node& card, const std::string& path)
    {
        T* part = card.FindAs<T>(path);
        if (!part)
            throw std::runtime_error("no part " + path);
        return *part;
    }
    static std::string TextOf(const Node& card, const std::string& path) { return Part<RichText>(card, path).Text(); }
    static std::string KeyOf(const Node& card, const std::string& path) { return Part<Image>(card, path).Key(); }

    App Engine;
    DataWorld Data;
    HttpClient Http;
    GameManager Game;
    OnlineSync Sync;
    FaceLibrary Faces;
    PlayerControllerContext Context;
    int Cheers = 0;

private:
    Subscription _polling;
};

}
