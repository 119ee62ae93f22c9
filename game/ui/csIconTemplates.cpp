/*
 * Ties the icon and panel paths to the static functions that build their trees, so that a later
 * load by path finds a builder. It has to run before the first such load.
 */
#include "game/ui/csIconTemplates.h"

#include "engine/resources/Resources.h"
#include "game/ui/csOctagonlist.h"
#include "game/ui/csOperatoricon.h"
#include "game/ui/csPartsicon.h"
#include "game/ui/csPowerinfoitem.h"
#include "game/ui/csSpaceshipicon.h"
#include "game/ui/csStrikericon.h"
#include "game/ui/csTeampowerinfo.h"
#include "game/ui/csTeamsetting.h"
#include "game/ui/csUITemplates.h"

// A new icon kind needs its path and Build function added here. Plain trees go straight to the
// resource registry, while a screen goes through csUITemplates so that its creation hooks are run.
void RegisterIconTemplates() {
    eng::Resources::RegisterTemplate(iconpaths::kOctagonitem, &csOctagonlist::BuildItem);
    eng::Resources::RegisterTemplate(iconpaths::kOctagonlist, &csOctagonlist::Build);
    eng::Resources::RegisterTemplate(iconpaths::kOperatoricon, &csOperatoricon::Build);
    eng::Resources::RegisterTemplate(iconpaths::kStrikericon, &csStrikericon::Build);
    eng::Resources::RegisterTemplate(iconpaths::kPartsicon, &csPartsicon::Build);
    eng::Resources::RegisterTemplate(iconpaths::kSpaceshipicon, &csSpaceshipicon::Build);
    eng::Resources::RegisterTemplate(iconpaths::kTeamsetting, &csTeamsetting::Build);
    eng::Resources::RegisterTemplate(iconpaths::kPowerinfoitem, &csPowerinfoitem::Build);
    // The popup is a screen: its creation hooks run once it is wired.
    csUITemplates::Register(iconpaths::kTeampowerinfo, &csTeampowerinfo::Build);
}
