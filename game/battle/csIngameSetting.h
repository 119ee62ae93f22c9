#pragma once
// The in-battle settings panel. A skeleton: the shared settings the battle
// units read; the panel itself comes later.
#include <cstdint>

class csIngameSetting {
public:
    inline static int32_t m_iFontsize = 0;     // damage-number size index 0..2
    inline static bool m_bCamerashock = true;  // camera shakes on hits
};
