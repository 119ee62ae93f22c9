/*
 * Shows the fleet of a planet's holder from the server's reply and turns the attack button into a
 * war request. InitInvasionUserinfoView has to run first, because it keeps the invasion view,
 * group and planet that OnClickedAttack reads later. The request goes out through the invasion
 * view's SendPlanetRequest, so that view also waits for the answer and handles it. Missing labels,
 * icons or tables leave parts of the panel empty instead of stopping it.
 */
#include "game/screens/worldmap/csInvasionUserinfoView.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/resources/Resources.h"
#include "engine/text/Format.h"
#include "engine/text/RichText.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/csJsondatas.h"
#include "game/net/csNetworkManager.h"
#include "game/screens/worldmap/csInvasionView.h"
#include "game/state/csUserManager.h"
#include "game/ui/csOperatoricon.h"
#include "game/ui/csSpaceshipicon.h"

namespace {

void SetText(const eng::Ref<eng::Text>& label, std::string_view text) {
    if (eng::Text* t = label.get()) t->SetText(text);
}

// Gives null for a key the table lacks, so the icons get either a row or null and no entry is
// added by looking.
template <class Table, class Key>
auto RowOf(const Table& table, const Key& key) -> typename Table::mapped_type {
    const auto it = table.find(key);
    return it != table.end() ? it->second : nullptr;
}

}  // namespace

// Two numbers are at work: the senior id is the key into the player's own operators, and the
// result is the m_iOperatorindex of the record found there.
int32_t csInvasionUserinfoView::LeadOperatorindex() {
    const csUserManager* um = csUserManager::INSTANCE.get();
    if (um == nullptr) return 1;
    const auto it = um->m_hashMyoperators.find(um->m_iSenioroperatorindex);
    return it != um->m_hashMyoperators.end() ? it->second.m_iOperatorindex : 1;
}

void csInvasionUserinfoView::InitInvasionUserinfoView(csInvasionView* view,
                                                      const ZGS_WAR_GETUSERINFO_SUCC_U& rec,
                                                      const std::string& name, int32_t holdericon) {
    m_lpInvasionview = view;
    m_iGroupindex = rec.m_iGroupindex;
    m_iPlanetindex = rec.m_iPlanetindex;
    const csJsondatas* db = csJsondatas::INSTANCE.get();
    // Another player's name is outside text.
    SetText(m_strName, eng::EscapeRichText(name));
    SetText(m_strLevel, "Lv." + std::to_string(db ? db->GetUserLevel(rec.m_lExp, 0) : 0));
    // Stars outside the range are cut to it: 6 shows as 4/4 and -1 as 0/4.
    SetText(m_strStars,
            std::to_string(std::clamp(rec.m_iStars, 0, kStarplaces)) + "/" + std::to_string(kStarplaces));
    // The number is padded to three digits, so 12 loads icon-item-char-012. An unknown holder
    // arrives as 0 and gets picture 001.
    if (eng::Image* img = m_imgHoldericon.get())
        img->SetSprite(eng::Resources::Load<eng::Sprite>(
            eng::Format("Images/UI/GameItem/icon-item-char-{0:D3}", std::max(holdericon, 1))));
    const WarUserteamRecord& team = rec.m_arrTeams[0];
    if (csSpaceshipicon* icon = m_Spaceshipicon.get()) {
        const ZGS_MYSPACESHIP& ship = team.m_arrSpaceship[0];
        icon->InitIcon(gameObject(), ship, db ? RowOf(db->m_hashSpaceships, ship.m_iSpaceshipindex) : nullptr,
                       true, 0, std::u16string(), false);
    }
    // Icon i shows operator i of the team, so the team record needs an entry for each icon, empty
    // slots included.
    for (size_t i = 0; i < m_Operatoricons.size(); ++i) {
        csOperatoricon* icon = m_Operatoricons[i].get();
        if (icon == nullptr) continue;
        const ZGS_MYOPERATOR& op = team.m_arrOperators[i];
        // An empty slot (no operator) shows as empty.
        icon->InitIcon(gameObject(), op,
                       db && op.m_iUniqindex >= 1 ? RowOf(db->m_hashOperators, op.m_iOperatorindex) : nullptr,
                       true, false);
    }
}

void csInvasionUserinfoView::OnClickedAttack() {
    csInvasionView* view = m_lpInvasionview.get();
    // The numbers are copied out, and the request's function holds these copies and not the panel,
    // which is hidden before anything is sent.
    const int32_t group = m_iGroupindex, planet = m_iPlanetindex, lead = LeadOperatorindex();
    gameObject()->SetActive(false);
    if (view == nullptr) return;
    view->SendPlanetRequest(
        [group, planet, lead](csNetworkManager& n) { return n.SendWarInvasion(group, planet, lead); });
}
