#pragma once
// The in-battle auto-repeat panel. So far only its play-time clock, which the
// power-saving overlay reads and, while the panel is hidden, keeps counting.
#include "engine/core/Component.h"

class csAutomodeinfo : public eng::Component {
public:
    double m_dAutostarttime = 0;  // elapsed play time in seconds

    double AUTOSTARTTIME() const { return m_dAutostarttime; }
    void AUTOSTARTTIME(double seconds) { m_dAutostarttime = seconds; }
};
