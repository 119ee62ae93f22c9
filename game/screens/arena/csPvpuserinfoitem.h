#pragma once
// One opponent row of the solo arena lobby; a tap hands the opponent to the lobby.

#include <array>
#include <cstdint>

#include "engine/core/Ref.h"
#include "game/protocol/zgsPvpinfo.h"
#include "game/ui/csPrefabEng.h"

namespace eng {
class Image;
class Text;
}  // namespace eng
class csArenasoloview;
class csSpaceshipicon;

class csPvpuserinfoitem : public csPrefabEng {
public:
    eng::Ref<eng::Text> m_strSoloscore, m_strMyname, m_strMylevel, m_strCoinup;
    eng::Ref<csSpaceshipicon> m_Spaceshipicon;
    std::array<eng::Ref<eng::Image>, 4> m_Skillicons;
    eng::Ref<eng::GameObject> m_objWinback, m_objLoseback;
    eng::Ref<csArenasoloview> m_lpSoloview;
    PvpEnemyBlock m_Enemyinfo;

    void InitPvpuserinfo(csArenasoloview* owner, const PvpEnemyBlock& enemy, int32_t wincoin);
    void OnClickedStart();
};
