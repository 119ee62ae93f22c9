#include "game/battle/csSkillStandins.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "game/battle/csHero.h"
#include "game/battle/csMissile.h"

void csSkillstandin::Record(const char* call, std::shared_ptr<const jsOperatorskill> k, csHero* h,
                            eng::Transform* t, std::initializer_list<float> values,
                            const csEquipactlist* effects) {
    m_strInit = call;
    m_lpSkill = std::move(k);
    m_lpHero = h;
    m_tfPassive = t;
    m_arrValues.assign(values);
    m_bEffects = effects != nullptr;
}

void csSkillstandin::CountDead(csCharacter* unit, csCharacter* killer) {
    ++m_iDeadmonsters;
    m_lpLastdead = unit;
    m_lpLastkiller = killer;
}

void csMoveMine::InitMovemine(std::shared_ptr<const jsOperatorskill> k, csHero* h, eng::Transform* t,
                              float power, float factor, const csEquipactlist* effects) {
    Record("csMoveMine::InitMovemine", std::move(k), h, t, {power, factor}, effects);
}

void csBigstrikearea::InitBigstrikearea(std::shared_ptr<const jsOperatorskill> k, csHero* h,
                                        eng::Transform* t, float power, float factor) {
    Record("csBigstrikearea::InitBigstrikearea", std::move(k), h, t, {power, factor}, nullptr);
}

void csBodysign::InitBodysign(csHero* h, std::shared_ptr<const jsOperatorskill> k, eng::Transform* t,
                              float power, float factor) {
    Record("csBodysign::InitBodysign", std::move(k), h, t, {power, factor}, nullptr);
    m_fBodydamage = power;
}

void csLandmine::InitLandmine(std::shared_ptr<const jsOperatorskill> k, csHero* h, eng::Transform* t,
                              float power, float factor, const csEquipactlist* effects) {
    Record("csLandmine::InitLandmine", std::move(k), h, t, {power, factor}, effects);
}

void csMainweaponup::InitMainweaponup(std::shared_ptr<const jsOperatorskill> k, eng::Transform* t,
                                      float factor, float zero, float hp) {
    Record("csMainweaponup::InitMainweaponup", std::move(k), nullptr, t, {factor, zero, hp}, nullptr);
    m_fMaxenergy = hp;
}

void csGatlinggun::InitGatlinggun(csHero* h, std::shared_ptr<const jsOperatorskill> k, eng::Transform* t,
                                  float factor, float power, const csEquipactlist* effects) {
    Record("csGatlinggun::InitGatlinggun", std::move(k), h, t, {factor, power}, effects);
}

void csInverseHpattack::InitInverseHpattack(csHero* h, std::shared_ptr<const jsOperatorskill> k,
                                            eng::Transform* t, float factor, float missilepower) {
    Record("csInverseHpattack::InitInverseHpattack", std::move(k), h, t, {factor, missilepower}, nullptr);
    m_fPower = missilepower;
}

void csReloadbuff::InitReloadbuff(csHero* h, std::shared_ptr<const jsOperatorskill> k, eng::Transform* t,
                                  float missilepower, float factor, float power) {
    Record("csReloadbuff::InitReloadbuff", std::move(k), h, t, {missilepower, factor, power}, nullptr);
}

void csGreenmushroom::InitGreenmushroom(std::shared_ptr<const jsOperatorskill> k, eng::Transform* t,
                                        float hpfactor, const csEquipactlist* effects) {
    Record("csGreenmushroom::InitGreenmushroom", std::move(k), nullptr, t, {hpfactor}, effects);
    m_fHp = hpfactor;
}

float csGreenmushroom::SHIELDTIME() const {
    const jsOperatorskill* k = m_lpSkill.get();
    return k && k->MISSILETYPE && !k->MISSILETYPE->empty() ? k->MISSILETYPE->front().TIME : 0.f;
}

std::string csGreenmushroom::EFFECTNAME() const {
    return m_lpSkill && m_lpSkill->ATTACKDATA3 ? *m_lpSkill->ATTACKDATA3 : std::string();
}

bool csGreenmushroom::IsResurrection() {
    const bool armed = m_bArmed;
    m_bArmed = false;
    return armed;
}

void csGreenmushroom::ResetGreenmushroom() {
    m_bArmed = true;
    ++m_iResets;
}

float csPassiveplus::InitPassiveplus(csHero* h, std::shared_ptr<const jsOperatorskill> k, eng::Transform* t,
                                     float power, float factor, float weaponbonus) {
    Record("csPassiveplus::InitPassiveplus", std::move(k), h, t, {power, factor, weaponbonus}, nullptr);
    return weaponbonus;
}

void csAddweapon::InitAddweapon(csHero* h, std::shared_ptr<const jsOperatorskill> k, eng::Transform* t,
                                float factor, float power, const csEquipactlist* effects) {
    Record("csAddweapon::InitAddweapon", std::move(k), h, t, {factor, power}, effects);
}

void csMainstun::InitMainstun(std::shared_ptr<const jsOperatorskill> k, eng::Transform* t, float factor,
                              float power, const csEquipactlist* effects) {
    Record("csMainstun::InitMainstun", std::move(k), nullptr, t, {factor, power}, effects);
    m_fPower = power;
}

void csReloadweapon::InitAddweapon(csHero* h, std::shared_ptr<const jsOperatorskill> k, eng::Transform* t,
                                   float factor, float power, float levelrate, float weaponpower,
                                   const csEquipactlist* effects) {
    Record("csReloadweapon::InitAddweapon", std::move(k), h, t, {factor, power, levelrate, weaponpower},
           effects);
    m_lpPassiveskill = m_lpSkill;
    const float count = m_lpSkill ? m_lpSkill->ATTACKDATA1 : 0.f;
    m_iShootcount = std::isfinite(count) ? static_cast<int32_t>(std::clamp(count, 0.f, 1000.f)) : 0;
    m_fPower = weaponpower;
}

void csKilltoHp::InitKilltoHp(csHero* h, std::shared_ptr<const jsOperatorskill> k, eng::Transform* t,
                              float power, float factor, const csEquipactlist* effects) {
    Record("csKilltoHp::InitKilltoHp", std::move(k), h, t, {power, factor}, effects);
}

void csAnglespcieal::InitAnglespecial(std::shared_ptr<const jsOperatorskill> k, eng::Transform* t,
                                      float criticaldamage, const csEquipactlist* effects) {
    Record("csAnglespcieal::InitAnglespecial", std::move(k), nullptr, t, {criticaldamage}, effects);
    m_fCriticaldamage = criticaldamage;
}

void csCombopower::InitCombopower(csHero* h, std::shared_ptr<const jsOperatorskill> k, eng::Transform* t,
                                  float factor, float missilepower, const csEquipactlist* effects) {
    Record("csCombopower::InitCombopower", std::move(k), h, t, {factor, missilepower}, effects);
}

void csAutoRecover::InitAutoRecover(csHero* h, std::shared_ptr<const jsOperatorskill> k, eng::Transform* t,
                                    float heal, const csEquipactlist* effects) {
    Record("csAutoRecover::InitAutoRecover", std::move(k), h, t, {heal}, effects);
}

void csCriticaldice::InitCriticaldice(std::shared_ptr<const jsOperatorskill> k, eng::Transform* t,
                                      float criticaldamage, float missilepower) {
    Record("csCriticaldice::InitCriticaldice", std::move(k), nullptr, t, {criticaldamage, missilepower},
           nullptr);
    m_fCriticaldamage = criticaldamage;
    m_fMissilepower = missilepower;
}

void csGuidedmissile::InitGuidedmissile(std::shared_ptr<const jsOperatorskill> k, csHero* h,
                                        eng::Transform* t, float power, float factor, bool preview, bool hero,
                                        int32_t slot, const csEquipactlist* effects) {
    Record("csGuidedmissile::InitGuidedmissile", std::move(k), h, t,
           {power, factor, static_cast<float>(preview), static_cast<float>(hero), static_cast<float>(slot)},
           effects);
}

void csMoveTurret::InitMoveturret(std::shared_ptr<const jsOperatorskill> k, csHero* h, eng::Transform* t,
                                  float power, float factor, const csEquipactlist* effects) {
    Record("csMoveTurret::InitMoveturret", std::move(k), h, t, {power, factor}, effects);
}

void csKillplusattack::InitKillplusattack(std::shared_ptr<const jsOperatorskill> k, eng::Transform* t,
                                          float factor, float missilepower) {
    Record("csKillplusattack::InitKillplusattack", std::move(k), nullptr, t, {factor, missilepower}, nullptr);
}

void csMainweaponup21::InitMainweaponup(csHero* h, std::shared_ptr<const jsOperatorskill> k,
                                        eng::Transform* t, float factor, float missilepower) {
    Record("csMainweaponup21::InitMainweaponup", std::move(k), h, t, {factor, missilepower}, nullptr);
}

void csDistcritical::InitDistcritical(std::shared_ptr<const jsOperatorskill> k, eng::Transform* t,
                                      float factor, float power) {
    Record("csDistcritical::InitDistcritical", std::move(k), nullptr, t, {factor, power}, nullptr);
    m_fPower = power;
}

void csCircleshield::InitCircleshield(std::shared_ptr<const jsOperatorskill> k, csHero* h, int32_t drones,
                                      float rate, const csEquipactlist* effects) {
    Record("csCircleshield::InitCircleshield", std::move(k), h, nullptr, {static_cast<float>(drones), rate},
           effects);
}

void csRelaunch::InitRelaunch(std::shared_ptr<const jsOperatorskill> k, eng::Transform* t, float factor,
                              float power, const csEquipactlist* effects) {
    Record("csRelaunch::InitRelaunch", std::move(k), nullptr, t, {factor, power}, effects);
    m_fBonuspower = power;
}

void csSplash::InitSplash(std::shared_ptr<const jsOperatorskill> k, csHero* h, eng::Transform* t, float power,
                          float factor) {
    Record("csSplash::InitSplash", std::move(k), h, t, {power, factor}, nullptr);
}

void csRelaunch::AddRelaunch(csMissile* missile, int32_t generation) {
    m_lpRelaunched.emplace_back(missile, generation);
}
