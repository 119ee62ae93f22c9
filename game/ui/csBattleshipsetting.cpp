#include "game/ui/csBattleshipsetting.h"

#include "game/protocol/zgsOwned.h"

// The team screen's remaining steps that keep no state of their own.
void csBattleshipsetting::ReloadTotalinfo() {}
