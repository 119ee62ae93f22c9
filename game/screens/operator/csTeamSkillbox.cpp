/*
 * Fills the team skill panel in one pass over four slots, where the slot's position decides which
 * skill text and mark it shows. A slot with a record gets its holder, icon and text refreshed; an
 * empty one has its holder hidden. The mark is set in both cases. The operator table is optional:
 * without it the icon is given no row.
 */
#include "game/screens/operator/csTeamSkillbox.h"

#include "engine/core/GameObject.h"
#include "engine/text/Format.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/csJsondatas.h"
#include "game/ui/csIcon.h"
#include "game/ui/csOperatoricon.h"

void csTeamSkillbox::InitSkillbox(std::span<const ZGS_MYOPERATOR> operators, std::span<const ZGS_MYPART>,
                                  std::span<const ZGS_MYOPERATOREQUIP>,
                                  const std::vector<ZGS_MYSPACESHIPEQUIP>*) {
    static constexpr std::array<const char*, 4> kTypes{"WEAPON", "PASSIVE", "PASSIVE", "ACTIVE"};
    static constexpr std::array<int32_t, 4> kMarks{1, 2, 2, 3};
    const std::array<eng::Text*, 4> labels{m_textWeapon.get(), m_textPassive.get(), m_textPassive2.get(),
                                           m_textActive.get()};
    const csJsondatas* db = csJsondatas::INSTANCE.get();
    // Used for slots past the span; its unique index 0 sends them down the hiding branch.
    const ZGS_MYOPERATOR empty;
    for (size_t i = 0; i < 4; ++i) {
        const ZGS_MYOPERATOR& rec = i < operators.size() ? operators[i] : empty;
        csOperatoricon* icon = m_Operatoricons[i].get();
        eng::GameObject* holder = icon != nullptr ? icon->gameObject()->parent() : nullptr;
        if (rec.m_iUniqindex != 0) {
            if (holder != nullptr) holder->SetActive(true);
            std::shared_ptr<const jsOperatordata> row;
            if (db != nullptr)
                if (const auto it = db->m_hashOperators.find(rec.m_iOperatorindex);
                    it != db->m_hashOperators.end())
                    row = it->second;
            if (icon != nullptr) {
                icon->gameObject()->SetActive(true);
                icon->InitIcon(rec, row, false, false);
            }
            // A missing text leaves the label with its earlier content.
            if (const csTablecell* text = SkillText(rec.m_iOperatorindex, kTypes[i]); labels[i] && text)
                labels[i]->SetText(*text);
        } else if (holder != nullptr) {
            holder->SetActive(false);
        }
        if (eng::Image* mark = m_imgSkillmarks[i].get()) {
            mark->gameObject()->SetActive(true);
            // Operator 7 in slot 3 loads skillicon-007-3; the number of an empty default record is
            // written as 000.
            mark->SetSprite(csIcon::LoadSprite(eng::Format(
                "Images/UI/Operator/skillicon/skillicon-{0:D3}-{1}", rec.m_iOperatorindex, kMarks[i])));
            mark->SetColor(eng::Color(1.f, 1.f, 1.f, 1.f));
        }
    }
}
