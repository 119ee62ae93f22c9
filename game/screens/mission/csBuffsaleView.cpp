/*
 * Lets the player switch three buffs on or off and hands the chosen set to the start bar.
 * InitBuffsaleView has to run first, since it keeps the bar and the set the view was opened with.
 * From then on the active state of each m_objOn object is the choice itself: clicks flip it and
 * apply reads it back. The bar learns nothing until OnClickedApply, so leaving by exit drops the
 * changes.
 */
#include "game/screens/mission/csBuffsaleView.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/screens/mission/csMissionstartButton.h"
#include "game/state/csUserManager.h"
#include "game/ui/csInventoryUtil.h"

namespace {

// Asks for the child's own active flag, because the parent is itself inactive while the buff is
// off and would otherwise hide the answer.
bool Enabled(const eng::Ref<eng::GameObject>& obj) {
    eng::Transform* t = obj ? obj->transform()->Find("enable") : nullptr;
    return t && t->gameObject()->activeSelf();
}

void ShowEnable(const eng::Ref<eng::GameObject>& obj, bool shown) {
    inventory::ShowChild(obj.get(), "enable", shown);
}

bool On(const eng::Ref<eng::GameObject>& obj) { return obj && obj->activeSelf(); }

}  // namespace

int32_t csBuffsaleView::Owned(int32_t buff) {
    const csUserManager* um = csUserManager::INSTANCE.get();
    if (um == nullptr) return 0;
    const auto it = um->m_hashMyitems.find(kFirstBuffitem + buff);
    return it == um->m_hashMyitems.end() ? 0 : it->second.m_iCount;
}

void csBuffsaleView::InitBuffsaleView(csMissionstartButton* owner, const std::array<int32_t, 4>& buffs) {
    m_Startbutton = owner;
    m_iBuffs = buffs;
    for (size_t i = 0; i < m_objOn.size(); ++i) {
        const int32_t owned = Owned(static_cast<int32_t>(i));
        const bool on = buffs[i] > 0;
        ShowEnable(m_objOn[i], owned > 0);
        // A chosen buff already counts as spent: with 3 owned the label shows 2 when on and 3 when
        // off.
        if (m_strItemcounts[i]) m_strItemcounts[i]->SetText(std::to_string(on ? owned - 1 : owned));
        if (m_objOn[i]) m_objOn[i]->SetActive(on);
    }
}

void csBuffsaleView::OnClickedBufftype(int32_t buff) {
    if (buff < 0 || buff >= static_cast<int32_t>(m_objOn.size())) return;
    const auto i = static_cast<size_t>(buff);
    if (!Enabled(m_objOn[i])) return;
    const int32_t owned = Owned(buff);
    const bool on = On(m_objOn[i]);
    if (!on && owned <= 0) return;
    if (m_strItemcounts[i]) m_strItemcounts[i]->SetText(std::to_string(on ? owned : owned - 1));
    if (m_objOn[i]) m_objOn[i]->SetActive(!on);
    bool changed = false;
    // Compares with the opening set, not with the last click, so switching a buff on and off again
    // turns apply back off.
    for (size_t k = 0; k < m_objOn.size(); ++k) changed = changed || On(m_objOn[k]) != (m_iBuffs[k] > 0);
    ShowEnable(m_btnApply, changed);
}

void csBuffsaleView::OnClickedApply() {
    std::array<int32_t, 4> buffs{};
    for (size_t i = 0; i < m_objOn.size(); ++i) buffs[i] = On(m_objOn[i]) ? 1 : 0;
    if (csMissionstartButton* bar = m_Startbutton.get()) bar->SetBuffs(buffs);
    eng::Destroy(gameObject());
}

void csBuffsaleView::OnClickedExit() { eng::Destroy(gameObject()); }
