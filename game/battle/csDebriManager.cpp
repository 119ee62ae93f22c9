// Debris-war layer: the run's start, generator, kills and end.
#include "game/battle/csDebriManager.h"

#include "game/battle/csGameManager.h"

void csDebriManager::StartDebri(int32_t /*unused*/) { m_iBattletype = 8; }

void csDebriManager::DeadMonster(eng::Transform* /*unit*/) {}

void csDebriManager::ShowStriker() {
    if (m_iBattletype != 8) return csTutorialManager::ShowStriker();
}

bool csDebriManager::DeadHero(csHero* hero, csCharacter* killer, float wavetime) {
    if (m_iBattletype != 8) return csTutorialManager::DeadHero(hero, killer, wavetime);
    return true;
}

eng::Task csDebriManager::CoStartWhenLoaded() {
    if (m_iBattletype != 8) {
        co_await csTutorialManager::CoStartWhenLoaded();
        co_return;
    }
}

void csDebriManager::FixedUpdate() {}

void csDebriManager::Start() {}

eng::Task csDebriManager::CoStartDebri() { co_return; }

eng::Task csDebriManager::CoDebriGenerator() { co_return; }

eng::Task csDebriManager::CoDeadHeroDebri() { co_return; }
