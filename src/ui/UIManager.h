#pragma once
#include "engine/AutomationHost.h"
#include "engine/Color.h"
#include "core/Log.h"
#include "core/Subscription.h"
#include "services/SettingsStore.h"
#include "ui/Panel.h"
#include "ui/View.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

namespace korvel {

class Advertising;
class App;
class Canvas;
class SafeAreaFitter;
class SoundManager;
class TopMenuController;
class Tweener;

// Owns every screen: shows one view at a time with a history for "back", opens panels over
// it (refusing some while another is open), drives the top menu and keeps the advertising
// banner's room. Also what the automation script asks about the screens.
class UIManager : public AutomationHost {
public:
    static constexpr Color WhiteColor = Color::FromBytes(0xF4, 0xF6, 0xFA);
    static constexpr Color RedColor = Color::FromBytes(0xE5, 0x48, 0x4D);
    static constexpr Color OrangeColor = Color::FromBytes(0xF5, 0x9E, 0x2B);
    static constexpr Color GreenColor = Color::FromBytes(0x3F, 0xC1, 0x6B);
    static constexpr Color BlueColor = Color::FromBytes(0x3D, 0x9B, 0xF0);

    // The screens are built under a root that stays off screen until Start.
    UIManager(App& app, SettingsStore& settings, SoundManager& sound, Advertising& ads);
    ~UIManager() override;
    UIManager(const UIManager&) = delete;
    UIManager& operator=(const UIManager&) = delete;

    static UIManager* Instance() { return _instance; }

    // Creates a screen (constructed with its class name, this manager and `args`) and
    // registers it; lookups go through the screens in the order they were added.
    template <typename T, typename... Args>
    T& AddView(Args&&... args)
    {
        T& view = _viewLayer->Add<T>(T::NAME, *this, std::forward<Args>(args)...);
        _views.push_back(&view);
        return view;
    }
    template <typename T, typename... Args>
    T& AddPanel(Args&&... args)
    {
        T& panel = _panelLayer->Add<T>(T::NAME, *this, std::forward<Args>(args)...);
        _panels.push_back(&panel);
        return panel;
    }
    // The view shown when the interface starts.
    void SetStartingView(View& view) { _startingView = &view; }
    // The panel opened on the very first start, so that the player names the club.
    void SetFirstStartPanel(Panel& panel) { _firstStartPanel = &panel; }

    // Subscribes to the banner, starts the music and initialises the interface.
    void Start();
    // Initialises every screen, shows the starting view and, on the first start, the
    // first-start panel.
    void InitializeUI();

    template <typename T>
    T* GetView() const
    {
        for (View* view : _views)
            if (auto* found = dynamic_cast<T*>(view))
                return found;
        return nullptr;
    }
    template <typename T>
    T* GetPanel() const
    {
        for (Panel* panel : _panels)
            if (auto* found = dynamic_cast<T*>(panel))
                return found;
        return nullptr;
    }

    // Whether a view or panel of that name is registered: a mode whose screens have not been
    // built yet has none.
    bool HasScreen(std::string_view name) const;

    View* CurrentView() const { return _currentView; }
    Panel* CurrentPanel() const { return _currentPanel; }
    const std::vector<View*>& History() const { return _history; }

    // Views. The current view is pushed on the history when `remember` is set, and hidden;
    // then the new one is shown, becomes current and the top menu shows its objects.
    template <typename T>
    void ShowView(bool remember)
    {
        if (T* view = Registered(GetView<T>()))
            ShowView(*view, remember);
    }
    // ShowView<PackOpeningView>(pack, remember) shows the registered view with
    // PackOpeningView::Show(pack).
    template <typename T, typename... Args>
    requires(sizeof...(Args) >= 2) void ShowView(Args&&... paramsThenRemember)
    {
        if (T* view = Registered(GetView<T>()))
            ShowView(*view, std::forward<Args>(paramsThenRemember)...);
    }
    void ShowView(View& view, bool remember);
    template <typename T, typename... Args>
    requires(std::is_base_of_v<View, T> && sizeof...(Args) >= 2) void ShowView(T& view, Args&&... paramsThenRemember)
    {
        auto arguments = std::forward_as_tuple(std::forward<Args>(paramsThenRemember)...);
        constexpr std::size_t last = sizeof...(Args) - 1;
        static_assert(std::is_same_v<std::decay_t<std::tuple_element_t<last, std::tuple<Args...>>>, bool>,
                      "the last argument of ShowView is remember");
        SwitchView(view, std::get<last>(arguments), [&] { ShowWith(view, arguments, std::make_index_sequence<last> {}); });
    }
    // Goes back: the last view of the history is shown without being remembered. Nothing
    // happens with an empty history.
    void ShowPreviousView();
    // The same, the view shown with values (when it is a T; otherwise plainly, logged).
    template <typename T, typename... Params>
    void ShowPreviousView(Params&&... params)
    {
        if (_history.empty())
            return;
        View* previous = _history.back();
        _history.pop_back();
        if (auto* typed = dynamic_cast<T*>(previous)) {
            SwitchView(*typed, false, [&] { typed->Show(std::forward<Params>(params)...); });
            return;
        }
        Log::Error("ERROR: the previous view " + previous->Name() + " is shown without its values");
        ShowView(*previous, false);
    }
    // Leaves only the bottom view of the history (the main view); the current view stays.
    void ResetHistoryToMainView();

    // Panels. Every registered T is shown, whether a panel is open or not.
    template <typename T>
    void ShowPanel()
    {
        for (Panel* panel : _panels)
            if (dynamic_cast<T*>(panel)) {
                _currentPanel = panel;
                panel->Show();
            }
    }
    // Refused while a panel is open.
    void ShowPanel(Panel& panel);
    // With one value (a text or another) the panel opens over an open one; with two it does
    // so only when both are texts, and is refused otherwise.
    template <typename T, typename... Params>
    requires(std::is_base_of_v<Panel, T> && sizeof...(Params) > 0) void ShowPanel(T& panel, Params&&... params)
    {
        if (_currentPanel && !OpensOverAnotherPanel<Params...>())
            return;
        _currentPanel = &panel;
        panel.Show(std::forward<Params>(params)...);
    }
    // Empties the current-panel slot (whichever panel it holds) and hides the panel.
    void HidePanel(Panel& panel);

    void SetCurrentViewClickable(bool blockRaycasts);
    void SetTopMenuInteractibility(bool isInteractable);
    // Shows the top-menu objects the view uses, and only those.
    void ShowMenuObjects(View& currentView);

    // A gauge's colour for a value out of 100 (green from 80, orange from 50) or out of 200
    // (green from 175, orange from 150); red below, and for any other maximum.
    Color GetSliderColor(float value, float maxValue) const;

    // The banner's height in screen pixels, 0 until one has loaded.
    float AdBannerHeight() const { return _adBannerHeight; }
    // Fits a view or a full-screen panel to the safe area, above the banner when it shows one.
    void ApplySizeRule(Node& element, bool smartAdIsInScene) const;
    // Shows the banner for a view that wants it, hides it otherwise.
    void ApplyBannerRule(const View& view);

    TopMenuController& TopMenu() { return *_topMenu; }
    Tweener& Tweens();
    Canvas& GetCanvas();
    SoundManager& Sound() { return _sound; }

    // The automation script's view of the screens.
    std::string CurrentViewName() const override;
    std::vector<std::string> OpenPanelNames() const override;
    Node* ResolveRoot(std::string_view name) const override;

private:
    template <typename T>
    T* Registered(T* screen) const
    {
        if (!screen)
            Log::Error("ERROR: no such screen is registered");
        return screen;
    }
    template <typename T, typename Tuple, std::size_t... Index>
    static void ShowWith(T& view, Tuple& arguments, std::index_sequence<Index...>)
    {
        view.Show(std::get<Index>(arguments)...);
    }
    template <typename P>
    static constexpr bool IsText = std::is_convertible_v<P, std::string_view>;
    template <typename... Params>
    static constexpr bool OpensOverAnotherPanel()
    {
        if constexpr (sizeof...(Params) == 1)
            return true;
        else
            return sizeof...(Params) == 2 && (IsText<Params> && ...);
    }

    template <typename F>
    void SwitchView(View& view, bool remember, F&& show)
    {
        if (_currentView) {
            if (remember)
                _history.push_back(_currentView);
            _currentView->Hide();
        }
        show();
        _currentView = &view;
        ShowMenuObjects(view);
    }
    void BackPressed();
    void UpdateViewHeights();
    UiElementController* TopOpenPanel() const;

    static UIManager* _instance;

    App& _app;
    SettingsStore& _settings;
    SoundManager& _sound;
    Advertising& _ads;
    Node* _root;
    Node* _viewLayer;
    SafeAreaFitter* _safeArea;
    TopMenuController* _topMenu;
    Node* _panelLayer;
    std::vector<View*> _views;
    std::vector<Panel*> _panels;
    View* _startingView = nullptr;
    Panel* _firstStartPanel = nullptr;
    View* _currentView = nullptr;
    Panel* _currentPanel = nullptr;
    std::vector<View*> _history;
    float _adBannerHeight = 0.0f;
    bool _mustUpdateViewHeights = false;
    Vec2 _screenSize;
    float _pixelScale = 1.0f;
    SubscriptionSet _subscriptions;
};

}
