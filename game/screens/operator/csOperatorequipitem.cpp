/*
 * Fills one row of the equipment change list from an equipment record and its table data, and
 * passes a tap on to the change screen. The overload without table data looks the row up and hands
 * over to the full one, which stores the record first. OnClickedEquip later sends that stored copy
 * to m_lpParentview, so an item has to be initialised before its button means anything.
 */
#include "game/screens/operator/csOperatorequipitem.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/text/Format.h"
#include "game/data/csJsondatas.h"
#include "game/screens/operator/csOperatorequipChangeview.h"
#include "game/state/csUserManager.h"
#include "game/ui/csIcon.h"
#include "game/ui/csOperatoricon.h"

void csOperatorequipitem::InitEquipitem(int32_t operatorindex, const ZGS_MYOPERATOREQUIP& record,
                                        const jsOperatorArtifact& data) {
    InitEquipicon(0, record, data);  // the list never highlights the badge
    m_Myoperatorequip = record;
    // The glow, like the two markers further down, is switched on here and not off, so a record
    // that doesn't match leaves it as it was.
    if (BoostedKind(record.m_iSkillindex) == operatorindex) csIcon::SetActive(m_objGlow, true);

    if (const jsOperatorequipLevelinfo* row = LevelRow(record)) {
        csIcon::SetText(m_strEquipname, data.NAME.value_or("") + " Lv." + std::to_string(row->LEVEL));
        // A stat of zero or less leaves its label untouched: ATTACK 0 with HP 120 writes just "HP
        // +120", into the second label.
        if (row->ATTACK > 0.f) csIcon::SetText(m_strStats[0], "Attack +" + eng::ToString(row->ATTACK) + "%");
        if (row->HP > 0) csIcon::SetText(m_strStats[1], "HP +" + std::to_string(row->HP));
        if (row->ARMOR > 0.f) csIcon::SetText(m_strStats[2], "Armor +" + eng::ToString(row->ARMOR));
    }

    const jsOperatorequipSkill* skill = SkillRow(record.m_iSkillindex);
    csIcon::SetText(m_strSkillboostname, skill != nullptr ? skill->SKILLNAME.value_or("") : std::string());

    const csUserManager* user = csUserManager::INSTANCE.get();
    // An operator id below 1 means that nobody wears the piece.
    if (user == nullptr || record.m_iOperatoruniqindex < 1) return;
    const auto wearer = user->m_hashMyoperators.find(record.m_iOperatoruniqindex);
    if (wearer == user->m_hashMyoperators.end()) return;
    csIcon::SetActive(m_objSelected, true);
    csIcon::SetActive(m_objEquiped, true);
    eng::GameObject* group = m_objEquiped.get();
    eng::GameObject* iconObj = group != nullptr ? group->FindChild("Operatoricon") : nullptr;
    auto* icon = iconObj != nullptr ? iconObj->GetComponent<csOperatoricon>() : nullptr;
    if (icon == nullptr) return;
    // Stays null when the wearer's kind has no table row; the icon is still initialised from the
    // record.
    std::shared_ptr<const jsOperatordata> row;
    if (const csJsondatas* db = csJsondatas::INSTANCE.get())
        if (const auto it = db->m_hashOperators.find(wearer->second.m_iOperatorindex);
            it != db->m_hashOperators.end())
            row = it->second;
    icon->InitIcon(wearer->second, row, false, false);
}

void csOperatorequipitem::InitEquipitem(int32_t operatorindex, const ZGS_MYOPERATOREQUIP& record,
                                        bool /*greyed*/) {
    const csJsondatas* db = csJsondatas::INSTANCE.get();
    if (db == nullptr) return;
    const auto it = db->m_hashOperatorequips.find(record.m_iEquipindex);
    if (it == db->m_hashOperatorequips.end() || !it->second) return;
    InitEquipitem(operatorindex, record, *it->second);
}

void csOperatorequipitem::OnClickedEquip() {
    if (csOperatorequipChangeview* view = m_lpParentview.get()) view->ChangeEquip(m_Myoperatorequip);
}
