// What the units ask of the battle manager that the mode chain answers.
#include "game/battle/csGameManager.h"
#include "game/battle/csWaveManager.h"

// The mode's answer wins whenever there is a mode; the manager's own field serves only without
// one. The getters below follow the same rule.
bool csGameManager::ISLASTWAVE() const {
    const csWaveManager* mode = MODEMANAGER();
    return mode ? mode->ISLASTWAVE() : m_bLastwave;
}

float csGameManager::WAVEMONSTERGROW() const {
    const csWaveManager* mode = MODEMANAGER();
    return mode ? mode->WAVEMONSTERGROW() : m_fWavemonstergrow;
}

float csGameManager::WAVEMONSTERHP() const {
    const csWaveManager* mode = MODEMANAGER();
    return mode ? mode->WAVEMONSTERHP() : m_fWavemonsterhp;
}

bool csGameManager::ISONESHOT() const {
    const csWaveManager* mode = MODEMANAGER();
    return mode ? mode->ISONESHOT() : m_bOneshot;
}

// Writes to the place the getter reads, so a value set without a mode isn't seen once a mode
// exists.
void csGameManager::ISONESHOT(bool value) {
    if (csWaveManager* mode = MODEMANAGER())
        mode->ISONESHOT(value);
    else
        m_bOneshot = value;
}

void csGameManager::PlusBossdamagecount() {
    if (csWaveManager* mode = MODEMANAGER()) mode->PlusBossdamagecount();
}
