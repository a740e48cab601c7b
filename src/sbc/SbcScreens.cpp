#include "sbc/SbcScreens.h"

#include "ui/UIManager.h"

namespace korvel {

void RegisterSbcScreens(UIManager&, const SbcScreenServices&) { }

}
