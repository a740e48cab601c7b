/*
 * Assembles the main screen set as a list of small steps that a ScreenSetLoad is given to run. The
 * first step creates the UI manager and the later ones register views and panels with it, so their
 * order matters. Until that first step has run _ui is null, which the destructor and the three
 * queries at the end allow for.
 */
#include "home/MainScreenSet.h"

#include "club/ClubScreens.h"
#include "club/DropdownPanel.h"
#include "club/FullCardPanel.h"
#include "club/TransferScreens.h"
#include "draft/DraftScreens.h"
#include "economy/GameManager.h"
#include "home/ChangeClubNamePanel.h"
#include "home/MainMenuView.h"
#include "home/SettingsPanel.h"
#include "matches/MatchScreens.h"
#include "minigames/MinigameScreens.h"
#include "online/OnlineScreens.h"
#include "packs/PackScreens.h"
#include "progress/ProgressScreens.h"
#include "sbc/SbcScreens.h"
#include "squads/SquadScreens.h"
#include "ui/PlayerControllerContext.h"
#include "ui/TopMenuController.h"
#include "ui/UIManager.h"
#include "ui/WarningPanel.h"

namespace korvel {

// Steps() reads _services, so that member has to be initialised before _load. The second callback
// uses _ui and may run only after the first step.
MainScreenSet::MainScreenSet(MainScreenServices services) : _services(services), _load(Steps(), [this] { _ui->Start(); }) { }

MainScreenSet::~MainScreenSet()
{
    // The game holds a pointer to the top menu inside _ui, which is destroyed after this body, so
    // the game has to let go of it first. With no _ui the pointer was never handed over.
    if (_ui)
        _services.Game.SetTopMenu(nullptr);
}

std::vector<ScreenSetLoad::Step> MainScreenSet::Steps()
{
    // The steps run after this function has returned. Capturing s by reference is still valid,
    // because it refers to the member _services and not to a local.
    MainScreenServices& s = _services;
    return {
        [this, &s] {
            _ui = std::make_unique<UIManager>(s.Platform, s.Settings, s.Sound, s.Ads);
            s.Game.SetTopMenu(&_ui->TopMenu());
        },
        [this, &s] { _ui->SetStartingView(_ui->AddView<MainMenuView>(s.Game, s.Database, s.Cards, &s.Achievements)); },
        [this] { _ui->AddPanel<WarningPanel>(); },
        [this, &s] { _ui->AddPanel<SettingsPanel>(s.Settings, s.Sound, s.Links); },
        [this, &s] { _ui->SetFirstStartPanel(_ui->AddPanel<ChangeClubNamePanel>(s.Settings, s.Game)); },
        [this, &s] {
            RegisterPackScreens(*_ui,
                                { s.Database, s.Game, s.Achievements, s.Settings, s.Sound, s.Ads, s.Cards,
                                  [this](Player& card) { _ui->ShowPanel(*_ui->GetPanel<FullCardPanel>(), card); },
                                  [this] {
                                      // The panel is looked up when the callback runs, so it may
                                      // be registered in a later step than the pack screens. It is
                                      // dereferenced unchecked and must exist by then.
                                      DropdownPanel& menu = *_ui->GetPanel<DropdownPanel>();
                                      _ui->ShowPanel(menu, std::vector<Button*> { &menu.MainMenuButton() });
                                  } });
        },
        [this, &s] {
            RegisterClubScreens(*_ui, { s.Database, s.Cards, s.Platform, s.Share });
        },
        [this, &s] {
            RegisterTransferScreens(*_ui, { s.Cards, s.Achievements });
            RegisterSquadScreens(*_ui, { s.Cards, s.Achievements });
        },
        [this, &s] {
            RegisterSbcScreens(*_ui, { s.Database, s.Game, s.Achievements, s.Cards, [this](Player& card) {
                                          _ui->ShowPanel(*_ui->GetPanel<FullCardPanel>(), card);
                                      } });
        },
        [this, &s] {
            RegisterDraftScreens(*_ui, { s.Cards, s.Game, s.Achievements, [this](Player& card) {
                                            _ui->ShowPanel(*_ui->GetPanel<FullCardPanel>(), card);
                                        } });
        },
        [this, &s] {
            RegisterProgressScreens(
                *_ui, { s.Database, s.Game, s.Achievements, s.Settings, s.Cards, DraftPanelRewards(*_ui, s.Cards.Unseeded) });
        },
        [this, &s] {
            RegisterMatchScreens(*_ui,
                                 { s.Database, s.Game, s.Achievements, s.Settings, s.Ads, s.Cards,
                                   DraftMatchResults(*_ui, s.Database, s.Cards.Unseeded) });
            RegisterMinigameScreens(*_ui, { s.Database, s.Settings, s.Ads, s.Cards });
            // Networking is optional: when it is null, this step registers no online screens.
            if (s.Networking)
                RegisterOnlineScreens(*_ui, { *s.Networking, s.Database, s.Cards });
        },
    };
}

std::string MainScreenSet::CurrentViewName() const
{
    // Answers "none" while the UI manager does not exist yet, so callers can ask at any point of
    // the load.
    return _ui ? _ui->CurrentViewName() : "none";
}

std::vector<std::string> MainScreenSet::OpenPanelNames() const
{
    return _ui ? _ui->OpenPanelNames() : std::vector<std::string> {};
}

Node* MainScreenSet::ResolveRoot(std::string_view name) const
{
    return _ui ? _ui->ResolveRoot(name) : nullptr;
}

}
