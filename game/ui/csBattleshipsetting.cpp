#include "game/ui/csBattleshipsetting.h"

#include "game/protocol/zgsOwned.h"

// The team screen's own steps come with it; the framework's copy keeps no team.
void csBattleshipsetting::PartsTeamSelect(bool /*equipped*/, int32_t /*uniqindex*/, int32_t /*partsindex*/) {}
void csBattleshipsetting::ReleaseParts(int32_t /*uniqindex*/) {}
void csBattleshipsetting::OperatorTeamSelect(bool /*inteam*/, int32_t /*myoperatorindex*/) {}
void csBattleshipsetting::ReleaseOperator(int32_t /*myoperatorindex*/) {}
void csBattleshipsetting::HideBlackback() {}
void csBattleshipsetting::ReleaseStriker(int32_t /*mystrikerindex*/) {}
void csBattleshipsetting::CancelOperatorTeamselect() {}
void csBattleshipsetting::ReloadTotalinfo() {}
void csBattleshipsetting::SetAllTeamsettings() {}
void csBattleshipsetting::RefereshMyteam() {}
