/*
 * Keeps a boss's remaining energy and shows it on two sliders and a row of icons. InitBossguage
 * comes first: it sets the maximum that Damage divides by and starts the coroutine. Damage moves
 * the main slider at once; the coroutine reads that slider every frame and lets the red one sink
 * towards it. The status methods share the icon parent and find an icon again by the type stored
 * on its csIcon.
 */
#include "game/battle/csBossgauge.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Animation.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/battle/csWeird.h"
#include "game/ui/csIcon.h"

namespace {

// Gives -1 for a missing status or one without its data row; callers take a negative type as
// nothing to do.
int32_t TypeOf(const csWeird* status) {
    return status && status->m_lpWeirddata ? status->m_lpWeirddata->TYPEINDEX : -1;
}

}  // namespace

eng::Slider* csBossgauge::Gauge() const { return GetComponent<eng::Slider>(); }

void csBossgauge::InitBossguage(int32_t monsterIndex, double maxHp) {
    m_iUniqindex = monsterIndex;
    if (eng::Transform* parent = m_tfWeirdiconparent.get()) {
        // Counts up by index while destroying, so it relies on the child list staying unchanged
        // until the loop ends.
        for (int i = 0; i < parent->gameObject()->childCount(); ++i)
            eng::Destroy(parent->gameObject()->GetChild(i));
    }
    m_dMaxenergy = m_dEnergy = maxHp;
    if (eng::Slider* red = m_sldRedgauge.get()) red->SetValue(1.f);
    if (eng::Slider* gauge = Gauge()) gauge->SetValue(1.f);
    // One trailing task per gauge, however often it is set up again.
    StopCoroutine("CoRedgauge");
    StartCoroutine(CoRedgauge(), "CoRedgauge");
}

eng::Task csBossgauge::CoRedgauge() {
    while (eng::Slider* red = m_sldRedgauge.get()) {
        const eng::Slider* gauge = Gauge();
        const float target = gauge ? gauge->value() : 0.f;
        // The step is per frame, not per second: from 1 down to 0.75 takes 100 frames. The max
        // keeps the red bar from sinking below the main gauge.
        red->SetValue(std::max(target, red->value() - 0.0025f));
        co_await eng::NextFrame();
    }
}

double csBossgauge::Damage(float amount) {
    m_dEnergy = std::max(m_dEnergy - amount, 0.0);
    // With 750 of 1000 left the slider shows 0.75; a maximum of 0 shows an empty bar instead of
    // dividing by zero.
    if (eng::Slider* gauge = Gauge())
        gauge->SetValue(m_dMaxenergy > 0 ? static_cast<float>(m_dEnergy / m_dMaxenergy) : 0.f);
    if (auto* anim = GetComponent<eng::Animation>()) {
        // Stopped first, so that a hit during the clip starts it from the beginning.
        anim->Stop();
        anim->Play("Ani_bossgauge_hit");
    }
    return m_dEnergy;
}

void csBossgauge::PutWeird(const csWeird* status) {
    const int32_t type = TypeOf(status);
    eng::Transform* parent = m_tfWeirdiconparent.get();
    if (type < 0 || !parent || !m_pfWeirdicon) return;
    eng::GameObject* obj = eng::Instantiate(m_pfWeirdicon, parent->gameObject());
    if (!obj) return;
    obj->transform()->SetLocalPosition({0.f, 0.f, 0.f});
    obj->transform()->SetLocalScale({1.f, 1.f, 1.f});
    // A type beyond the sprite list still gets its icon, only without a picture.
    if (auto* img = obj->GetComponent<eng::Image>())
        img->SetSprite(type < static_cast<int32_t>(m_imgWeirdicons.size()) ? m_imgWeirdicons[type].get()
                                                                           : nullptr);
    // The count badge stays hidden until ModifyWeird gives it a number.
    if (eng::GameObject* badge = obj->GetChild(0)) badge->SetActive(false);
    if (auto* icon = obj->GetComponent<csIcon>()) icon->m_iIcontype = type;
}

void csBossgauge::ModifyWeird(const csWeird* status, int32_t count) {
    const int32_t type = TypeOf(status);
    eng::Transform* parent = m_tfWeirdiconparent.get();
    if (type < 0 || !parent) return;
    for (int i = 0; i < parent->gameObject()->childCount(); ++i) {
        eng::GameObject* obj = parent->gameObject()->GetChild(i);
        auto* icon = obj->GetComponent<csIcon>();
        if (!icon || icon->m_iIcontype != type) continue;
        if (auto* anim = obj->GetComponent<eng::Animation>()) anim->Play("Ani_Fx_weird");
        if (eng::GameObject* badge = obj->GetChild(0)) {
            badge->SetActive(true);
            eng::GameObject* labelObj = badge->GetChild(0);
            if (auto* label = labelObj ? labelObj->GetComponent<eng::Text>() : nullptr)
                label->SetText(std::to_string(count));
        }
        // Only the first icon of the type shows the count, while DropWeird removes every icon of
        // the type.
        return;
    }
}

void csBossgauge::DropWeird(const csWeird* status) {
    const int32_t type = TypeOf(status);
    eng::Transform* parent = m_tfWeirdiconparent.get();
    if (type < 0 || !parent) return;
    for (int i = 0; i < parent->gameObject()->childCount(); ++i) {
        eng::GameObject* obj = parent->gameObject()->GetChild(i);
        auto* icon = obj->GetComponent<csIcon>();
        if (icon && icon->m_iIcontype == type) eng::Destroy(obj);
    }
}
