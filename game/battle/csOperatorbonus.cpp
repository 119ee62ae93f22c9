/*
 * Answers three bonus questions from the tables and the user and battle singletons, keeping no
 * state of its own. A missing singleton, table or list gives zero, an empty optional or no
 * callback, so callers need no checks of their own. The upgrade walk hands each share to the
 * callback and leaves the summing to the caller.
 */
#include "game/battle/csOperatorbonus.h"

#include "game/battle/csGameManager.h"
#include "game/data/csJsondatas.h"
#include "game/state/csUserManager.h"

namespace {
constexpr int32_t kElementSpecial = 5;
constexpr int32_t kApplyShare = 5;  // APPLYTYPE of an upgrade that adds a share of the base power
}  // namespace

// The digit is one-based and the table zero-based: '3' reads DATAS[2]. A character past the
// table's end gives 0 through the bounds check.
float csElementAbility() {
    const csUserManager* user = csUserManager::INSTANCE.get();
    const csJsondatas* data = csJsondatas::INSTANCE.get();
    if (!user || !data || user->m_strAbilitylevels.size() < 4) return 0.f;
    const char16_t c = user->m_strAbilitylevels[3];
    if (c <= u'0') return 0.f;
    const size_t entry = static_cast<size_t>(c - u'0' - 1);
    if (!data->m_Userinfos || !data->m_Userinfos->ABILITYINFO || data->m_Userinfos->ABILITYINFO->size() < 4)
        return 0.f;
    const auto& datas = (*data->m_Userinfos->ABILITYINFO)[3].DATAS;
    return datas && entry < datas->size() ? (*datas)[entry] : 0.f;
}

// Element 5 is answered before the battle is looked at, so it needs no game manager, and it cannot
// match b + 1 when b is 4.
std::optional<float> csElementUp(const jsOperatordata* op) {
    const csJsondatas* data = csJsondatas::INSTANCE.get();
    if (!op || !data) return std::nullopt;
    if (op->ELEMENT == kElementSpecial) return data->m_fSpecialUp;
    const csGameManager* gm = csGameManager::INSTANCE.get();
    if (!gm) return std::nullopt;
    const int32_t b = gm->ELEMENT();
    // Without the b != 0 test, an operator of element 1 would win against a battle with no
    // element, since 0 + 1 is 1.
    if (b != 0 && (op->ELEMENT == b + 1 || (op->ELEMENT == 1 && b == 4))) return data->m_fElementUp;
    return std::nullopt;
}

void csForEachUpgrade(int32_t operatorindex, std::string_view kind, int32_t n,
                      const std::function<void(float)>& share) {
    const csJsondatas* data = csJsondatas::INSTANCE.get();
    if (!data || n < 1) return;
    // The map is ordered by step, so the walk skips keys below 1 and stops at the first one above
    // n.
    for (auto it = data->m_hashBuffupgrades.lower_bound(1);
         it != data->m_hashBuffupgrades.end() && it->first <= n; ++it) {
        if (!it->second || !it->second->SKILLDATA) continue;
        for (const jsBuffskill& up : *it->second->SKILLDATA) {
            if (up.OPERATORINDEX != operatorindex || !up.SKILLTYPE || *up.SKILLTYPE != kind) continue;
            if (kind == "WEAPON") {
                if (!up.WEAPONDATAS) continue;
                for (const jsBuffWeapondata& w : *up.WEAPONDATAS)
                    if (w.APPLYTYPE == kApplyShare && w.ATTACK > 0) share(w.ATTACK);
            } else {
                const auto& list = kind == "PASSIVE" ? up.PASSIVEDATAS : up.ACTIVEDATAS;
                if (!list) continue;
                for (const jsBuffjsOperatorskill& s : *list) {
                    // Only the first missile of a skill counts; an empty list gives no share.
                    const jsAttackMissile* m =
                        s.MISSILETYPE && !s.MISSILETYPE->empty() ? &s.MISSILETYPE->front() : nullptr;
                    if (s.APPLYTYPE == kApplyShare && m && m->POWER > 0) share(m->POWER);
                }
            }
        }
    }
}
