/*
 * Fills one equipment icon from an owned record and the loaded tables, and holds the static
 * lookups that the info panel calls too. InitEquipicon finds the skill row first, then sets the
 * item image, the level text and last the badge, which it shows only for a skill that is found and
 * not common. The lookups return null when the tables or the row are missing, so callers check
 * before use.
 */
#include "game/screens/operator/csOperatorequipicon.h"

#include "engine/core/GameObject.h"
#include "engine/text/Format.h"
#include "engine/text/Utf.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/csJsondatas.h"
#include "game/protocol/zgsOwned.h"
#include "game/screens/operator/csOperatorgrades.h"
#include "game/ui/csIcon.h"

const jsOperatorequipLevelinfo* csOperatorequipicon::LevelRow(const ZGS_MYOPERATOREQUIP& record) {
    const csJsondatas* db = csJsondatas::INSTANCE.get();
    const std::string_view grade = csOperatorgrades::Grade(record.m_strRank);
    // An empty grade or one without a level table ends here, before the row lookup.
    if (db == nullptr || grade.empty() || !db->m_hashOperatorequipNeedexp.contains(grade)) return nullptr;
    return db->GetOperatorequipLevelinfo(record);
}

const jsOperatorequipSkill* csOperatorequipicon::SkillRow(int32_t skillindex) {
    const csJsondatas* db = csJsondatas::INSTANCE.get();
    if (db == nullptr) return nullptr;
    const auto it = db->m_hashOperatorequipSkillinfo.find(skillindex);
    return it == db->m_hashOperatorequipSkillinfo.end() || !it->second ? nullptr : it->second.get();
}

bool csOperatorequipicon::IsCommon(const jsOperatorequipSkill& skill) {
    return skill.SKILLTYPE && *skill.SKILLTYPE == "COMMON";
}

std::string csOperatorequipicon::SkillIconPath(int32_t kind, const jsOperatorequipSkill& skill) {
    // Kind 3 with a PASSIVE skill gives skillicon-003-2; a missing type counts as 3, like an
    // active one.
    const int32_t variant = skill.SKILLTYPE && *skill.SKILLTYPE == "PASSIVE" ? 2 : 3;
    return eng::Format("Images/UI/Operator/skillicon/skillicon-{0:D3}-{1}", kind, variant);
}

void csOperatorequipicon::InitEquipicon(int32_t operatorindex, const ZGS_MYOPERATOREQUIP& record,
                                        const jsOperatorArtifact& data) {
    const jsOperatorequipSkill* skill = SkillRow(record.m_iSkillindex);

    // A grade outside the five names no image.
    const int32_t grade = csOperatorgrades::GradeNumber(record.m_strRank);
    if (eng::Image* icon = m_imgIcon.get())
        icon->SetSprite(grade < 1 ? nullptr
                                  : csIcon::LoadSprite(eng::Format("Images/UI/Gameitem/{0}{1:D3}",
                                                                   data.ICON.value_or(""), grade)));

    // Without a row the label keeps its text.
    if (const jsOperatorequipLevelinfo* row = LevelRow(record))
        csIcon::SetText(m_strLevel, row->EXP == 0 ? std::string("MAX") : std::to_string(row->LEVEL));

    if (skill == nullptr || IsCommon(*skill)) {
        csIcon::SetActive(m_objWeaponback, false);
        return;
    }
    csIcon::SetActive(m_objWeaponback, true);
    // Skill 10041 gives 10041 / 10 = 1004, then 1004 % 1000 = 4.
    const int32_t boosted = BoostedKind(record.m_iSkillindex);
    if (eng::GameObject* badge = m_objWeaponicon.get())
        if (auto* img = badge->GetComponent<eng::Image>())
            img->SetSprite(csIcon::LoadSprite(SkillIconPath(boosted, *skill)));
    // The first test keeps 0, which means no operator, from matching a skill whose boosted kind
    // works out as 0.
    const bool lit = operatorindex > 0 && boosted == operatorindex;
    csIcon::SetActive(m_objYellowback, lit);
    csIcon::SetActive(m_objActivated, lit);
}
