/*
 * Shows a copy of a challenge's objectives as a pop-up with one row each. Rows are created once
 * and reused: SetObjectives fills and shows as many as needed and adds more if they run out, and
 * HideObjectives hides them all when the panel closes.
 */
#include "sbc/SbcObjectivesPanel.h"

#include "sbc/ObjectiveButtonController.h"
#include "ui/ScreenParts.h"
#include "ui/UIManager.h"

namespace korvel {

namespace {
// Enough for every challenge of the game's content; a challenge with more adds rows.
constexpr std::size_t PREPARED_ROWS = 6;
}

SbcObjectivesPanel::SbcObjectivesPanel(std::string name, UIManager& ui) : Panel(std::move(name), ui, Setup { PopUpAnimation() })
{
    MakePopUp(*this, { WIDTH, TOP });
    auto& title = AddPanelTitle(*this, "OBJECTIVES");
    title.SetRect({ 150, 20, WIDTH - 300.0f, 100 });
    AddCloseButton(*this).SetRect({ WIDTH - 124.0f, 16, 98, 98 });
    for (std::size_t i = 0; i < PREPARED_ROWS; ++i) {
        auto& row = Add<ObjectiveButtonController>("objective" + std::to_string(i), WIDTH);
        row.SetActive(false);
        _objectivePrefabs.push_back(&row);
    }
}

void SbcObjectivesPanel::Show(const SbcObjectives& objectives)
{
    // Stored before the panel is shown, because SetObjectives reads this copy.
    _objectives = objectives;
    Panel::Show();
}

void SbcObjectivesPanel::WhenShown()
{
    // The result of FindAs is used unchecked, so parts with both names have to exist.
    for (const char* name : { "_backgroundButton", "_closeButton" })
        Bindings() += FindAs<Button>(name)->Clicked.Subscribe([this] { _ui.HidePanel(*this); });
    SetObjectives();
}

void SbcObjectivesPanel::WhenHidden()
{
    HideObjectives();
}

void SbcObjectivesPanel::SetObjectives()
{
    const auto& entries = _objectives.Entries();
    // Rows are added but never removed: with 6 present and 8 objectives, "objective6" and
    // "objective7" join them.
    while (_objectivePrefabs.size() < entries.size())
        _objectivePrefabs.push_back(
            &Add<ObjectiveButtonController>("objective" + std::to_string(_objectivePrefabs.size()), WIDTH));
    for (std::size_t i = 0; i < entries.size(); ++i) {
        ObjectiveButtonController& row = *_objectivePrefabs[i];
        row.SetRect(
            { 0.0f, TOP + ObjectiveButtonController::HEIGHT * static_cast<float>(i), WIDTH, ObjectiveButtonController::HEIGHT });
        row.SetObjectiveButton(entries[i].second);
        row.SetActive(true);
    }
    // Three objectives give 130 + 3 * 145 = 565.
    SetSize({ Size().X, TOP + ObjectiveButtonController::HEIGHT * static_cast<float>(entries.size()) });
}

void SbcObjectivesPanel::HideObjectives()
{
    // SetObjectives only switches rows on, so without this a shorter list would leave old rows
    // visible below it.
    for (ObjectiveButtonController* row : _objectivePrefabs)
        row->SetActive(false);
}

}
