#include "home/ChangeClubNamePanel.h"

#include "data/SettingsKeys.h"
#include "economy/GameManager.h"
#include "engine/Canvas.h"
#include "engine/Input.h"
#include "engine/TextInput.h"
#include "ui/ScreenParts.h"
#include "ui/UIManager.h"
#include "ui/UiLook.h"

#include <cwctype>
#include <locale.h>

namespace korvel {

namespace {
constexpr Vec2 SIZE { 920.0f, 760.0f };

// Upper case for any script the platform's Unicode tables know (glibc's C.UTF-8), so that
// "ø" becomes "Ø" as "a" becomes "A". Text that is not valid UTF-8 is kept as it is.
std::string ToUpperCase(const std::string& text)
{
    static const locale_t unicode = newlocale(LC_CTYPE_MASK, "C.UTF-8", static_cast<locale_t>(nullptr));
    std::string upper;
    upper.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const std::size_t length = lead < 0x80 ? 1 : lead >> 5 == 0x6 ? 2 : lead >> 4 == 0xE ? 3 : lead >> 3 == 0x1E ? 4 : 0;
        if (length == 0 || i + length > text.size())
            return text;
        char32_t code = length == 1 ? lead : lead & (0xFF >> (length + 1));
        for (std::size_t k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0) != 0x80)
                return text;
            code = (code << 6) | (next & 0x3F);
        }
        if (unicode)
            code = static_cast<char32_t>(towupper_l(static_cast<wint_t>(code), unicode));
        else if (code >= 'a' && code <= 'z')
            code -= 'a' - 'A';
        if (code < 0x80) {
            upper += static_cast<char>(code);
        } else if (code < 0x800) {
            upper += static_cast<char>(0xC0 | (code >> 6));
            upper += static_cast<char>(0x80 | (code & 0x3F));
        } else if (code < 0x10000) {
            upper += static_cast<char>(0xE0 | (code >> 12));
            upper += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
            upper += static_cast<char>(0x80 | (code & 0x3F));
        } else {
            upper += static_cast<char>(0xF0 | (code >> 18));
            upper += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
            upper += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
            upper += static_cast<char>(0x80 | (code & 0x3F));
        }
        i += length;
    }
    return upper;
}

Node& BuildBox(Node& panel)
{
    MakePopUp(panel, SIZE);
    AddPanelTitle(panel, "YOUR CLUB");
    AddCloseButton(panel);
    AddText(panel, "_descriptionText", "Give your club a name. It is shown at the top of every screen.", { 80, 160, 760, 120 },
            40.0f, TextAlign::Centre)
        .SetTint(UiLook::TEXT_MUTED);
    AddBox(panel, "inputBox", { 80, 310, 760, 140 }, BoxLook { UiLook::BACKGROUND, UiLook::GOLD, 4.0f, 24.0f });
    return panel;
}

TextInput& AddNameInput(Node& panel)
{
    auto& input = panel.Add<TextInput>("_nameInput");
    input.SetRect({ 100, 315, 720, 130 });
    input.SetMaxLength(ChangeClubNamePanel::MAX_NAME_LENGTH);
    input.SetPlaceholder("CLUB NAME");
    input.SetAlign(TextAlign::Centre);
    for (RichText* part : { &input.TextPart(), &input.PlaceholderPart() }) {
        part->SetFontFamily(UiLook::HEADING_FONT);
        part->SetFontSize(84.0f);
    }
    input.TextPart().SetTint(UiLook::TEXT);
    input.PlaceholderPart().SetTint(UiLook::OUTLINE);
    return input;
}
}

ChangeClubNamePanel::ChangeClubNamePanel(std::string name, UIManager& ui, SettingsStore& settings, GameManager& game)
    : Panel(std::move(name), ui, Setup { PopUpAnimation() }),
      _settings(settings),
      _game(game),
      _nameInput(AddNameInput(BuildBox(*this))),
      _confirmButton(
          AddLabelButton(*this, "_confirmButton", "CONFIRM", { 230, 520, 460, 150 }, UiLook::GOLD_BOX, UiLook::SURFACE))
{
    ShowCurrentName();
}

void ChangeClubNamePanel::Show(const std::string& name)
{
    currentName = name;
    ShowCurrentName();
    Panel::Show();
}

void ChangeClubNamePanel::WhenShown()
{
    for (const char* name : { "_backgroundButton", "_closeButton" })
        Bindings() += FindAs<Button>(name)->Clicked.Subscribe([this] { _ui.HidePanel(*this); });
    Bindings() += _confirmButton.Clicked.Subscribe([this] { Confirm(); });
    Bindings() += _nameInput.Changed.Subscribe([this](const std::string& text) { NameCheck(text); });
    Bindings() += _nameInput.Submitted.Subscribe([this](const std::string&) {
        if (_confirmButton.Interactable())
            _confirmButton.Click();
    });
    ShowCurrentName();
    // The keyboard comes up with the panel: naming the club is all it is for.
    if (Input* input = _ui.GetCanvas().GetInput())
        input->Focus(&_nameInput);
}

void ChangeClubNamePanel::WhenHidden()
{
    if (Input* input = _ui.GetCanvas().GetInput(); input && input->Focused() == &_nameInput)
        input->Focus(nullptr);
    ShowCurrentName();
}

void ChangeClubNamePanel::ShowCurrentName()
{
    _confirmButton.SetInteractable(!currentName.empty());
    _nameInput.SetValue(currentName);
}

void ChangeClubNamePanel::NameCheck(const std::string& text)
{
    // The input keeps what the player typed; the name is its upper case.
    currentName = text.empty() ? std::string() : ToUpperCase(text);
    _confirmButton.SetInteractable(!currentName.empty());
}

void ChangeClubNamePanel::Confirm()
{
    Set(_settings, SettingsKeys::CLUB_NAME, currentName);
    _game.UpdateClubName();
    _ui.HidePanel(*this);
}

}
