#pragma once
// The auto-repeat panel as the battle sees it: its play-time clock, which the power-saving
// overlay reads and, while the panel is hidden, keeps counting; and the run it reports on, which
// the missions flown on auto-pilot start and feed. The mission screens' panel derives from it.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"

struct ZGS_MYITEM;
struct ZGS_MYPART;
struct ZGS_MYOPERATOREQUIP;
struct ZGS_MYSPACESHIPEQUIP;

class csAutomodeclock : public eng::Component {
public:
    double m_dAutostarttime = 0;  // elapsed play time in seconds

    double AUTOSTARTTIME() const { return m_dAutostarttime; }
    void AUTOSTARTTIME(double seconds) { m_dAutostarttime = seconds; }
    // The battle opens the panel with it.
    virtual void ShowAutomode() {}

    // The run: started (again by each battle of it, which only switches the mode marks), ended,
    // and what each battle earned: gold won with the player's new total, and the items, parts and
    // equipment received (any list may be none).
    virtual void StartAutomode(int32_t /*unused*/, int32_t /*modeflag*/, int32_t /*unused*/,
                               const std::string& /*mission*/, const std::string& /*wave*/) {}
    virtual void StopAutomode() {}
    virtual bool ISAUTOSTART() const { return false; }
    virtual void ChangeMissioninfo(const std::string& /*mission*/, const std::string& /*wave*/) {}
    virtual void EarnGold(int64_t /*earned*/, int64_t /*total*/) {}
    virtual void AddRecvitems(const std::vector<ZGS_MYITEM>* /*items*/,
                              const std::vector<ZGS_MYPART>* /*parts*/,
                              const std::vector<ZGS_MYOPERATOREQUIP>* /*opequips*/,
                              const std::vector<ZGS_MYSPACESHIPEQUIP>* /*shipequips*/) {}
};
