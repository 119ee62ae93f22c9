// Bonus-card upgrades: copies of weapon and skill records with the steps of
// the upgrade table applied. The table rows are shared read-only records, so
// every change lands on the caller's own copy.
#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "game/battle/csHeroManager.h"
#include "game/data/csJsondatas.h"

namespace {

using csText = jsText;

enum : int32_t { kAdd = 1, kSubtract = 2, kSet = 3, kDivide = 4, kMultiply = 5 };

bool IsArithmetic(int32_t rule) {
    return rule == kAdd || rule == kSubtract || rule == kDivide || rule == kMultiply;
}

// Table values are data: an int that would leave its range stops at the end
// of the range instead of wrapping (or being undefined).
int32_t Saturate(int64_t v) {
    return static_cast<int32_t>(
        std::clamp<int64_t>(v, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

void Arithmetic(int32_t rule, float& c, float x) {
    switch (rule) {
        case kAdd:
            c += x;
            break;
        case kSubtract:
            c -= x;
            break;
        case kDivide:
            if (x > 0.f) c /= x;
            break;
        case kMultiply:
            if (x > 0.f) c *= x;
            break;
        default:
            break;
    }
}

void Arithmetic(int32_t rule, int32_t& c, int32_t x) {
    const int64_t a = c, b = x;
    switch (rule) {
        case kAdd:
            c = Saturate(a + b);
            break;
        case kSubtract:
            c = Saturate(a - b);
            break;
        case kDivide:
            if (x >= 1) c /= x;  // truncates
            break;
        case kMultiply:
            if (x >= 1) c = Saturate(a * b);
            break;
        default:
            break;
    }
}

// Rule 3 takes the change only where the change holds a value.
void Set(float& c, float x) {
    if (x > 0.f) c = x;
}
void Set(int32_t& c, int32_t x) {
    if (x >= 1) c = x;
}
void Set(uint8_t& c, uint8_t x) {
    if (x != 0) c = x;
}
void Set(csText& c, const csText& x) {
    if (x && !x->empty()) c = x;
}

// The fields of one part of a record that the arithmetic rules and the set rule touch.
template <class R>
struct csPartfields {
    std::span<float R::*const> arithFloats;
    std::span<int32_t R::*const> arithInts;
    std::span<float R::*const> setFloats;
    std::span<int32_t R::*const> setInts;
    std::span<csText R::*const> setTexts;
    std::span<uint8_t R::*const> setFlags;
};

template <class R, class C>
void ApplyPart(int32_t rule, const csPartfields<R>& f, C& c, const C& x) {
    if (rule == kSet) {
        for (auto m : f.setFloats) Set(c.*m, x.*m);
        for (auto m : f.setInts) Set(c.*m, x.*m);
        for (auto m : f.setTexts) Set(c.*m, x.*m);
        for (auto m : f.setFlags) Set(c.*m, x.*m);
    } else if (IsArithmetic(rule)) {
        for (auto m : f.arithFloats) Arithmetic(rule, c.*m, x.*m);
        for (auto m : f.arithInts) Arithmetic(rule, c.*m, x.*m);
    }
}

// ---- weapon ----

constexpr std::array<float jsWeapondata::*, 13> kWeaponArithFloats{
    &jsWeapondata::DELTA1TIME,  &jsWeapondata::NEXTDELTATIME, &jsWeapondata::RELOADTIME,
    &jsWeapondata::AFTERPHS,    &jsWeapondata::TIME,          &jsWeapondata::SPEED,
    &jsWeapondata::DIST,        &jsWeapondata::ROTATESPEED,   &jsWeapondata::ANGLE,
    &jsWeapondata::NDAMAGETIME, &jsWeapondata::SHORTARMOR,    &jsWeapondata::LOCKONANGLE,
    &jsWeapondata::PULLDATA};
constexpr std::array<int32_t jsWeapondata::*, 2> kWeaponArithInts{&jsWeapondata::ATTACK1COUNT,
                                                                  &jsWeapondata::TOTALBULLET};
constexpr std::array<int32_t jsWeapondata::*, 4> kWeaponSetInts{
    &jsWeapondata::MISSILEINDEX, &jsWeapondata::ANGLEMODE, &jsWeapondata::ISNDAMAGE, &jsWeapondata::PULLTYPE};
constexpr std::array<csText jsWeapondata::*, 5> kWeaponSetTexts{
    &jsWeapondata::NAME, &jsWeapondata::TYPE, &jsWeapondata::PREFAB, &jsWeapondata::SHOOTEFFECT,
    &jsWeapondata::SKILLTYPE};
const csPartfields<jsWeapondata> kWeaponFields{kWeaponArithFloats, kWeaponArithInts, {},
                                               kWeaponSetInts,     kWeaponSetTexts,  {}};

// ---- projectile entries (a skill's MISSILETYPE entries and every dead missile) ----

// POWER is not here: whether it moves depends on the part (see below).
constexpr std::array<float jsMissile::*, 12> kShotArithFloats{&jsMissile::ANISTARTTIME,
                                                              &jsMissile::SPEED,
                                                              &jsMissile::TIME,
                                                              &jsMissile::DIST,
                                                              &jsMissile::SHOOTDELTATIME,
                                                              &jsMissile::NDAMAGETIME,
                                                              &jsMissile::ANGLE,
                                                              &jsMissile::SIZE,
                                                              &jsMissile::PULLDATA,
                                                              &jsMissile::GLOVEIGNORE,
                                                              &jsMissile::LONGARMORIGNORE,
                                                              &jsMissile::CRASHARMORIGNORE};
constexpr std::array<int32_t jsMissile::*, 1> kShotArithInts{&jsMissile::SHOOTCOUNT};
constexpr std::array<int32_t jsMissile::*, 4> kShotSetInts{&jsMissile::UNIQINDEX, &jsMissile::ISNDAMAGE,
                                                           &jsMissile::ANGLEMODE, &jsMissile::ISPULL};
constexpr std::array<csText jsMissile::*, 2> kShotSetTexts{&jsMissile::ATTACKANINAME, &jsMissile::AXISNAME};
const csPartfields<jsMissile> kShotFields{kShotArithFloats, kShotArithInts, {},
                                          kShotSetInts,     kShotSetTexts,  {}};

// A dead missile's POWER moves by the rules given; its nested chain stays as it is.
template <class D>
void ApplyDeadMissile(int32_t rule, D& c, const D& x, bool powerMoves) {
    ApplyPart(rule, kShotFields, c, x);
    if (powerMoves) Arithmetic(rule, c.POWER, x.POWER);
}

// ---- skill ----

constexpr std::array<float jsOperatorskill::*, 7> kSkillArithFloats{
    &jsOperatorskill::COOLTIME,        &jsOperatorskill::ATTACKDATA1,     &jsOperatorskill::ATTACKDATA2,
    &jsOperatorskill::GLOVEIGNORE,     &jsOperatorskill::LONGARMORIGNORE, &jsOperatorskill::CRASHARMORIGNORE,
    &jsOperatorskill::SKILLCOEFFICIENT};
constexpr std::array<int32_t jsOperatorskill::*, 1> kSkillArithInts{&jsOperatorskill::AP};
constexpr std::array<float jsOperatorskill::*, 2> kSkillSetFloats{&jsOperatorskill::ATTACKDATA1,
                                                                  &jsOperatorskill::ATTACKDATA2};
constexpr std::array<int32_t jsOperatorskill::*, 3> kSkillSetInts{
    &jsOperatorskill::ISNOWEAPONSKILL, &jsOperatorskill::ISLOOP, &jsOperatorskill::ISACTIVEDASH};
constexpr std::array<csText jsOperatorskill::*, 2> kSkillSetTexts{&jsOperatorskill::ACTIVESOUND,
                                                                  &jsOperatorskill::ATTACKDATA3};
constexpr std::array<uint8_t jsOperatorskill::*, 1> kSkillSetFlags{&jsOperatorskill::RANGETYPE};
const csPartfields<jsOperatorskill> kSkillFields{kSkillArithFloats, kSkillArithInts, kSkillSetFloats,
                                                 kSkillSetInts,     kSkillSetTexts,  kSkillSetFlags};

void ApplyWeapon(int32_t rule, jsWeapondata& c, const jsWeapondata& x) {
    ApplyPart(rule, kWeaponFields, c, x);
    if (c.DEADMISSILE && x.DEADMISSILE)
        ApplyDeadMissile(rule, *c.DEADMISSILE, *x.DEADMISSILE, IsArithmetic(rule));
}

// Projectile entries pair by position; entries past the shorter list stay.
void ApplySkill(int32_t rule, jsOperatorskill& c, const jsOperatorskill& x) {
    ApplyPart(rule, kSkillFields, c, x);
    if (!c.MISSILETYPE || !x.MISSILETYPE) return;
    const size_t n = std::min(c.MISSILETYPE->size(), x.MISSILETYPE->size());
    for (size_t k = 0; k < n; ++k) {
        jsAttackMissile& ce = (*c.MISSILETYPE)[k];
        const jsAttackMissile& xe = (*x.MISSILETYPE)[k];
        ApplyPart(rule, kShotFields, ce, xe);
        if (ce.DEADMISSILE && xe.DEADMISSILE)
            ApplyDeadMissile(rule, *ce.DEADMISSILE, *xe.DEADMISSILE, rule == kDivide || rule == kMultiply);
    }
}

// The upgrade steps 1..n that the table holds, in step order. Walking the
// table rather than counting to n keeps a huge n from stalling the caller.
template <class F>
void ForEachStep(int32_t n, F&& f) {
    const csJsondatas* data = csJsondatas::INSTANCE.get();
    if (!data || n < 1) return;
    const auto& table = data->m_hashBuffupgrades;
    for (auto it = table.lower_bound(1); it != table.end() && it->first <= n; ++it)
        if (it->second && it->second->SKILLDATA) f(*it->second->SKILLDATA);
}

bool Is(const csText& field, std::string_view text) { return field && *field == text; }

}  // namespace

jsWeapondata csHeroManager::WeaponBuffupgrade(int32_t operatorIndex, const jsWeapondata& weapon, int32_t n) {
    jsWeapondata c = weapon;  // the records nest by value, so this copy is deep
    ForEachStep(n, [&](const std::vector<jsBuffskill>& entries) {
        auto e = std::find_if(entries.begin(), entries.end(), [&](const jsBuffskill& s) {
            return s.OPERATORINDEX == operatorIndex && Is(s.SKILLTYPE, "WEAPON");
        });
        if (e == entries.end() || !e->WEAPONDATAS) return;
        for (const jsBuffWeapondata& x : *e->WEAPONDATAS) ApplyWeapon(x.APPLYTYPE, c, x);
    });
    return c;
}

jsOperatorskill csHeroManager::SkillBuffupgrade(std::string_view kind, int32_t operatorIndex,
                                                const jsOperatorskill& skill, int32_t n) {
    jsOperatorskill c = skill;
    ForEachStep(n, [&](const std::vector<jsBuffskill>& entries) {
        // An empty ATTACKTYPE is a blank cell of the table: any skill of the kind.
        auto e = std::find_if(entries.begin(), entries.end(), [&](const jsBuffskill& s) {
            return s.OPERATORINDEX == operatorIndex && Is(s.SKILLTYPE, kind) &&
                   (!s.ATTACKTYPE || s.ATTACKTYPE->empty() || s.ATTACKTYPE == skill.ATTACKTYPE);
        });
        if (e == entries.end()) return;
        const auto& list = Is(e->SKILLTYPE, "PASSIVE") ? e->PASSIVEDATAS : e->ACTIVEDATAS;
        if (!list) return;
        for (const jsBuffjsOperatorskill& x : *list) ApplySkill(x.APPLYTYPE, c, x);
    });
    return c;
}
