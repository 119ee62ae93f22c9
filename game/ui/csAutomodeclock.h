#pragma once
// The auto-repeat panel's play-time clock, as the battle sees the panel: the power-saving overlay
// reads it and, while the panel is hidden, keeps it counting. The mission screens' panel derives
// from it.

#include "engine/core/Component.h"

class csAutomodeclock : public eng::Component {
public:
    double m_dAutostarttime = 0;  // elapsed play time in seconds

    double AUTOSTARTTIME() const { return m_dAutostarttime; }
    void AUTOSTARTTIME(double seconds) { m_dAutostarttime = seconds; }
    // The battle opens the panel with it.
    virtual void ShowAutomode() {}
};
