// What the battle manager does for the heroes' hits and deaths.
#include <algorithm>
#include <string_view>

#include "engine/prefs/PlayerPrefs.h"
#include "game/battle/csGameManager.h"
#include "game/battle/csHero.h"
#include "game/state/csIngameSettingState.h"
#include "game/state/csResumeSnapshot.h"

namespace {
constexpr float kFontspread[3] = {200.f, 100.f, 50.f};
constexpr float kFontscale[3] = {0.5f, 0.4f, 0.3f};

// A setting outside 0..2 (a hand-edited store) reads as the nearest size.
size_t FontIndex() { return static_cast<size_t>(std::clamp(csIngameSettingState::m_iFontsize, 0, 2)); }
}  // namespace

float csGameManager::FONTSPREAD() { return kFontspread[FontIndex()]; }

float csGameManager::FONTSCALE() { return kFontscale[FontIndex()]; }

eng::Transform* csGameManager::HeroDamage(csHero* hero, float amount, bool fatal, float /*hpfraction*/,
                                          bool copy, bool altNumber, bool critical, csCharacter* attacker) {
    if (!hero) return nullptr;
    const bool player = hero->TEAMNUMBER() == 1;
    if (!fatal && amount <= 1 && player && !attacker) return nullptr;
    std::string_view clip = "Ani_UI_IngameDamageCount2";
    if (critical)
        clip = "Ani_UI_IngameDamageCount3";
    else if (ISPVPGAME() && !player)
        clip = "Ani_UI_IngameDamageCount";
    else if (altNumber)
        clip = "Ani_UI_IngameDamageCount5";
    if (player && !copy) StartCoroutine(CoHurtflash(), "CoHurtflash");
    eng::Transform* number = MakeGainnumber(static_cast<int32_t>(std::clamp(amount, -2e9f, 2e9f)), clip);
    if (fatal && hero->Dead(copy, attacker)) HeroDeath(hero, copy, attacker);
    return number;
}

void csGameManager::OnDeadHero(csHero* hero, csCharacter* /*attacker*/) {
    if (!hero) return;
    if (hero->TEAMNUMBER() == 1) {
        // Only the player's own hero is in the resume snapshot: a striker's or a copy's death
        // must not wipe the hero's saved HP.
        if (hero == m_lpHero.get() && !hero->ISPREVIEW())
            eng::PlayerPrefs::SetDouble(csResumeSnapshot::Key("GAMING.HP"), 0.0);
        return;
    }
    ++m_iKillcount;
    if (!hero->ISSTRIKER()) ++m_iSpecialkillcount;
}
