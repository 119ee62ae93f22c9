// Wave files and the spawn timeline shared by the modes.
#include "game/battle/csGameManager.h"
#include "game/battle/csTutorialManager.h"

bool csTutorialManager::ReadWavetext(std::string_view /*name*/, std::string& /*text*/, std::string& error) {
    error = "no wave bundle";
    return false;
}

const jsWave* csTutorialManager::ReadWavefile(std::string_view /*name*/) { return nullptr; }

int32_t csTutorialManager::ShowTimelineEvent(int32_t /*event*/) { return 0; }

void csTutorialManager::PreloadWaveMonsters(std::string_view /*filename*/) {}

void csTutorialManager::PreloadMonster(int32_t monsterindex) {
    std::vector<int32_t> visited;
    PreloadMonster(monsterindex, visited);
}

void csTutorialManager::PreloadMonster(int32_t /*monsterindex*/, std::vector<int32_t>& /*visited*/) {}
