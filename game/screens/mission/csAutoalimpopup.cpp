/*
 * Closes the auto-play notice on confirm, first saving the do-not-show-again choice if its toggle
 * is on.
 */
#include "game/screens/mission/csAutoalimpopup.h"

#include "engine/core/GameObject.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Toggle.h"
#include "game/state/csPrefkeys.h"

void csAutoalimpopup::OnClickedConfirm() {
    if (m_tglDonotagain && m_tglDonotagain->isOn())
        eng::PlayerPrefs::SetBool(csPrefkeys::AUTOALIMPOPUP.text, true);
    eng::Destroy(gameObject());
}
