#pragma once
#include "app/GameWorld.h"
#include "data/SettingsKeys.h"
#include "engine/Image.h"
#include "engine/Input.h"
#include "engine/InputKey.h"
#include "engine/RichText.h"
#include "engine/TextInput.h"
#include "support/FixtureContent.h"
#include "support/GameFonts.h"
#include "support/NodeAt.h"
#include "support/TempFolder.h"
#include "support/TestContent.h"
#include "support/WorldData.h"
#include "ui/TopMenuController.h"
#include "ui/TopMenuObjectMiddle.h"
#include "ui/UIManager.h"
#include "ui/WarningPanel.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

namespace korvel {

// A package folder for screen tests: the databases and Cards/ the content builder makes of
// `content`, the pictures the asset generator draws for it and the game's fonts, so that a
// screenshot of a test looks like the game. Built under `folder`.
inline std::filesystem::path BuildScreenPackage(const TestContent& content, const std::filesystem::path& folder)
{
    FixtureContent fixture(content.Tables);
    const auto package = folder / "package";
    std::filesystem::copy(fixture.Build(), package, std::filesystem::copy_options::recursive);
    const auto generator = std::filesystem::path(KORVEL_BIN_DIR) / "korvel23-asset-generator";
    const std::string command = generator.string() + " --sources " + fixture.SourcesDir().string() + " --out " + package.string()
        + " > /dev/null";
    if (std::system(command.c_str()) != 0)
        throw std::runtime_error("the asset generator failed: " + command);
    LinkGameFonts(package);
    return package;
}

// One run of the game's screens over a package folder, in a game world headless on the
// virtual clock with an offscreen frame of 540 x 960: a fresh player folder with the databases
// loaded, the coins, the achievement counters, the sound manager, the advertising stand-in, the
// card widgets' context and the interface with its warning panel. The test registers the
// screens it needs, sets the starting view and calls Start. Nothing is online.
class ScreenWorld {
public:
    explicit ScreenWorld(const std::filesystem::path& package)
        : _world(GameWorldOptions { .PersistentFolder = _persistent.Path(),
                                    .PackageFolder = package,
                                    .RandomSeed = 42,
                                    .GameServices = GameWorldOptions::GameServicesChoice::None,
                                    .ScreenSet = GameWorldOptions::Screens::Own }),
          Engine(_world.Engine()),
          Data(_world),
          Game(_world.Game()),
          Achievements(_world.Achievements()),
          Ads(_world.Ads()),
          Sound(_world.Sound()),
          Cards(_world.Cards()),
          Shares(_world.Shares()),
          UI(*_world.UI())
    {
        Set(*Data.Settings, SettingsKeys::FIRST_START_GAME, true);
        if (!_world.RunUntilLoaded())
            throw std::runtime_error("the database stage failed: " + Data.Database->LoadError());
        UI.AddPanel<WarningPanel>();
    }
    ScreenWorld(const ScreenWorld&) = delete;
    ScreenWorld& operator=(const ScreenWorld&) = delete;

    // Starts the interface on this view and lets the first frame run.
    void Start(View& startingView)
    {
        UI.SetStartingView(startingView);
        UI.Start();
        Engine.StepFrame();
    }

    void Wait(double seconds) { Engine.Advance(seconds); }

    // A node by its script path ("CollectionsSelectionView/_selectionScroll/[0]"); a list item
    // is scrolled into view.
    Node& At(const std::string& path) const { return NodeAt(UI, path); }
    template <typename T>
    T& As(const std::string& path) const
    {
        auto* typed = dynamic_cast<T*>(&At(path));
        if (!typed)
            throw std::runtime_error(path + " is not of the kind asked");
        return *typed;
    }
    std::string TextAt(const std::string& path) const { return *At(path).RawText(); }
    std::string KeyAt(const std::string& path) const { return As<Image>(path).Key(); }
    bool Shown(const std::string& path) const
    {
        const Node& node = At(path);
        return node.ActiveInHierarchy() && node.VisibleInHierarchy();
    }

    // Taps where a finger would, through hit testing; false when nothing of the node can be
    // touched (covered, not shown, or taking no touches).
    bool Tap(const std::string& path)
    {
        Node& node = At(path);
        Engine.Root().UpdateLayout();
        return Engine.GetInput().Tap(node);
    }
    // Taps and lets the screens settle (their short fades end).
    void TapAndWait(const std::string& path, double seconds = 0.5)
    {
        ASSERT_TRUE(Tap(path)) << path << " cannot be tapped";
        Wait(seconds);
    }
    // Types into a text field as the keyboard would, then ends the editing with Enter.
    void Type(const std::string& path, const std::string& text)
    {
        auto& input = As<TextInput>(path);
        Engine.GetInput().Focus(&input);
        input.SetValue("");
        Engine.GetInput().TypeText(text);
        Engine.GetInput().PressKey(InputKey::Enter);
    }

    std::string View() const { return UI.CurrentViewName(); }
    // The two lines of the top menu's middle object: the view's title and the line under it.
    std::string Title() { return UI.TopMenu().Middle().Text().Text(); }
    std::string Subtitle() { return UI.TopMenu().Middle().Text2().Text(); }
    std::vector<std::string> Panels() const { return UI.OpenPanelNames(); }
    const std::vector<std::string>& Effects() { return Engine.Sound().PlayedEffects(); }

    // The player owns `copies` of the card (Id:ClassId).
    void Own(const std::string& cardKey, int copies = 1)
    {
        Player& card = *Data.Database->SelectSinglePlayer(cardKey);
        for (int i = 0; i < copies; ++i)
            Data.Database->InsertIntoPlayerSave(card);
    }
    Player& Card(const std::string& cardKey) const { return *Data.Database->SelectSinglePlayer(cardKey); }

private:
    TempFolder _persistent;
    GameWorld _world;

public:
    App& Engine;
    WorldData Data;
    GameManager& Game;
    AchievementsManager& Achievements;
    HouseAdvertising& Ads;
    SoundManager& Sound;
    PlayerControllerContext& Cards;
    // Pictures shared from a dropdown land in Shared/ of the player's folder.
    LocalShareSheet& Shares;
    UIManager& UI;
};

}
