/*
 * Builds the loading screen and hands over from it to the main screens. The constructor makes all
 * the nodes, and the later methods mostly show, hide, fill or move them. Two tasks work side by
 * side: one, started by the event for loaded databases, waits until the main screens may start,
 * and the other watches for a failed database load and puts the error panel in place of the
 * progress. ShowRestored can hold the first task back, because that task also waits for the
 * restored panel to close.
 */
#include "home/PreloadController.h"

#include "data/DatabaseManager.h"
#include "engine/App.h"
#include "core/Log.h"
#include "ui/FillBar.h"
#include "ui/ScreenParts.h"
#include "ui/ScreenSetLoad.h"
#include "ui/UiLook.h"

#include <algorithm>

namespace korvel {

namespace {
// The loading screen's backdrop: the centre circle and halfway line of a pitch.
Node& AddBackdrop(Node& screen)
{
    auto& backdrop = screen.Add<Box>("backdrop", BoxLook { UiLook::BACKGROUND });
    backdrop.Stretch();
    // The corner radius of 330 is half of the 660 size, which turns the box into a circle. Its
    // outline is as thick as the halfway line, 8.
    auto& circle = backdrop.Add<Box>("centreCircle", BoxLook { Color::Clear(), UiLook::OUTLINE.WithAlpha(0.5f), 8.0f, 330.0f });
    circle.SetSize({ 660.0f, 660.0f });
    auto& line = backdrop.Add<Box>("halfwayLine", BoxLook { UiLook::OUTLINE.WithAlpha(0.5f) });
    line.SetAnchors({ 0.0f, 0.5f }, { 1.0f, 0.5f });
    // The anchors already span the full width, so a width of 0 adds nothing to it and the line
    // runs from edge to edge.
    line.SetSize({ 0.0f, 8.0f });
    return backdrop;
}

// Adds the backdrop as well, before the logo. The logo is the first node the constructor makes, so
// the backdrop comes first among the screen's children.
Image& AddLogo(Node& screen)
{
    AddBackdrop(screen);
    auto& logo = screen.Add<Image>("_logo", "UI/logo");
    logo.SetPreserveAspect(true);
    logo.SetAnchor({ 0.5f, 0.5f });
    logo.SetSize({ 400.0f, 160.0f });
    return logo;
}

FillBar& AddProgressBar(Node& screen)
{
    // Track and fill share a corner radius of 14, half of the bar's height of 28, so both have
    // round ends.
    auto& bar = screen.Add<FillBar>("progress", BoxLook { UiLook::SURFACE, UiLook::OUTLINE, 3.0f, 14.0f },
                                    BoxLook { UiLook::GOLD, Color::Clear(), 0.0f, 14.0f });
    bar.SetAnchor({ 0.5f, 1.0f });
    bar.SetPosition({ 0.0f, -300.0f });
    bar.SetSize({ 640.0f, 28.0f });
    return bar;
}

RichText& AddStatus(Node& screen)
{
    auto& status = AddHeading(screen, "status", "LOADING", {}, 56.0f);
    status.SetAnchor({ 0.5f, 1.0f });
    status.SetPivot({ 0.5f, 0.5f });
    status.SetPosition({ 0.0f, -220.0f });
    status.SetSize({ 800.0f, 70.0f });
    status.SetTint(UiLook::TEXT_MUTED);
    return status;
}

// Holds only the title at first: the constructor adds the advice and detail texts itself, because
// it keeps references to them for ShowStartError.
Node& AddErrorScreen(Node& screen)
{
    auto& error = screen.Add<Box>("_errorScreen", UiLook::PANEL_BOX);
    error.SetAnchor({ 0.5f, 1.0f });
    error.SetPosition({ 0.0f, -560.0f });
    error.SetSize({ 920.0f, 560.0f });
    AddHeading(error, "_titleText", "THE GAME CANNOT START", { 40, 40, 840, 100 }, 80.0f).SetTint(UiLook::BRAND_RED);
    error.SetActive(false);
    return error;
}

// Other code finds the button and the detail text by their names, "_confirmButton" and
// "_descriptionText", and uses the result without a null check, so a renamed node must be renamed
// there too.
Node& AddRestoredScreen(Node& screen)
{
    auto& restored = screen.Add<Box>("_restoredScreen", UiLook::PANEL_BOX);
    restored.SetAnchor({ 0.5f, 1.0f });
    restored.SetPosition({ 0.0f, -600.0f });
    restored.SetSize({ 920.0f, 660.0f });
    AddHeading(restored, "_titleText", PreloadController::RESTORED_TITLE, { 40, 40, 840, 100 }, 72.0f).SetTint(UiLook::GOLD);
    AddText(restored, "_messageText", PreloadController::RESTORED_ADVICE, { 60, 150, 800, 230 }, 40.0f, TextAlign::Centre);
    AddText(restored, "_descriptionText", "", { 60, 380, 800, 90 }, 28.0f, TextAlign::Centre).SetTint(UiLook::TEXT_MUTED);
    AddLabelButton(restored, "_confirmButton", "CONTINUE", { 230, 490, 460, 130 }, UiLook::GOLD_BOX, UiLook::SURFACE);
    restored.SetActive(false);
    return restored;
}
}

// Members are initialised in the order the header declares them, whatever the order here.
// _errorScreen must stay declared before the two texts added to it, and _restoredScreen before the
// button looked up in it.
PreloadController::PreloadController(std::string name, App& app, DatabaseManager& database, ScreenSetLoad& mainScreens)
    : Node(std::move(name)),
      _app(app),
      _database(database),
      _asyncOperation(mainScreens),
      _logo(AddLogo(*this)),
      _progressBar(AddProgressBar(*this)),
      _statusText(AddStatus(*this)),
      _errorScreen(AddErrorScreen(*this)),
      _errorAdvice(AddText(_errorScreen, "_messageText", "", { 60, 150, 800, 230 }, 42.0f, TextAlign::Centre)),
      _errorDetail(AddText(_errorScreen, "_descriptionText", "", { 60, 390, 800, 140 }, 30.0f, TextAlign::Centre)),
      _restoredScreen(AddRestoredScreen(*this)),
      _restoredConfirm(*_restoredScreen.FindAs<Button>("_confirmButton"))
{
    Stretch();
    _errorDetail.SetTint(UiLook::TEXT_MUTED);
}

void PreloadController::OnEnabled()
{
    _databaseLoadingDone = DatabaseManager::DatabaseLoadingDone.Subscribe([this] { CheckSceneSwich(); });
}

// The handler captures this screen, so it listens only while the screen is enabled. The two task
// handles are left alone here.
void PreloadController::OnDisabled()
{
    _databaseLoadingDone.Reset();
}

void PreloadController::ShowLogo()
{
    Log::Line("Game started...");
    _app.Tweens().Scale(_logo, LOGO_SCALE, LOGO_SECONDS);
}

void PreloadController::Start()
{
    _asyncOperation.Start(_app.Loop().Tasks());
    _databaseStage = _app.Loop().Tasks().Start(WatchDatabaseStage());
}

void PreloadController::CheckSceneSwich()
{
    // The event is the process's: another game in it (a second world) fires it for its own
    // databases, which are not the ones this screen waits for.
    if (!_database.Loaded())
        return;
    _sceneSwitch = _app.Loop().Tasks().Start(SwitchWhenLoaded());
}

// Waits for HELD_PROGRESS and not for IsDone, since the load gets no further until
// AllowSceneActivation is called. The conditions are tested again each frame, so a restored note
// that opens during the wait still holds the switch back.
Task PreloadController::SwitchWhenLoaded()
{
    // The logo finishes growing even when everything is there at once (no network at all), and
    // a note that the club was restored stays until the player has tapped on.
    while (_asyncOperation.Progress() < ScreenSetLoad::HELD_PROGRESS || _app.Tweens().IsTweening(_logo)
           || _restoredScreen.ActiveSelf())
        co_await NextFrame();
    if (!_asyncOperation.IsDone()) {
        _asyncOperation.AllowSceneActivation();
        SetActive(false);
    }
}

Task PreloadController::WatchDatabaseStage()
{
    // Looks at the database's state, not at an event, so a failure from before this task started
    // is noticed too.
    co_await Until([this] { return _database.Loaded() || !_database.LoadError().empty(); });
    // When the load succeeded the task simply ends; the switch is left to CheckSceneSwich.
    if (!_database.Loaded())
        ShowStartError(_database.LoadErrorInPackage() ? Damaged::GameData : Damaged::ClubData, _database.LoadError());
}

void PreloadController::ShowStartError(Damaged damaged, const std::string& detail)
{
    _statusText.SetActive(false);
    _progressBar.SetActive(false);
    _errorAdvice.SetText(damaged == Damaged::GameData ? GAME_DATA_ADVICE : CLUB_DATA_ADVICE);
    _errorDetail.SetText(detail);
    _errorScreen.SetActive(true);
    // The logo rests at the centre, and y grows downwards, so -420 lifts it clear of the panel.
    // Nothing brings the progress back after this, unlike in ShowRestored.
    _app.Tweens().Position(_logo, { 0.0f, -420.0f }, 0.4);
}

void PreloadController::ShowRestored(const std::string& detail)
{
    _statusText.SetActive(false);
    _progressBar.SetActive(false);
    _restoredScreen.FindAs<RichText>("_descriptionText")->SetText(detail);
    // The panel's active state is itself the flag SwitchWhenLoaded waits on, so hiding it in the
    // click handler below is what lets the main screens go ahead.
    _restoredScreen.SetActive(true);
    _app.Tweens().Position(_logo, { 0.0f, -420.0f }, 0.4);
    _restoredRead = _restoredConfirm.Clicked.Subscribe([this] {
        _restoredRead.Reset();
        _restoredScreen.SetActive(false);
        _statusText.SetActive(true);
        _progressBar.SetActive(true);
        _app.Tweens().Position(_logo, { 0.0f, 0.0f }, 0.4);
    });
}

void PreloadController::Update(double)
{
    // Most of the bar is the main screens' load; the rest fills when the data is in.
    const float screens = _asyncOperation.Progress() / ScreenSetLoad::HELD_PROGRESS;
    // With the screens halfway to HELD_PROGRESS the bar shows 0.8 * 0.5 = 0.4, or 0.6 if the
    // databases are in. The cap at 1 keeps the screens' share at 0.8 when the load goes past
    // HELD_PROGRESS.
    _progressBar.SetFillAmount(0.8f * std::min(screens, 1.0f) + (_database.Loaded() ? 0.2f : 0.0f));
}

}
