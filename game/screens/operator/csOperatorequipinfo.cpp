/*
 * Fills the equipment info panel from one record and passes its buttons on to the detail screen
 * that opened it. InitOperatorequipinfo stores the two indices and the opener, then derives the
 * texts, images and colours from the tables and the user's operators. The buttons later work from
 * those stored values, so it has to run before them. Removal goes through a coroutine that sends
 * the request, waits for the outcome and, on success, hands the piece as the user state then holds
 * it back to the opener.
 */
#include "game/screens/operator/csOperatorequipinfo.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/text/Color.h"
#include "engine/text/Format.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/data/csJsondatas.h"
#include "game/net/csNetworkManager.h"
#include "game/protocol/Opcodes.h"
#include "game/protocol/zgsOperatorequip.h"
#include "game/screens/operator/csOperatorKit.h"
#include "game/screens/operator/csOperatorSetting.h"
#include "game/screens/operator/csOperatorequipicon.h"
#include "game/screens/operator/csOperatorgrades.h"
#include "game/state/csUserManager.h"
#include "game/ui/csIcon.h"
#include "game/ui/csMessagePopup.h"
#include "game/ui/csOperatoricon.h"
#include "game/ui/csRequestTask.h"

namespace {

using eng::kRed;
using eng::kWhite;

using operatorkit::FitSprite;

void Tint(const eng::Ref<eng::Text>& label, eng::Color c) {
    if (eng::Text* t = label.get()) t->SetColor(c);
}

}  // namespace

void csOperatorequipinfo::InitOperatorequipinfo(int32_t myoperatorindex, int32_t myequipindex,
                                                const ZGS_MYOPERATOREQUIP& record,
                                                csOperatorSetting* opener) {
    // These are stored before the early returns below, so the buttons refer to the new piece even
    // when its kind has no data row and the panel keeps its old content.
    m_iMyoperatorindex = myoperatorindex;
    m_iMyequipindex = myequipindex;
    m_OperatorSetting = opener;
    const csJsondatas* db = csJsondatas::INSTANCE.get();
    const csUserManager* user = csUserManager::INSTANCE.get();
    // This is the kind of the operator the panel was opened for, not of the wearer. It stays 0
    // when that operator is not owned, and 0 never matches a boost.
    int32_t ownerkind = 0;
    if (user != nullptr)
        if (const auto it = user->m_hashMyoperators.find(myoperatorindex);
            it != user->m_hashMyoperators.end())
            ownerkind = it->second.m_iOperatorindex;

    if (db == nullptr) return;
    const auto kindrow = db->m_hashOperatorequips.find(record.m_iEquipindex);
    if (kindrow == db->m_hashOperatorequips.end() || !kindrow->second) return;
    const jsOperatorArtifact& kind = *kindrow->second;
    const jsOperatorequipSkill* skill = csOperatorequipicon::SkillRow(record.m_iSkillindex);

    if (eng::GameObject* iconObj = m_objEquipicon.get())
        if (auto* icon = iconObj->GetComponent<csOperatorequipicon>())
            icon->InitEquipicon(ownerkind, record, kind);

    // The level rows of the grade: R the current, P the one before. A grade without a table
    // leaves the level, experience and stats as they were.
    const jsOperatorequipLevelinfo* current = nullptr;
    const jsOperatorequipLevelinfo* previous = nullptr;
    const std::string_view grade = csOperatorgrades::Grade(record.m_strRank);
    // An empty grade goes straight to end(), so it takes the same path as a grade without a table.
    // The entry and its optional row list are tested too before the list is read.
    if (const auto table =
            grade.empty() ? db->m_hashOperatorequipNeedexp.end() : db->m_hashOperatorequipNeedexp.find(grade);
        table != db->m_hashOperatorequipNeedexp.end() && table->second && table->second->LEVELINFO) {
        const auto& rows = *table->second->LEVELINFO;
        // The row is assigned before the test, so if no row stops the loop the last one stays
        // current. With EXP 100, 300, 0 and experience 250, the first row is passed, the second
        // stops the loop, and previous is the first. An empty list leaves both null.
        for (size_t i = 0; i < rows.size(); ++i) {
            current = &rows[i];
            previous = i > 0 ? &rows[i - 1] : nullptr;
            if (rows[i].EXP == 0 || rows[i].EXP > record.m_iExp) break;
        }
    }
    if (current != nullptr) {
        // EXP 0 marks the maximum row. There is no next level to name, so the pair moves down by
        // one: a maximum of 3 shows 2 and 3 with a full bar.
        const bool max = current->EXP == 0;
        csIcon::SetText(m_strCurlevel, std::to_string(max ? current->LEVEL - 1 : current->LEVEL));
        csIcon::SetText(m_strNextlevel, std::to_string(max ? current->LEVEL : current->LEVEL + 1));
        csIcon::SetText(m_strExp, "");
        // A full bar is the default; it stands for the maximum and for a step that is not
        // positive, which could not be divided by.
        float fill = 1.f;
        if (max) {
            csIcon::SetText(m_strExp, "MAX");
        } else if (previous != nullptr) {
            // The table's EXP values are totals, so the progress within a level is counted from
            // the previous row. Experience 250 between 100 and 300 gives 150 / 200 and a fill of
            // 0.75. The 64-bit type keeps the differences from overflowing.
            const int64_t a = static_cast<int64_t>(record.m_iExp) - previous->EXP;
            const int64_t b = static_cast<int64_t>(current->EXP) - previous->EXP;
            csIcon::SetText(m_strExp, std::to_string(a) + " / " + std::to_string(b));
            if (b > 0) fill = static_cast<float>(static_cast<double>(a) / static_cast<double>(b));
        } else {
            csIcon::SetText(m_strExp, std::to_string(record.m_iExp) + " / " + std::to_string(current->EXP));
            // The first row has nothing to subtract. Its EXP cannot be 0 here, because that case
            // was taken as the maximum above, so the division is defined.
            fill = static_cast<float>(static_cast<double>(record.m_iExp) / static_cast<double>(current->EXP));
        }
        if (eng::Slider* slider = m_sldExp.get()) slider->SetValue(fill);
    }

    csIcon::SetText(m_strEquipname, kind.NAME.value_or(""));
    // A row without a bonus clears that label, while a missing row leaves all three as they were.
    if (current != nullptr) {
        csIcon::SetText(m_strStats[0],
                        current->ATTACK > 0.f ? "Attack +" + eng::ToString(current->ATTACK) + "%" : "");
        csIcon::SetText(m_strStats[1], current->HP >= 1 ? "HP +" + std::to_string(current->HP) : "");
        csIcon::SetText(m_strStats[2], current->ARMOR > 0.f ? "Armor +" + eng::ToString(current->ARMOR) : "");
    }

    // A grade that is not recognised clears the image. The factor scales the sprite's own size: 50
    // by 20 becomes 20 by 8.
    if (eng::Image* img = m_imgRank.get()) {
        img->SetSprite(grade.empty()
                           ? nullptr
                           : csIcon::LoadSprite("Images/UI/Operator/text-" + csOperatorgrades::Upper(grade)));
        FitSprite(img, 0.4f);
    }
    if (eng::Image* img = m_imgElemental.get()) {
        img->SetSprite(
            csIcon::LoadSprite(eng::Format("Images/UI/Mission/icon-elemental-{0:D2}", kind.ELEMENT)));
        // The element indexes the colour list, so its range is checked first, the negative case
        // before the cast to an unsigned type.
        if (kind.ELEMENT >= 0 && static_cast<size_t>(kind.ELEMENT) < db->m_Elementcolors.size())
            if (const auto& html = db->m_Elementcolors[static_cast<size_t>(kind.ELEMENT)]) {
                // Parsing starts from the present colour, and the result is applied only on
                // success, so an unreadable colour string leaves the tint alone.
                eng::Color c = img->color();
                if (eng::ParseHtmlString(*html, c)) img->SetColor(c);
            }
        FitSprite(img, 0.4f);
    }
    // This shows the row's own number, at the maximum too, where the pair above starts one lower.
    if (current != nullptr) csIcon::SetText(m_strLevel, std::to_string(current->LEVEL));

    if (eng::Image* img = m_imgBoostOperator.get()) img->gameObject()->SetActive(false);
    if (eng::Image* img = m_imgBoostSkill.get()) img->gameObject()->SetActive(false);

    const int32_t boosted = csOperatorequipicon::BoostedKind(record.m_iSkillindex);
    if (skill != nullptr) {
        csIcon::SetText(m_strSkillboostname, skill->SKILLNAME.value_or(""));
        csIcon::SetText(m_strSkillboostcontent, skill->INFO.value_or(""));
        eng::Color c = kWhite;
        if (!csOperatorequipicon::IsCommon(*skill)) {
            // Skill 10030 boosts kind 3, so it is marked and white when the panel's operator is of
            // kind 3, and unmarked and red otherwise.
            const bool mine = ownerkind > 0 && boosted == ownerkind;
            csIcon::SetActive(m_objBoostSelected, mine);
            if (!mine) c = kRed;
        } else {
            // A common boost is not tied to a kind, so it counts as active whichever operator the
            // panel was opened for.
            csIcon::SetActive(m_objBoostSelected, true);
        }
        Tint(m_strSkillboostname, c);
        Tint(m_strSkillboostcontent, c);
    } else {
        // The texts, the marker and the colours are all reset, or a red boost from the piece shown
        // before would remain.
        csIcon::SetText(m_strSkillboostname, "");
        csIcon::SetText(m_strSkillboostcontent, "");
        csIcon::SetActive(m_objBoostSelected, false);
        Tint(m_strSkillboostname, kWhite);
        Tint(m_strSkillboostcontent, kWhite);
    }

    // The group appears only if the wearer is found among the owned operators. Index 0 means
    // nobody wears the piece, and an unknown index is treated the same way.
    if (eng::GameObject* group = m_objEquiped.get()) {
        const ZGS_MYOPERATOR* wearer = nullptr;
        if (user != nullptr && record.m_iOperatoruniqindex >= 1)
            if (const auto it = user->m_hashMyoperators.find(record.m_iOperatoruniqindex);
                it != user->m_hashMyoperators.end())
                wearer = &it->second;
        group->SetActive(wearer != nullptr);
        eng::GameObject* iconObj = group->FindChild("Operatoricon");
        if (auto* icon = iconObj != nullptr ? iconObj->GetComponent<csOperatoricon>() : nullptr;
            wearer && icon) {
            // The row stays null when the wearer's kind is not in the operator table; the icon is
            // filled even so.
            std::shared_ptr<const jsOperatordata> row;
            if (const auto it = db->m_hashOperators.find(wearer->m_iOperatorindex);
                it != db->m_hashOperators.end())
                row = it->second;
            icon->InitIcon(*wearer, row, false, false);
        }
    }
}

void csOperatorequipinfo::OnClickedRemoveequip() {
    // Stopping the coroutine by name first means that a second click replaces the one still
    // waiting, so two do not run side by side.
    StopCoroutine("CoRemoveEquip");
    StartCoroutine(CoRemoveEquip(m_iMyoperatorindex), "CoRemoveEquip");
}

void csOperatorequipinfo::OnClickedUpgradeequip() {
    if (csOperatorSetting* opener = m_OperatorSetting.get()) opener->ShowEquipUpgradeview(m_iMyequipindex);
}

void csOperatorequipinfo::OnClickedChangeequip() {
    // This panel hides itself before the change view opens, whereas the upgrade button leaves it
    // active.
    gameObject()->SetActive(false);
    if (csOperatorSetting* opener = m_OperatorSetting.get()) opener->ShowEquipChangeview(m_iMyequipindex);
}

void csOperatorequipinfo::OnClickedExit() {
    csUIView::OnClickedExit();
    if (csOperatorSetting* opener = m_OperatorSetting.get()) opener->OnClickExitAccessory();
}

// The index is taken by value, so the request names the operator shown at the click even if the
// panel is filled again meanwhile. The 0 sent as the piece asks for the operator's equipment to be
// taken off.
eng::Task csOperatorequipinfo::CoRemoveEquip(int32_t myoperatorindex) {
    // No answer changes nothing; a refusal or a reply that cannot be read shows the generic text.
    eng::TaskOf<csOutcome<ZGS_EQUIP_OPERATOREQUIP_SUCC_U>> call =
        csRequestTask::Call<ZGS_EQUIP_OPERATOREQUIP_SUCC_U>(
            [myoperatorindex](csNetworkManager& n) { return n.SendEquipOperatorequip(0, myoperatorindex); },
            {.overlayFrame = true, .showUnreadable = false});
    const csOutcome<ZGS_EQUIP_OPERATOREQUIP_SUCC_U> outcome = co_await call;
    ProcessEquipOperatorequip(outcome);
}

void csOperatorequipinfo::ProcessEquipOperatorequip(
    const csOutcome<ZGS_EQUIP_OPERATOREQUIP_SUCC_U>& outcome) {
    // An unreadable answer with opcode 0 falls through both branches, so the panel stays as it is
    // and no popup is shown from here.
    if (outcome.ok())
        ShowRemoved();
    else if (outcome.unreadable() && outcome.answer().Opcode() != 0)
        csMessagePopup::ShowPopup(csRequestTask::kFailText, false);
}

// This relies on the user state being updated already, since it reads the piece from there and not
// from the reply. If the piece is no longer in the state, the opener gets an otherwise default
// record that carries only its index.
void csOperatorequipinfo::ShowRemoved() {
    // The shown piece as the state holds it (worn by nobody once taken off).
    ZGS_MYOPERATOREQUIP shown;
    shown.m_iUniqindex = m_iMyequipindex;
    if (const csUserManager* user = csUserManager::INSTANCE.get())
        if (const auto it = user->m_hashMyoperatorequips.find(m_iMyequipindex);
            it != user->m_hashMyoperatorequips.end())
            shown = it->second;
    if (csOperatorSetting* opener = m_OperatorSetting.get()) opener->ChangeEquip(shown);
}
