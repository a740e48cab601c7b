/*
 * Keeps the screens in a node tree and moves between them. Screens are added before Start, which
 * initialises them, leaves them inactive and then shows the starting view. A view change updates
 * the history, hides the old view, shows the new one and refreshes the top menu, while panels
 * share one current slot. Banner and window changes only mark the layout as stale; a task run by
 * the frame loop then refits the screens.
 */
#include "ui/UIManager.h"

#include "data/SettingsKeys.h"
#include "engine/App.h"
#include "engine/Button.h"
#include "services/Advertising.h"
#include "ui/SafeAreaFitter.h"
#include "ui/SoundManager.h"
#include "ui/TopMenuController.h"
#include "ui/TopMenuObjectLeft.h"
#include "ui/TopMenuObjectMiddle.h"
#include "ui/TopMenuObjectRight.h"

#include <algorithm>

namespace korvel {

UIManager* UIManager::_instance = nullptr;

namespace {
// Searches depth first, testing a child before its descendants. An inactive or destroyed child is
// skipped with everything below it, so a button inside a hidden part is not found.
Button* FindButton(Node& node, std::string_view name)
{
    for (std::size_t i = 0; i < node.ChildCount(); ++i) {
        Node& child = node.ChildAt(i);
        if (child.Destroyed() || !child.ActiveSelf())
            continue;
        if (auto* button = dynamic_cast<Button*>(&child); button && child.Name() == name)
            return button;
        if (Button* found = FindButton(child, name))
            return found;
    }
    return nullptr;
}
}

UIManager::UIManager(App& app, SettingsStore& settings, SoundManager& sound, Advertising& ads)
    : _app(app), _settings(settings), _sound(sound), _ads(ads)
{
    _instance = this;
    _root = &app.Root().Add<Node>("UI");
    _root->Stretch();
    _root->SetActive(false);
    _viewLayer = &_root->Add<Node>("Views");
    _viewLayer->Stretch();
    _safeArea = &_root->Add<SafeAreaFitter>("SafeArea");
    _safeArea->Stretch();
    _topMenu = &_safeArea->Add<TopMenuController>("TopMenu");
    _panelLayer = &_root->Add<Node>("Panels");
    _panelLayer->Stretch();
    _subscriptions += app.GetInput().BackPressed.Subscribe([this] { BackPressed(); });
    _subscriptions += app.Loop().On(FramePhase::Tasks, [this](double) { UpdateViewHeights(); });
}

UIManager::~UIManager()
{
    // The callbacks capture this manager, so they are dropped before the nodes they use are
    // destroyed.
    _subscriptions.Clear();
    // A manager created later has taken over the instance pointer, which must then stay as it is.
    _root->Destroy();
    if (_instance == this)
        _instance = nullptr;
}

Tweener& UIManager::Tweens()
{
    return _app.Tweens();
}
Canvas& UIManager::GetCanvas()
{
    return _app.Root();
}

void UIManager::Start()
{
    // Only stores the height and sets the flag; the refit waits for the next UpdateViewHeights.
    _subscriptions += _ads.BannerLoaded.Subscribe([this](float height) {
        _adBannerHeight = height;
        _mustUpdateViewHeights = true;
    });
    _sound.ToggleBackgroundMusic();
    InitializeUI();
}

void UIManager::InitializeUI()
{
    Log::Line("Initializing UI");
    _root->SetActive(true);
    _screenSize = _app.Root().ScreenRect().Size();
    _pixelScale = _app.Root().PixelScale();
    for (View* view : _views) {
        view->Initialize();
        view->SetActive(false);
    }
    for (Panel* panel : _panels) {
        panel->Initialize();
        panel->SetActive(false);
    }
    if (_startingView)
        ShowView(*_startingView, true);
    // The flag is stored before the panel opens and also when no panel is set, so this branch runs
    // once per settings store.
    if (!Get(_settings, SettingsKeys::FIRST_START_GAME)) {
        Set(_settings, SettingsKeys::FIRST_START_GAME, true);
        if (_firstStartPanel) {
            _currentPanel = _firstStartPanel;
            _firstStartPanel->Show();
        }
    }
}

void UIManager::ShowView(View& view, bool remember)
{
    SwitchView(view, remember, [&view] { view.Show(); });
}

void UIManager::ShowPreviousView()
{
    if (_history.empty())
        return;
    View* previous = _history.back();
    // Removed before the switch, and shown with remember off, so going back does not grow the
    // history. With history A, B and current view C, B is shown and A remains.
    _history.pop_back();
    ShowView(*previous, false);
}

void UIManager::ResetHistoryToMainView()
{
    // The size test matters for an empty history: resizing that to 1 would add a null view.
    if (_history.size() > 1)
        _history.resize(1);
}

void UIManager::ShowPanel(Panel& panel)
{
    if (_currentPanel)
        return;
    _currentPanel = &panel;
    panel.Show();
}

void UIManager::HidePanel(Panel& panel)
{
    // The slot is emptied first because a panel without an out-animation can run its hidden step
    // inside Hide; a panel opened from there would otherwise be refused, or lose the slot
    // afterwards.
    _currentPanel = nullptr;
    panel.Hide();
}

// True lets the view take touches and false stops it. Nothing happens before the first view is
// shown.
void UIManager::SetCurrentViewClickable(bool blockRaycasts)
{
    if (_currentView)
        _currentView->SetTakesTouches(blockRaycasts);
}

void UIManager::SetTopMenuInteractibility(bool isInteractable)
{
    _topMenu->SetInteractibility(isInteractable);
}

void UIManager::ShowMenuObjects(View& currentView)
{
    // Everything goes off first, so an object used only by the earlier view does not linger.
    for (TopMenuObjectBase* object : _topMenu->MenuObjects())
        object->SetActive(false);
    if (currentView.LeftButton)
        currentView.LeftButton->SetActive(true);
    if (currentView.MiddleButton)
        currentView.MiddleButton->SetActive(true);
    if (currentView.RightButton)
        currentView.RightButton->SetActive(true);
}

// The maximum is matched exactly and picks the thresholds: 150 is orange out of 200 but green out
// of 100.
Color UIManager::GetSliderColor(float value, float maxValue) const
{
    if (maxValue == 100.0f)
        return value >= 80.0f ? GreenColor : value >= 50.0f ? OrangeColor : RedColor;
    if (maxValue == 200.0f)
        return value >= 175.0f ? GreenColor : value >= 150.0f ? OrangeColor : RedColor;
    Log::Error("ERROR: Max value must be 100 or 200");
    return RedColor;
}

void UIManager::ApplySizeRule(Node& element, bool smartAdIsInScene) const
{
    SafeAreaFitter::Fit(element, _app.Root(), smartAdIsInScene ? _adBannerHeight : 0.0f);
}

void UIManager::ApplyBannerRule(const View& view)
{
    if (view.SmartAdIsInScene())
        _ads.ShowBanner();
    else
        _ads.HideBanner();
}

void UIManager::UpdateViewHeights()
{
    // A window that changes size: the banner keeps its height in design units, and every
    // screen's room is worked out again, since the canvas's height follows the window's.
    const Canvas& canvas = _app.Root();
    const Vec2 screen = canvas.ScreenRect().Size();
    if (_screenSize.X > 0.0f && screen.X > 0.0f && (screen.X != _screenSize.X || screen.Y != _screenSize.Y)) {
        // The ratio needs the old scale, so _pixelScale is updated only afterwards. A height of
        // 150 pixels becomes 225 when the scale goes from 1 to 1.5.
        _adBannerHeight *= canvas.PixelScale() / _pixelScale;
        _mustUpdateViewHeights = true;
    }
    _screenSize = screen;
    _pixelScale = canvas.PixelScale();
    if (!_mustUpdateViewHeights)
        return;
    for (View* view : _views)
        view->ApplySizeRule();
    for (Panel* panel : _panels)
        panel->ApplySizeRule();
    _mustUpdateViewHeights = false;
}

// Walks the layer backwards, so among open panels the one added last wins, whichever was opened
// last. Panels already fading out are passed over, so a second back press reaches the screen
// beneath.
UiElementController* UIManager::TopOpenPanel() const
{
    for (std::size_t i = _panelLayer->ChildCount(); i-- > 0;) {
        auto* panel = dynamic_cast<UiElementController*>(&_panelLayer->ChildAt(i));
        if (panel && panel->ActiveSelf() && !panel->Destroyed() && !panel->Hiding())
            return panel;
    }
    return nullptr;
}

void UIManager::BackPressed()
{
    if (!_root->ActiveSelf())
        return;
    // The back key does what the screen's own close or back button does.
    if (UiElementController* panel = TopOpenPanel()) {
        if (Button* close = FindButton(*panel, "_closeButton"))
            close->Click();
        else if (Button* background = FindButton(*panel, "_backgroundButton"))
            background->Click();
        // An open panel uses up the key press even when neither button is found, so the view below
        // does not react.
        return;
    }
    // The key obeys the same touch switches as a finger, so it does nothing while the view or the
    // top menu has touches turned off.
    if (_currentView && _currentView->LeftButton && _currentView->TakesTouches() && _topMenu->TakesTouches())
        _currentView->LeftButton->GetButton().Click();
}

std::string UIManager::CurrentViewName() const
{
    return _currentView ? _currentView->Name() : "none";
}

// Lists panels in the order they were added, judged by their active and hiding state and not by
// the current-panel slot.
std::vector<std::string> UIManager::OpenPanelNames() const
{
    std::vector<std::string> names;
    if (!_root->ActiveSelf())
        return names;
    for (std::size_t i = 0; i < _panelLayer->ChildCount(); ++i) {
        const auto* panel = dynamic_cast<const UiElementController*>(&_panelLayer->ChildAt(i));
        if (panel && panel->ActiveSelf() && !panel->Destroyed() && !panel->Hiding())
            names.push_back(panel->Name());
    }
    return names;
}

bool UIManager::HasScreen(std::string_view name) const
{
    return std::any_of(_views.begin(), _views.end(), [name](const View* view) { return view->Name() == name; })
        || std::any_of(_panels.begin(), _panels.end(), [name](const Panel* panel) { return panel->Name() == name; });
}

// Views are searched before panels, so a view wins when both have the same name.
Node* UIManager::ResolveRoot(std::string_view name) const
{
    if (name == "TopMenu")
        return _topMenu;
    for (View* view : _views)
        if (view->Name() == name)
            return view;
    for (Panel* panel : _panels)
        if (panel->Name() == name)
            return panel;
    // What the platform lays over the screens itself, such as a full-screen advertisement.
    return _app.Root().FindChild(name);
}

}
