#pragma once
// A longer reach for MT0.TIME seconds after each call-out (open from the
// start): the main weapon fires MT0's missile data, ATTACKDATA1 further, and
// the range sensor and the body collider widen to match. Leaving or the end
// of the window puts both back to the weapon's own range.
#include <memory>

#include "game/battle/skills/csStrikerskill.h"

class csTimelimitWeapondist : public csStrikerskill {
public:
    csShared<jsMissiledata> m_lpMissiledata;  // MT0's row; none when the table has none

    void InitTimelimitWeapondist(std::shared_ptr<const jsStrikerskill> row, csStriker* striker);
    void ShowStriker() override;
    void HideStriker() override;

    bool ISMAINDISTUP() const { return m_bWindow; }
    const csShared<jsMissiledata>& MISSILEDATA() const { return m_lpMissiledata; }
    float UPDIST() const { return Data1(); }

protected:
    void CloseWindow() override { HideStriker(); }

private:
    // The sensor and body radii for a reach of `dist`.
    void SetReach(float dist);
    // The weapon row of the striker: the table's, else the one it was set up with.
    const jsStrikerWeapondata* WeaponRow() const;
};
