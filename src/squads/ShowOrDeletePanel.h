#pragma once
#include "data/Squad.h"
#include "ui/Panel.h"

#include <optional>
#include <string>

namespace korvel {

class Button;
class RichText;
class SavedSquadStore;

// Asks what to do with a saved squad picked from the squads screen's list: show it on the
// pitch, or delete it.
class ShowOrDeletePanel : public Panel {
public:
    static constexpr const char* NAME = "ShowOrDeletePanel";

    ShowOrDeletePanel(std::string name, UIManager& ui, SavedSquadStore& store);

    // The question names the squad, in yellow on its own line.
    void Show(const Squad& squad);

protected:
    void WhenShown() override;

private:
    void ShowSquad();
    void DeleteSquad();

    SavedSquadStore& _store;
    std::optional<Squad> _squad;
    RichText& _descriptionText;
    Button& _showButton;
    Button& _deleteButton;
};

}
