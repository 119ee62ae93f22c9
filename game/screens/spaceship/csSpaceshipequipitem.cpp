/*
 * Fills one row of the change list from a piece record and keeps a copy, which a tap hands to the
 * list for equipping. Picture and worn-by mark come from csSpaceshipequipinfo's static helpers, so
 * row and detail look alike.
 */
#include "game/screens/spaceship/csSpaceshipequipitem.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/csJsondatas.h"
#include "game/screens/spaceship/csSpaceshipRules.h"
#include "game/screens/spaceship/csSpaceshipequipChangeview.h"
#include "game/screens/spaceship/csSpaceshipequipRules.h"
#include "game/screens/spaceship/csSpaceshipequipinfo.h"
#include "game/ui/csIcon.h"

using namespace spaceship;

void csSpaceshipequipitem::InitEquipicon(const ZGS_MYSPACESHIPEQUIP& piece) {
    // Kept before the table check, so a tap still passes on the right piece when the tables are
    // absent.
    m_Spaceshipequip = piece;
    const csJsondatas* db = csJsondatas::INSTANCE.get();
    if (db == nullptr) return;
    const std::string rank = Rank(piece.m_strRank);
    eng::GameObject* picture = m_objEquipicon.get();
    csSpaceshipequipinfo::SetEquipPicture(picture != nullptr ? picture->GetComponent<eng::Image>() : nullptr,
                                          piece);
    const int32_t level = EquipLevel(*db, rank, piece.m_iExp);
    if (eng::GameObject* child = picture != nullptr ? picture->GetChild(0) : nullptr)
        if (auto* t = child->GetComponent<eng::Text>()) t->SetText(std::to_string(level));
    const auto artifact = db->m_hashSpaceshipArtifacts.find(piece.m_iArtifactindex);
    const std::string name =
        artifact != db->m_hashSpaceshipArtifacts.end() && artifact->second && artifact->second->NAME_ENG
            ? *artifact->second->NAME_ENG
            : std::string();
    csIcon::SetText(m_strEquipname, name + " Lv." + std::to_string(level));
    // Positions without an option are skipped, leaving the template's "-" in place, whereas the
    // detail blanks them.
    for (size_t j = 0; j < m_strStats.size(); ++j)
        if (const int32_t kind = piece.m_arrOptions[j]; kind > 0)
            csIcon::SetText(m_strStats[j], StatLine(*db, kind, rank, level));
    // A free piece leaves both marks as the template has them; nothing here switches them off.
    if (piece.m_iSpaceshipuniqindex >= 1) {
        csIcon::SetActive(m_objSelected, true);
        csSpaceshipequipinfo::SetWornby(m_objEquiped.get(), piece.m_iSpaceshipuniqindex, gameObject());
    }
}

void csSpaceshipequipitem::OnClickedEquip() {
    // The list reference is static, shared by all rows; once it is empty a tap does nothing.
    if (csSpaceshipequipChangeview* list = m_lpParentview.get()) list->ChangeEquip(m_Spaceshipequip);
}
