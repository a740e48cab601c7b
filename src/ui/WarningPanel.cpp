/*
 * Builds a pop-up around one message label. Show stores the text, WhenShown copies it to the label
 * and binds the two ways to close, and WhenHidden empties the label.
 */
#include "ui/WarningPanel.h"

#include "core/Log.h"
#include "ui/ScreenParts.h"
#include "ui/UIManager.h"
#include "ui/UiLook.h"

namespace korvel {

namespace {
RichText& Build(Node& panel)
{
    MakePopUp(panel, { 900.0f, 600.0f });
    AddPanelTitle(panel, "NOTICE");
    AddCloseButton(panel);
    AddPicture(panel, "icon", "UI/info", { 390, 170, 120, 120 }).SetTint(UiLook::GOLD);
    auto& message = AddText(panel, "_messageText", "", { 60, 320, 780, 220 }, 52.0f, TextAlign::Centre);
    message.SetBold(true);
    return message;
}
}

// The base is constructed before _messageText, so Build can already add nodes to this panel.
WarningPanel::WarningPanel(std::string name, UIManager& ui)
    : Panel(std::move(name), ui, Setup { PopUpAnimation() }), _messageText(Build(*this))
{
}

void WarningPanel::Show(const std::string& message)
{
    Log::Line(message);
    // Stored before Panel::Show, because WhenShown reads it.
    _message = message;
    Panel::Show();
}

void WarningPanel::WhenShown()
{
    _messageText.SetText(_message);
    for (const char* name : { "_backgroundButton", "_closeButton" })
        Bindings() += FindAs<Button>(name)->Clicked.Subscribe([this] { _ui.HidePanel(*this); });
}

void WarningPanel::WhenHidden()
{
    _messageText.SetText("");
}

}
