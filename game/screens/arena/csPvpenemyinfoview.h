#pragma once
// One solo opponent in detail before a fight, with the start request for that opponent; a
// started fight goes to the solo arena battle with the server's battle key.

#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "game/protocol/zgsPvpinfo.h"
#include "game/state/csOutcome.h"
#include "game/ui/csUIView.h"

namespace eng {
class Image;
class Text;
}  // namespace eng
class csPartsicon;
class csSpaceshipicon;

namespace arena {
// The battleship icon of an arena team: its first spaceship with that spaceship's table row.
void FillSpaceshipicon(csSpaceshipicon* icon, eng::GameObject* parent, const PvpTeamBlock& team);
}  // namespace arena
struct ZGS_PVPSOLO_START_SUCC_U;

class csPvpenemyinfoview : public csUIView {
public:
    eng::Ref<eng::Text> m_strSoloLevel, m_strSoloscore, m_strMyname, m_strMylevel, m_strCoinup;
    eng::Ref<eng::Image> m_imgSolomark;
    eng::Ref<csSpaceshipicon> m_Spaceshipicon;
    std::array<eng::Ref<csPartsicon>, 4> m_Partsicons;
    eng::Ref<eng::GameObject> m_tfEffectlist;
    // The team skill box, made from the operator screens' template (filled through the fleet
    // navigator, which knows it).
    eng::Ref<eng::GameObject> m_Teamskillbox;
    PvpEnemyBlock m_Enemyinfo;

    void InitPvpenemyinfoview(const PvpEnemyBlock& enemy, int32_t wincoin);
    void OnClickedStartgame();
    // The battleship's equipment pieces the skill box is given: the team's own records under the
    // battleship's three keys, when the battleship has a table row.
    static std::vector<ZGS_MYSPACESHIPEQUIP> Spaceshipequips(const PvpTeamBlock& team);

private:
    eng::Task CoPvpsoloStart(int32_t opponent);
    void ProcessPvpsoloStart(const csOutcome<ZGS_PVPSOLO_START_SUCC_U>& outcome);
};
