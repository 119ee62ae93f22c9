#pragma once
// A unit's status bar: HP as a fraction of the owner's total, and for the ships
// that fire from a magazine their AP, bullets left and reload progress. It runs
// the reload clock and sums the unit's hit, damage and heal statistics.
#include <array>
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

class csCharacter;

class csEnergyUI : public eng::Component {
public:
    static constexpr const char* kReloadSound = "Sound/QELM_SE_RELOAD2";

    eng::Ref<eng::Slider> m_sldBulletBar;  // bullets left out of the magazine size
    float m_fReloadtime = 0;
    eng::Ref<eng::Slider> m_sldHPBar;     // HP fraction, maximum 1
    eng::Ref<eng::Slider> m_sldAPBar;     // AP out of TOTALAP
    eng::Ref<eng::Slider> m_sldLoadBar;   // reload seconds; shown only while reloading
    eng::Ref<eng::Slider> m_sldAddHpBar;  // mirror on another panel; none unless bound
    eng::Ref<eng::Slider> m_sldAddApBar;  // mirror of AP; none unless the template has one
    std::array<eng::Ref<eng::Text>, 2> m_strName;
    eng::Ref<csCharacter> m_lpOwner;
    eng::Ref<eng::Text> m_strPvpname;
    int32_t m_iTotalbullet = 0;
    bool m_bUseBullet = false;  // only then does a full magazine notify the owner
    int32_t m_iTotalAP = 0;
    int32_t m_iAP = 0;
    bool m_bReloading = false;
    float m_fReloadclock = 0;
    float m_fHitdata = 0;
    float m_fDamagedata = 0;
    float m_fHealdata = 0;

    // The hp argument is not read: the bar shows the owner's HP.
    void InitEnergyUI(bool useBullet, csCharacter* owner, double hp, int32_t bullets, float reloadTime);

    // Called by the owner's setters.
    void HP(double hp);
    void TOTALHP(double totalHp);
    // After the owner lost HP: shows it and counts the amount taken; the owner's HP.
    double Damage(double unused, float amount);
    void Heal(double amount);
    void Hit(float amount) { m_fHitdata += amount; }

    void InitApUI(int32_t total);
    int32_t AP() const { return m_iAP; }
    void AP(int32_t value);
    int32_t TOTALAP() const { return m_iTotalAP; }
    void TOTALAP(int32_t value);
    // AP gained, never above TOTALAP; the new AP.
    int32_t ApUp(int32_t amount);
    // Spends a full gauge; false (and nothing spent) while it is not full.
    bool ActiveSkill();

    int32_t BULLETCOUNT() const;
    void BULLETCOUNT(int32_t value);
    int32_t TOTALBULLETCOUNT() const { return m_iTotalbullet; }
    // Also fills the magazine, without telling the owner.
    void TOTALBULLETCOUNT(int32_t value);
    float RELOATTIME() const { return m_fReloadtime; }
    void RELOATTIME(float value);
    bool ISRELOADING() const { return m_bReloading; }
    void ReloadBullet();
    void RefillBullet();

    void InitBasicskillup(float rate, float addHp);

    float HITDATA() const { return m_fHitdata; }
    float DAMAGEDATA() const { return m_fDamagedata; }
    float HEALDATA() const { return m_fHealdata; }

    void FixedUpdate() override;

private:
    void ShowHp(float fraction);
    void ShowAp();
    void EndReload();
};
