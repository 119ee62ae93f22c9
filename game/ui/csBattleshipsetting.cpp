#include "game/ui/csBattleshipsetting.h"

#include "game/protocol/zgsOwned.h"

void csBattleshipsetting::PartsTeamSelect(bool /*equipped*/, int32_t /*uniqindex*/, int32_t /*partsindex*/) {}
void csBattleshipsetting::ReleaseParts(int32_t /*uniqindex*/) {}
void csBattleshipsetting::HideBlackback() {}
void csBattleshipsetting::CancelOperatorTeamselect() {}
void csBattleshipsetting::ReloadTotalinfo() {}
void csBattleshipsetting::SetAllTeamsettings() {}
void csBattleshipsetting::ReloadPartslist() {}
void csBattleshipsetting::ChangeLockParts(const ZGS_MYPART& /*record*/) {}
void csBattleshipsetting::RefereshMyteam() {}
