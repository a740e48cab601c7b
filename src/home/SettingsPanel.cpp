/*
 * Builds the settings pop-up and connects its buttons. Each switch stands for one boolean in the
 * settings store: Initialize draws it from there, and a click reads the stored value, writes the
 * opposite and redraws that switch. The link buttons keep no state and only open an address in the
 * browser. Clicks are bound in WhenShown through the panel's Bindings, apart from the building of
 * the nodes in the constructor.
 */
#include "home/SettingsPanel.h"

#include "config/BuildConfig.h"
#include "data/SettingsKeys.h"
#include "services/Browser.h"
#include "ui/ScreenParts.h"
#include "ui/SoundManager.h"
#include "ui/UIManager.h"
#include "ui/UiLook.h"

namespace korvel {

namespace {
// A width of 920 leaves 60 on both sides of the 800 wide rows. The last switch starts at 1260 and
// is 170 high, so it ends at 1430 with 40 to spare; another row needs a larger height.
constexpr Vec2 SIZE { 920.0f, 1470.0f };

// Returns the panel so that the constructor can nest this call in its first AddSwitch. The box,
// title and close button are then made before the first switch.
Node& BuildBox(Node& panel)
{
    MakePopUp(panel, SIZE);
    AddPanelTitle(panel, "SETTINGS");
    AddCloseButton(panel);
    AddHeading(panel, "followText", "FOLLOW KORVEL 23", { 60, 560, 800, 70 }, 56.0f).SetTint(UiLook::TEXT_MUTED);
    return panel;
}

// A switch: a wide button with an icon, its name and what it does.
Button& AddSwitch(Node& panel, const char* name, const char* label, const char* hint, const char* icon, float y)
{
    auto& button = AddBoxButton(panel, name, { 60, y, 800, 170 }, UiLook::RAISED_BOX);
    AddPicture(button, "icon", icon, { 40, 35, 100, 100 }).SetTint(UiLook::GOLD);
    AddHeading(button, "Text", label, { 180, 20, 560, 80 }, 76.0f, TextAlign::Left);
    AddText(button, "Text2", hint, { 182, 100, 500, 46 }, 34.0f).SetTint(UiLook::TEXT_MUTED);
    // Stays empty until DrawSwitch finds it by the name "state" and writes ON or OFF.
    AddHeading(button, "state", "", { 640, 40, 130, 90 }, 64.0f, TextAlign::Right).SetTint(UiLook::GOLD);
    return button;
}

// Three links fill the 800 wide row: each is 250 wide with 25 between them, so they start at 60,
// 335 and 610, and the last ends at 860.
Button& AddLink(Node& panel, const char* name, const char* label, const char* icon, float x)
{
    auto& button = AddBoxButton(panel, name, { x, 650, 250, 210 }, UiLook::RAISED_BOX);
    AddPicture(button, "icon", icon, { 75, 25, 100, 100 }).SetTint(UiLook::TEXT);
    AddHeading(button, "Text", label, { 10, 135, 230, 56 }, 48.0f);
    return button;
}

// Quick reveal, under the links, then the colour-blind switch: both off by default.
Button& AddQuickRevealSwitch(Node& panel)
{
    return AddSwitch(panel, "_quickRevealButton", "QUICK REVEAL", "Tap to skip a walkout", "UI/pack", 1070);
}

Button& AddPrivacyLink(Node& panel)
{
    auto& button = AddBoxButton(panel, "privacyPolicyButton", { 60, 900, 800, 130 }, UiLook::SURFACE_BOX);
    AddPicture(button, "icon", "UI/privacy", { 40, 25, 80, 80 }).SetTint(UiLook::TEXT_MUTED);
    AddHeading(button, "Text", "PRIVACY POLICY", { 150, 20, 600, 90 }, 64.0f, TextAlign::Left);
    return button;
}
}

// _musicButton must stay the first button declared in the header, because its initialiser also
// builds the box the other parts go on.
SettingsPanel::SettingsPanel(std::string name, UIManager& ui, SettingsStore& settings, SoundManager& sound, Browser& browser)
    : Panel(std::move(name), ui, Setup { PopUpAnimation() }),
      _settings(settings),
      _sound(sound),
      _browser(browser),
      _musicButton(AddSwitch(BuildBox(*this), "_musicButton", "MUSIC", "Background music on or off", "UI/music", 180)),
      _soundButton(AddSwitch(*this, "_soundButton", "SOUND", "Button, card and crowd sounds", "UI/sound", 370)),
      _facebookButton(AddLink(*this, "facebookButton", "FACEBOOK", "UI/share", 60)),
      _instagramButton(AddLink(*this, "instagramButton", "INSTAGRAM", "UI/camera", 335)),
      _discordButton(AddLink(*this, "discordButton", "DISCORD", "UI/chat", 610)),
      _privacyPolicyButton(AddPrivacyLink(*this)),
      _quickRevealButton(AddQuickRevealSwitch(*this)),
      _colorBlindButton(
          AddSwitch(*this, "_colorBlindButton", "COLOUR-BLIND MODE", "Link colours for every eye", "UI/pitch", 1260))
{
}

// The switches have no state text before this runs. WhenShown only binds clicks, so this and the
// Toggle methods are where a switch gets drawn.
void SettingsPanel::Initialize()
{
    Panel::Initialize();
    DrawSwitch(_musicButton, Get(_settings, SettingsKeys::MUSIC_ON));
    DrawSwitch(_soundButton, Get(_settings, SettingsKeys::SOUND_ON));
    DrawSwitch(_quickRevealButton, Get(_settings, SettingsKeys::QUICK_REVEAL));
    DrawSwitch(_colorBlindButton, Get(_settings, SettingsKeys::COLOR_BLIND_ON));
}

// Works only for buttons made by AddSwitch: the "state" text is used without a null check, and a
// link button has none.
void SettingsPanel::DrawSwitch(Button& button, bool on)
{
    button.SetOpacity(on ? 1.0f : OFF_OPACITY);
    button.FindAs<RichText>("state")->SetText(on ? "ON" : "OFF");
}

void SettingsPanel::WhenShown()
{
    // A tap beside the box closes the panel just as the close button does. Both are looked up by
    // name and must exist by now.
    for (const char* name : { "_backgroundButton", "_closeButton" })
        Bindings() += FindAs<Button>(name)->Clicked.Subscribe([this] { _ui.HidePanel(*this); });
    Bindings() += _musicButton.Clicked.Subscribe([this] { ToggleMusic(); });
    Bindings() += _soundButton.Clicked.Subscribe([this] { ToggleSound(); });
    Bindings() += _quickRevealButton.Clicked.Subscribe([this] { ToggleQuickReveal(); });
    BindLink(_facebookButton, config::FACEBOOK_URL);
    BindLink(_instagramButton, config::INSTAGRAM_URL);
    BindLink(_discordButton, config::DISCORD_URL);
    BindLink(_privacyPolicyButton, config::PRIVACY_POLICY_URL);
    Bindings() += _colorBlindButton.Clicked.Subscribe([this] { ToggleColorBlind(); });
}

// The handler keeps the pointer and not a copy of the text, so url must stay valid for as long as
// the click is bound.
void SettingsPanel::BindLink(Button& button, const char* url)
{
    Bindings() += button.Clicked.Subscribe([this, url] { _browser.OpenUrl(url); });
}

// With music on, the stored true becomes false and the switch is drawn at half opacity with OFF.
// The value is stored before the sound manager is called, and that call carries no on or off value
// of its own.
void SettingsPanel::ToggleMusic()
{
    const bool on = !Get(_settings, SettingsKeys::MUSIC_ON);
    Set(_settings, SettingsKeys::MUSIC_ON, on);
    DrawSwitch(_musicButton, on);
    _sound.ToggleBackgroundMusic();
}

// Unlike ToggleMusic, this tells the sound manager nothing; storing the value and redrawing the
// switch is all it does.
void SettingsPanel::ToggleSound()
{
    const bool on = !Get(_settings, SettingsKeys::SOUND_ON);
    Set(_settings, SettingsKeys::SOUND_ON, on);
    DrawSwitch(_soundButton, on);
}

void SettingsPanel::ToggleQuickReveal()
{
    const bool on = !Get(_settings, SettingsKeys::QUICK_REVEAL);
    Set(_settings, SettingsKeys::QUICK_REVEAL, on);
    DrawSwitch(_quickRevealButton, on);
}

void SettingsPanel::ToggleColorBlind()
{
    const bool on = !Get(_settings, SettingsKeys::COLOR_BLIND_ON);
    Set(_settings, SettingsKeys::COLOR_BLIND_ON, on);
    DrawSwitch(_colorBlindButton, on);
}

}
