#include "game/battle/csWeird.h"

#include <algorithm>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/battle/csCharacter.h"

csWeird* csWeird::MakeWeird(csCharacter* unit, std::shared_ptr<const jsStrikerWeird> kind, float power,
                            csCharacter* attacker, int32_t rangeType, eng::GameObject* effect) {
    if (!unit || !kind) return nullptr;
    eng::GameObject* obj = eng::GameObject::Create("WEIRD");
    obj->transform()->SetPosition(unit->transform()->position());
    obj->transform()->SetRotation(unit->transform()->rotation());
    obj->SetParent(unit->gameObject(), true);
    auto* weird = obj->AddComponent<csWeird>();
    weird->InitWeird(unit, std::move(kind), power, attacker, rangeType, effect);
    return weird;
}

void csWeird::InitWeird(csCharacter* unit, std::shared_ptr<const jsStrikerWeird> kind, float power,
                        csCharacter* attacker, int32_t rangeType, eng::GameObject* effect) {
    m_lpCharacter = unit;
    m_lpAttacker = attacker;
    m_lpWeirddata = std::move(kind);
    m_fPower = power;
    m_iRangetype = rangeType;
    m_objEffect = effect;
    m_iPilecount = 1;
    m_fData1 = m_lpWeirddata ? m_lpWeirddata->DATA1 : 0.f;
    m_fData2 = m_lpWeirddata ? m_lpWeirddata->DATA2 : 0.f;
    ApplyChange();
}

void csWeird::ResetWeird(int32_t cap) {
    if (!(m_fData1 > 0)) return;
    TakeBackChange();
    m_iPilecount = std::min(cap, m_iPilecount + 1);
    ApplyChange();
}

void csWeird::DestroyWeird(bool remove) {
    // Taken back here too, so an ailment removed early leaves no slow-down behind.
    TakeBackChange();
    m_fData1 = m_fData2 = 0;
    eng::Destroy(m_objEffect);
    if (remove) {
        m_bRemoved = true;
        eng::Destroy(gameObject());
    }
}

void csWeird::ApplyChange() {
    csCharacter* u = m_lpCharacter.get();
    if (!u || !m_lpWeirddata || m_bApplied) return;
    const jsStrikerWeird& k = *m_lpWeirddata;
    const auto s = static_cast<float>(m_iPilecount);
    switch (k.TYPEINDEX) {
        case 4:
            u->SPEEDDOWN(u->SPEEDDOWN() + k.DATA1);
            break;
        case 5:
            u->DAMAGEDOWN(u->DAMAGEDOWN() + k.DATA1 * s);
            break;
        case 6:
            u->SPEEDDOWN(u->SPEEDDOWN() + k.DATA1 * s);
            u->ROTATEDOWN(u->ROTATEDOWN() + k.DATA2 * s);
            break;
        case 7:
            u->POWERDOWN(u->POWERDOWN() + k.DATA1);
            break;
        case 8:
            u->ISCONFUSE(true);
            break;
        case 9:
            u->SPEEDDOWN(u->SPEEDDOWN() + k.DATA1);
            u->ROTATEDOWN(u->ROTATEDOWN() + k.DATA2);
            break;
        default:
            break;
    }
    m_bApplied = true;
}

void csWeird::TakeBackChange() {
    csCharacter* u = m_lpCharacter.get();
    if (!u || !m_lpWeirddata || !m_bApplied) return;
    const jsStrikerWeird& k = *m_lpWeirddata;
    const auto s = static_cast<float>(m_iPilecount);
    switch (k.TYPEINDEX) {
        case 4:
            u->SPEEDDOWN(u->SPEEDDOWN() - k.DATA1);
            break;
        case 5:
            u->DAMAGEDOWN(u->DAMAGEDOWN() - k.DATA1 * s);
            break;
        case 6:
            u->SPEEDDOWN(u->SPEEDDOWN() - k.DATA1 * s);
            u->ROTATEDOWN(u->ROTATEDOWN() - k.DATA2 * s);
            break;
        case 7:
            u->POWERDOWN(u->POWERDOWN() - k.DATA1);
            break;
        case 8:
            u->ISCONFUSE(false);
            break;
        case 9:
            u->SPEEDDOWN(u->SPEEDDOWN() - k.DATA1);
            u->ROTATEDOWN(u->ROTATEDOWN() - k.DATA2);
            break;
        default:
            break;
    }
    m_bApplied = false;
}
