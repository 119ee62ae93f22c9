/*
 * Fills one opponent's entry for the solo arena view and reports a click on it. InitPvpuserinfo
 * stores the owning view and a copy of the opponent, so it must run before OnClickedStart, which
 * hands that copy to the owner's SelectEnemyitem. The ship icon helper is shared with the opponent
 * detail view.
 */
#include "game/screens/arena/csPvpuserinfoitem.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/text/Format.h"
#include "engine/text/RichText.h"
#include "engine/text/Utf.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/csBundleManager.h"
#include "game/data/csJsondatas.h"
#include "game/screens/arena/csArenaUtil.h"
#include "game/screens/arena/csArenasoloview.h"
#include "game/screens/arena/csPvpenemyinfoview.h"
#include "game/ui/csIcon.h"
#include "game/ui/csSpaceshipicon.h"

namespace arena {

void FillSpaceshipicon(csSpaceshipicon* icon, eng::GameObject* parent, const PvpTeamBlock& team) {
    if (icon == nullptr) return;
    const ZGS_MYSPACESHIP& ship = team.SPACESHIP[0];
    std::shared_ptr<const jsSpaceship> data;
    if (const csJsondatas* db = csJsondatas::INSTANCE.get()) {
        if (const auto it = db->m_hashSpaceships.find(ship.m_iSpaceshipindex);
            it != db->m_hashSpaceships.end())
            data = it->second;
    }
    // When the tables or the ship's row are missing, data is still null here and the icon is
    // initialised with it all the same.
    icon->InitIcon(parent, ship, data, false, 0, std::u16string(), false);
}

}  // namespace arena

void csPvpuserinfoitem::InitPvpuserinfo(csArenasoloview* owner, const PvpEnemyBlock& enemy, int32_t wincoin) {
    m_lpSoloview = owner;
    m_Enemyinfo = enemy;
    csIcon::SetText(m_strSoloscore, arena::PointText(enemy.SCORE));
    csIcon::SetText(m_strMyname, eng::EscapeRichText(eng::Utf16ToUtf8(enemy.NICKNAME)));
    csIcon::SetText(m_strMylevel, "Lv." + std::to_string(enemy.LEVEL));
    const PvpTeamBlock& team = enemy.TEAM[0];
    arena::FillSpaceshipicon(m_Spaceshipicon.get(), gameObject(), team);
    size_t next = 0;
    const csBundleManager* bundles = csBundleManager::INSTANCE.get();
    for (size_t slot = 0; slot < team.OPERATORS.size(); ++slot) {
        const ZGS_MYOPERATOR& op = team.OPERATORS[slot];
        // Empty operator slots are skipped and the icons close up, so next picks the icon while
        // slot still decides the skill kind.
        if (op.m_iUniqindex <= 0) continue;
        // Slot 0 takes icon kind 1, slot 3 kind 3 and the others kind 2. Operator 7 in slot 3
        // gives skillicon-007-3, even if it lands in the first icon.
        const int32_t kind = slot == 0 ? 1 : slot == 3 ? 3 : 2;
        if (eng::Image* img = m_Skillicons[next].get()) {
            img->gameObject()->SetActive(true);
            const std::string path =
                eng::Format("Images/UI/Operator/skillicon/skillicon-{0:D3}-{1}", op.m_iOperatorindex, kind);
            img->SetSprite(bundles != nullptr ? bundles->Resourceload(path) : nullptr);
        }
        ++next;
    }
    // Icons left over are hidden, as the entry may have shown more operators before.
    for (; next < m_Skillicons.size(); ++next)
        if (eng::Image* img = m_Skillicons[next].get()) img->gameObject()->SetActive(false);
    // Result 2 lights the lose backing and 1 the win backing; any other value leaves both off.
    csIcon::SetActive(m_objLoseback, enemy.BATTLERESULT == 2);
    csIcon::SetActive(m_objWinback, enemy.BATTLERESULT == 1);
    csIcon::SetText(m_strCoinup, "+" + std::to_string(wincoin));
}

void csPvpuserinfoitem::OnClickedStart() {
    // Without an owner the click does nothing.
    if (csArenasoloview* owner = m_lpSoloview.get()) owner->SelectEnemyitem(m_Enemyinfo);
}
