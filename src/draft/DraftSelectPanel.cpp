/*
 * Offers a row of formations or cards and reports the one confirmed. Show stores one list and
 * clears the other, and WhenShown fills the options from it; a tap goes to SetButtonSelection,
 * which marks the choice, and Confirm hands over to the method for the kind offered.
 * _offersFormations decides which list counts, and _currentSelection is an index into that list,
 * or -1 while nothing is chosen.
 */
#include "draft/DraftSelectPanel.h"

#include "data/Formation.h"
#include "data/Player.h"
#include "draft/DraftSelectButton.h"
#include "engine/Tweener.h"
#include "ui/ScreenParts.h"
#include "ui/UIManager.h"
#include "ui/UiLook.h"

namespace korvel {

namespace {
constexpr float GAP = 8.0f;
// 5 * 196 + 4 * 8 + 60 = 1072: the options and their gaps, with a margin of 30 on either side.
constexpr Vec2 SIZE { DraftSelectPanel::OPTIONS * DraftSelectButton::SIZE.X + (DraftSelectPanel::OPTIONS - 1) * GAP + 60.0f,
                      1390.0f };
constexpr float OPTIONS_TOP = 190.0f;

RichText& Build(Node& panel)
{
    MakePopUp(panel, SIZE);
    return AddPanelTitle(panel, "");
}
}

// Build runs for the first of the node members, so the pop-up and its title are in place before
// the other parts are added.
DraftSelectPanel::DraftSelectPanel(std::string name, UIManager& ui, PlayerControllerContext& cards,
                                   std::function<void(Player&)> showFullCard)
    : Panel(std::move(name), ui, Setup { PopUpAnimation() }),
      _showFullCard(std::move(showFullCard)),
      _titleText(Build(*this)),
      _hintText(AddText(*this, "_hintText", HINT, { 40, OPTIONS_TOP + DraftSelectButton::SIZE.Y + 20.0f, SIZE.X - 80.0f, 60 },
                        36.0f, TextAlign::Centre)),
      _confirmButton(AddLabelButton(*this, "_confirmButton", "CONFIRM", { 230, SIZE.Y - 190.0f, SIZE.X - 460.0f, 140 },
                                    UiLook::GOLD_BOX, UiLook::SURFACE))
{
    _hintText.SetTint(UiLook::TEXT_MUTED);
    for (std::size_t i = 0; i < OPTIONS; ++i) {
        auto& option = Add<DraftSelectButton>("option" + std::to_string(i), cards);
        option.SetRect({ 30.0f + static_cast<float>(i) * (DraftSelectButton::SIZE.X + GAP), OPTIONS_TOP,
                         DraftSelectButton::SIZE.X, DraftSelectButton::SIZE.Y });
        _draftSelectButtons[i] = &option;
    }
    DrawConfirm();
}

void DraftSelectPanel::Show(const std::vector<const Formation*>& formations)
{
    _offersFormations = true;
    _formationList = formations;
    _playerList.clear();
    Panel::Show();
}

void DraftSelectPanel::Show(const std::vector<Player*>& players)
{
    _offersFormations = false;
    _playerList = players;
    _formationList.clear();
    Panel::Show();
}

void DraftSelectPanel::WhenShown()
{
    _titleText.SetText(_offersFormations ? "FORMATION" : "PLAYER");
    _currentSelection = -1;
    for (std::size_t i = 0; i < OPTIONS; ++i) {
        DraftSelectButton& option = *_draftSelectButtons[i];
        // The options keep their look between offers, so an old choice is taken back before the
        // new item goes in. With three items, options 3 and 4 are then drawn empty.
        option.SetButtonUnselected();
        if (_offersFormations && i < _formationList.size())
            option.SetButtonInfo(*_formationList[i]);
        else if (!_offersFormations && i < _playerList.size())
            option.SetButtonInfo(*_playerList[i], _showFullCard);
        else
            option.SetButtonEmpty();
        Bindings() += option.Clicked.Subscribe([this, i] { SetButtonSelection(i); });
    }
    _hintText.SetText(HINT);
    _hintText.SetTint(UiLook::TEXT_MUTED);
    DrawConfirm();
    Bindings() += _confirmButton.Clicked.Subscribe([this] { Confirm(); });
}

void DraftSelectPanel::WhenHidden()
{
    _currentSelection = -1;
    for (DraftSelectButton* option : _draftSelectButtons)
        option->ButtonHidden();
    _ui.Tweens().Kill(_hintText);
    DrawConfirm();
}

// The index is checked against the list, not against OPTIONS: with three items, 3 and 4 change
// nothing. A second tap on the chosen offer leaves it chosen.
void DraftSelectPanel::SetButtonSelection(std::size_t index)
{
    const std::size_t items = _offersFormations ? _formationList.size() : _playerList.size();
    if (index >= items)
        return;
    _currentSelection = static_cast<int>(index);
    for (std::size_t i = 0; i < OPTIONS; ++i)
        if (i == index)
            _draftSelectButtons[i]->SetButtonSelected();
        else if (_draftSelectButtons[i]->Selected())
            _draftSelectButtons[i]->SetButtonUnselected();
    _hintText.SetText(_offersFormations ? _formationList[index]->Name : _playerList[index]->Name);
    _hintText.SetTint(UiLook::TEXT);
    DrawConfirm();
}

// The button is dimmed but still takes taps, so that Confirm can answer them with the hint.
void DraftSelectPanel::DrawConfirm()
{
    _confirmButton.SetOpacity(ConfirmEnabled() ? 1.0f : DISABLED_OPACITY);
}

void DraftSelectPanel::Confirm()
{
    if (!ConfirmEnabled()) {
        // Says why nothing happens: the hint flashes gold.
        _hintText.SetTint(UiLook::GOLD);
        _ui.Tweens().Kill(_hintText);
        _ui.Tweens().Tint(_hintText, UiLook::TEXT_MUTED, 0.6);
        return;
    }
    if (_offersFormations)
        SelectionFormationConfirmed();
    else
        SelectionPlayerConfirmed();
}

void DraftSelectPanel::SelectionFormationConfirmed()
{
    if (_currentSelection < 0 || static_cast<std::size_t>(_currentSelection) >= _formationList.size())
        return;
    // This refers to the record itself, not to the panel's list, so it stays good when hiding
    // resets the selection or a listener offers a new list.
    const Formation& formation = *_formationList[static_cast<std::size_t>(_currentSelection)];
    // Hidden before the event: a listener may call Show for the next offer, and hiding afterwards
    // would close it again.
    _ui.HidePanel(*this);
    FormationPicked.Fire(formation);
}

void DraftSelectPanel::SelectionPlayerConfirmed()
{
    // This method is public and can be called without Confirm, so the range is checked here too; a
    // -1 must not be cast to an index.
    if (_currentSelection < 0 || static_cast<std::size_t>(_currentSelection) >= _playerList.size())
        return;
    Player& player = *_playerList[static_cast<std::size_t>(_currentSelection)];
    _ui.HidePanel(*this);
    PlayerPicked.Fire(player);
}

}
