/*
 * Stores one sound row per event type and plays it on the matching event, while enabling the
 * component runs a pending creation hook before the show hook. eng_Create and OnEnable share the
 * two creation flags, so whichever runs OnCreate also clears the pending mark.
 */
#include "game/ui/csUISound.h"

#include "engine/ui/Toggle.h"
#include "game/ui/csSoundManager.h"

void csUISound::InitSoundtype(int32_t type, csSoundrow row) {
    if (type < 1 || type > 5) return;
    m_bSoundtypes[type] = true;
    m_dicSoundtypes[type] = std::move(row);
}

void csUISound::PlaySoundtype(int32_t type) const {
    if (!m_bSoundtypes[type] || !m_dicSoundtypes[type]) return;
    if (csSoundManager* sm = csSoundManager::INSTANCE.get()) sm->UISound(m_dicSoundtypes[type], type);
}

void csUISound::OnClickButton() { PlaySoundtype(kClick); }

void csUISound::OnCheckButton(bool) {
    const eng::Toggle* toggle = GetComponent<eng::Toggle>();
    if (!toggle) return;
    PlaySoundtype(toggle->isOn() ? kToggleOn : kToggleOff);
}

void csUISound::eng_Create() {
    if (m_bCreated) return;
    if (gameObject()->activeInHierarchy()) {
        m_bCreatePending = false;
        // Set before the hook runs, so an eng_Create call made from inside OnCreate returns at
        // once.
        m_bCreated = true;
        OnCreate();
    } else {
        m_bCreatePending = true;
    }
}

void csUISound::OnEnable() {
    if (m_bCreatePending) {
        m_bCreatePending = false;
        m_bCreated = true;
        OnCreate();
    }
    OnShow();
}

void csUISound::OnDisable() { OnHide(); }

void csUISound::OnShow() { PlaySoundtype(kShow); }

void csUISound::OnHide() { PlaySoundtype(kHide); }
