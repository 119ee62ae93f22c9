#pragma once
// What the in-battle settings share with the whole program: one copy, read by
// the battle's hit effects and number pop-ups and loaded by the lobby and the
// battle set-up. The settings panel (game/battle) derives from it, so these
// read as csIngameSetting::m_iFontsize and so on; it sits down here because
// the lobby, beside the battle, loads the size index too.
#include <cstdint>

#include "engine/prefs/PlayerPrefs.h"
#include "game/state/csPrefkeys.h"

struct csIngameSettingState {
    inline static bool m_bIngameSettingview = false;  // the settings panel is open
    inline static int32_t m_iFontsize = 0;            // damage-number size, 0 to 2
    inline static bool m_bCamerashock = true;
    inline static bool m_bVibration = false;

    static constexpr int32_t kFontsizes = 3;
    static constexpr int32_t kDefaultFontsize = 1;

    // The stored size index; a value outside 0 to 2 (a damaged store) would
    // index past the size tables, so it reads as the default.
    static int32_t StoredFontsize() {
        const int32_t v = eng::PlayerPrefs::GetInt(csPrefkeys::DAMAGEFONTSIZE.text, kDefaultFontsize);
        return v >= 0 && v < kFontsizes ? v : kDefaultFontsize;
    }
    static void LoadFontsize() { m_iFontsize = StoredFontsize(); }

    // The values at program start (tests).
    static void ResetShared() {
        m_bIngameSettingview = false;
        m_iFontsize = 0;
        m_bCamerashock = true;
        m_bVibration = false;
    }
};
