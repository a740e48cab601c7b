#pragma once
#include "app/GameWorld.h"
#include "core/Log.h"
#include "data/SettingsKeys.h"
#include "engine/Button.h"
#include "engine/EnginePackage.h"
#include "engine/RichText.h"
#include "support/TempFolder.h"
#include "ui/TopMenuController.h"
#include "ui/TopMenuObjectLeft.h"
#include "ui/TopMenuObjectMiddle.h"
#include "ui/TopMenuObjectRight.h"
#include "ui/UIManager.h"
#include "ui/WarningPanel.h"

#include <array>
#include <string>
#include <vector>

namespace korvel {

// What the test screens saw, in order: "A shown", "A first", "A hidden", "A back" ...
using Moments = std::vector<std::string>;

// A view that writes its moments down. Its animations and top-menu objects are chosen per
// test; its back button (when it has one) writes "<name> back".
template <int N>
class TestView : public View {
public:
    static constexpr std::array<const char*, 4> NAMES { "MainView", "AView", "BView", "CView" };
    static constexpr const char* NAME = NAMES[N];

    TestView(std::string name, UIManager& ui, Moments& moments, UIAnimator::Setup animation = {}, bool smartAd = false)
        : View(std::move(name), ui, Setup { std::move(animation), smartAd }), _moments(moments)
    {
        Add<Button>("_button").SetRect({ 0, 300, 1080, 600 });
    }

    // Whether the view binds the top menu's back button when shown.
    bool BindsBack = false;

protected:
    void WhenShown() override
    {
        _moments.push_back(Name() + " shown");
        if (BindsBack && LeftButton)
            BindTopMenu(LeftButton->GetButton(), [this] { _moments.push_back(Name() + " back"); });
    }
    void WhenFirstShown() override { _moments.push_back(Name() + " first"); }
    void WhenHidden() override { _moments.push_back(Name() + " hidden"); }

private:
    Moments& _moments;
};

using MainView = TestView<0>;
using AView = TestView<1>;
using BView = TestView<2>;
using CView = TestView<3>;

// A view shown with a club's name.
class ClubView : public View {
public:
    static constexpr const char* NAME = "ClubView";
    ClubView(std::string name, UIManager& ui) : View(std::move(name), ui, {}) { }

    void Show(const std::string& club)
    {
        Club = club;
        View::Show();
    }
    std::string Club;
};

// A panel that accepts every kind of value, and writes down what it was shown with.
class AnyPanel : public Panel {
public:
    static constexpr const char* NAME = "AnyPanel";
    AnyPanel(std::string name, UIManager& ui, UIAnimator::Setup animation = {})
        : Panel(std::move(name), ui, { std::move(animation) })
    {
        Add<Button>("_closeButton").SetRect({ 0, 0, 200, 200 });
    }

    void Show(int value) { Open("int " + std::to_string(value)); }
    void Show(int value, const std::string& text) { Open("int " + std::to_string(value) + " text " + text); }
    void Show(int value, int other) { Open("int " + std::to_string(value) + " int " + std::to_string(other)); }
    void Show(const std::string& text) { Open("text " + text); }
    void Show(const std::string& text, const std::string& other) { Open("text " + text + " text " + other); }

    std::string ShownWith;
    // How often its close button's handler ran.
    int Closes = 0;

protected:
    void WhenShown() override
    {
        Bindings() += FindAs<Button>("_closeButton")->Clicked.Subscribe([this] {
            ++Closes;
            _ui.HidePanel(*this);
        });
    }

private:
    void Open(std::string what)
    {
        ShownWith = std::move(what);
        Panel::Show();
    }
};

// The screens' platform in a game world on the virtual clock whose start-up is held (the
// engine package has no content), with a settings store, the sound manager and the advertising
// stand-in; the test adds the screens it needs to the world's UIManager.
class NavigationWorld {
public:
    explicit NavigationWorld(HouseAdvertising::Options ads = {}, int width = 540, int height = 960)
        : _world(GameWorldOptions { .PersistentFolder = _folder.Path(),
                                    .PackageFolder = _package.Path(),
                                    .Width = width,
                                    .Height = height,
                                    .Ads = ads,
                                    .GameServices = GameWorldOptions::GameServicesChoice::None,
                                    .ScreenSet = GameWorldOptions::Screens::Own,
                                    .Start = GameWorldOptions::StartUp::Hold }),
          Engine(_world.Engine()),
          Settings(_world.Settings()),
          Ads(_world.Ads()),
          Sound(_world.Sound()),
          UI(*_world.UI())
    {
        Set(Settings, SettingsKeys::FIRST_START_GAME, true);
    }

    // Starts the interface and lets the first frame run.
    void Start()
    {
        UI.Start();
        Engine.StepFrame();
    }
    void Wait(double seconds) { Engine.Advance(seconds); }
    // A tap where a finger would touch the node; false when nothing of it can be touched.
    bool Tap(Node& node)
    {
        Engine.Root().UpdateLayout();
        return Engine.GetInput().Tap(node);
    }
    std::vector<std::string> Panels() const { return UI.OpenPanelNames(); }

private:
    EnginePackage _package;
    TempFolder _folder;
    GameWorld _world;

public:
    App& Engine;
    SettingsStore& Settings;
    HouseAdvertising& Ads;
    SoundManager& Sound;
    UIManager& UI;
};

}
