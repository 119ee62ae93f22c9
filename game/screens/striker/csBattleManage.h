#pragma once
// The fleet hub as far as the striker screens need it: the roster and the detail screen it
// holds, its team-setting screen, and the striker refresh the growth screens call.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/protocol/zgsOwned.h"

namespace eng {
class Object;
}
class csBattleshipsetting;
class csStrikerlist;
class csStrikerSetting;

class csBattleManage : public eng::Component {
public:
    inline static eng::Ref<csBattleManage> INSTANCE;

    eng::Ref<csBattleshipsetting> m_Battleshipsetting;
    eng::Ref<csStrikerlist> m_Strikerlist;
    eng::Ref<csStrikerSetting> m_StrikerSetting;

    void Awake() override { INSTANCE = this; }
    // Closes lobby window 2, shows the roster and builds it.
    void OnClickedStrikerlist();
    // A striker icon of the team panel: opens the detail screen for an owned striker.
    void OnClickedTeamicon(eng::Object* icon);
    // The team slots holding the striker take the new record.
    static void ReloadStrikerlist(const ZGS_MYSTRIKER& record);
};
