#pragma once
#include "ui/Panel.h"

namespace korvel {

class Browser;
class Button;
class SettingsStore;
class SoundManager;

// The music and sound switches, the links to the game's social pages and privacy policy, and
// the quick reveal switch and the colour-blind switch for the chemistry colours. A switch is
// drawn at full opacity when on and at half when off.
class SettingsPanel : public Panel {
public:
    static constexpr const char* NAME = "SettingsPanel";
    static constexpr float OFF_OPACITY = 0.5f;

    SettingsPanel(std::string name, UIManager& ui, SettingsStore& settings, SoundManager& sound, Browser& browser);

    void Initialize() override;

protected:
    void WhenShown() override;

private:
    void DrawSwitch(Button& button, bool on);
    void ToggleMusic();
    void ToggleSound();
    void ToggleQuickReveal();
    void ToggleColorBlind();
    void BindLink(Button& button, const char* url);

    SettingsStore& _settings;
    SoundManager& _sound;
    Browser& _browser;
    Button& _musicButton;
    Button& _soundButton;
    Button& _facebookButton;
    Button& _instagramButton;
    Button& _discordButton;
    Button& _privacyPolicyButton;
    Button& _quickRevealButton;
    Button& _colorBlindButton;
};

}
