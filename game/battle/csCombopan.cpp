/*
 * Keeps a kill chain whose only clock is the fill of the timer image: COMBOCOUNT refills it and
 * FixedUpdate drains it, switching the panel off when it is empty.
 */
#include "game/battle/csCombopan.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Animation.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace {
constexpr float kEmpty = 0.00001f;
}

int32_t csCombopan::COMBOCOUNT() {
    gameObject()->SetActive(true);
    eng::Image* timer = m_sldTimer.get();
    const float fill = timer ? timer->fillAmount() : 0.f;
    // The fill must be read before the refill below. An empty bar restarts the count at 1, a
    // running one goes from 3 to 4.
    m_iCombocount = fill <= kEmpty ? 1 : m_iCombocount + 1;
    if (timer) timer->SetFillAmount(1.f);
    const std::string text = std::to_string(m_iCombocount);
    for (const eng::Ref<eng::Text>& label : m_strCombo)
        if (eng::Text* t = label.get()) t->SetText(text);
    if (eng::Animation* axis = m_aniAxis.get()) axis->Play("Ani_Combo_Rise");
    return m_iCombocount;
}

void csCombopan::FixedUpdate() {
    eng::Image* timer = m_sldTimer.get();
    if (!timer) return;
    const float fill = std::max(timer->fillAmount() - eng::Time::deltaTime, 0.f);
    timer->SetFillAmount(fill);
    if (fill < kEmpty) gameObject()->SetActive(false);
}
