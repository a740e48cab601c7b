/*
 * Registers four views and one panel with the UIManager, handing each view the services its
 * constructor takes after the name and the UIManager. SbcSubCategoryView and SbcView look up
 * RewardPanel and DropdownPanel in Initialize, so those have to be registered elsewhere.
 */
#include "sbc/SbcScreens.h"

#include "sbc/SbcCategoryView.h"
#include "sbc/SbcObjectivesPanel.h"
#include "sbc/SbcSelectionView.h"
#include "sbc/SbcSubCategoryView.h"
#include "sbc/SbcView.h"
#include "ui/UIManager.h"

namespace korvel {

void RegisterSbcScreens(UIManager& ui, const SbcScreenServices& services)
{
    ui.AddView<SbcCategoryView>(services.Database);
    ui.AddView<SbcSubCategoryView>(services.Cards, services.Game, services.Achievements, services.ShowFullCard);
    ui.AddView<SbcSelectionView>(services.Cards, services.ShowFullCard);
    ui.AddView<SbcView>(services.Cards, services.Game, services.Achievements);
    ui.AddPanel<SbcObjectivesPanel>();
}

}
