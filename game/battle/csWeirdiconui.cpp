/*
 * Shows ailments on a unit's panel and keeps their stack badges current. PutWeird claims the first
 * slot whose icon is hidden and records the ailment there; ModifyWeird later finds it by comparing
 * pointers in m_arrWeirds. The same index picks the icon, gauge, count and ailment, so the lists
 * must stay in the same order.
 */
#include "game/battle/csWeirdiconui.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/Animation.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/battle/csWeird.h"

namespace {

// An index outside the list reads as null, so a panel with fewer gauges or counts than icons still
// works.
template <class T>
T* At(const std::vector<eng::Ref<T>>& list, int32_t i) {
    return i >= 0 && i < static_cast<int32_t>(list.size()) ? list[static_cast<size_t>(i)].get() : nullptr;
}

}  // namespace

int32_t csWeirdiconui::SlotCount() const { return std::min(static_cast<int32_t>(m_imgIcons.size()), kSlots); }

bool csWeirdiconui::ShowCount(int32_t slot, int32_t count) {
    eng::Text* label = At(m_strCounts, slot);
    eng::GameObject* badge = label ? label->gameObject()->parent() : nullptr;
    if (count > 1) {
        if (badge) badge->SetActive(true);
        if (label) label->SetText(std::to_string(count));
        return true;
    }
    if (badge) badge->SetActive(false);
    return false;
}

void csWeirdiconui::PutWeird(csWeird* weird) {
    if (!weird || weird->m_bRemoved || !weird->m_lpWeirddata) return;
    int32_t slot = -1;
    for (int32_t j = 0; j < SlotCount(); ++j) {
        const eng::Image* icon = At(m_imgIcons, j);
        // An empty entry in the icon list is passed over, so the slot chosen below has an icon to
        // show.
        if (icon && !icon->gameObject()->activeSelf()) {
            slot = j;
            break;
        }
    }
    if (slot < 0) return;
    eng::Image* icon = At(m_imgIcons, slot);
    eng::Image* gauge = At(m_imgGaugeIcons, slot);
    icon->gameObject()->SetActive(true);
    std::string path = "Fx/Texture/Fx_Atlas/Fx_WEIRD_";
    if (weird->m_lpWeirddata->TYPE) path += *weird->m_lpWeirddata->TYPE;
    eng::Sprite* sprite = eng::Resources::Load<eng::Sprite>(path);
    icon->SetSprite(sprite);
    m_arrWeirds[static_cast<size_t>(slot)] = weird;
    if (gauge) {
        gauge->SetSprite(sprite);
        gauge->SetFillAmount(1.f);
    }
    // The ailment receives the gauge, not the icon, and null when the slot has no gauge.
    weird->m_imgIcon = gauge;
    ShowCount(slot, weird->PILECOUNT());
}

int32_t csWeirdiconui::ModifyWeird(csWeird* weird) {
    if (!weird) return 0;
    for (int32_t j = 0; j < SlotCount(); ++j) {
        if (m_arrWeirds[static_cast<size_t>(j)].get() != weird) continue;
        // The clip plays only for counts above 1; a count of 1 just hides the badge.
        if (ShowCount(j, weird->PILECOUNT())) {
            eng::Image* icon = At(m_imgIcons, j);
            if (auto* anim = icon ? icon->GetComponent<eng::Animation>() : nullptr)
                anim->Play("Ani_Fx_weird");
        }
        return weird->PILECOUNT();
    }
    return 0;
}
