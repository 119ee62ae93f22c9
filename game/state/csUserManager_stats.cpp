// The fleet stat sums: commander abilities and the options of a team's four parts added to a
// base value of the hero ship or of an operator skill. Single precision throughout, as the
// battle's arithmetic expects.
#include <cmath>

#include "game/data/csJsondatas.h"
#include "game/state/csUserManager.h"

namespace {

// Option kinds of parts.
constexpr uint8_t kCriticalrate = 1;
constexpr uint8_t kCoefficientFirst = 4;  // 4..7: stat coefficients 0..3
constexpr uint8_t kCoefficientLast = 7;
constexpr uint8_t kLongarmor = 10;
constexpr uint8_t kCrasharmor = 11;
constexpr uint8_t kHp = 12;
constexpr uint8_t kGlove = 13;
constexpr uint8_t kPower = 14;
constexpr uint8_t kHpPercent = 15;
constexpr uint8_t kGloveExtra = 16;
constexpr uint8_t kPowerExtra = 17;

// Commander abilities the sums read.
constexpr size_t kAbilityPower = 0;
// These numbers are positions in the ability text as well as in the ability table: in
// u"0000001000" the 1 stands at position 6, which is this ability at level 1.
constexpr size_t kAbilityHp = 6;
constexpr size_t kAbilityGlove = 7;
constexpr size_t kAbilityLongarmor = 8;
constexpr size_t kAbilityCrasharmor = 9;

// Visits the option entries of the filled parts slots 0..3 in order.
template <class F>
void ForEachOption(std::span<const ZGS_MYPART> parts, F&& f) {
    // A shorter span is fine, and entries past the fourth are ignored.
    const size_t slots = parts.size() < 4 ? parts.size() : 4;
    for (size_t i = 0; i < slots; ++i) {
        const ZGS_MYPART& part = parts[i];
        // A slot counts as empty by its number alone; any options still stored in it are skipped.
        if (part.m_iUniqindex == 0) continue;
        for (size_t j = 0; j < part.m_arrOptionkinds.size(); ++j)
            f(part.m_arrOptionkinds[j], part.m_arrOptionvalues[j]);
    }
}

// Adds the values of one option kind over the filled slots, in the options' own units. No match
// gives 0.
float SumOf(std::span<const ZGS_MYPART> parts, uint8_t kind) {
    float sum = 0.f;
    ForEachOption(parts, [&](uint8_t k, float v) {
        if (k == kind) sum += v;
    });
    return sum;
}

}  // namespace

// Returns the amount a commander ability adds to base, without base itself. The table holds a
// percentage per level, and whatever is missing on the way (no level, no loaded table, no entry)
// gives 0 instead of an error.
float csUserManager::GetUserabilityBonus(size_t ability, float base) const {
    if (ability >= m_strAbilitylevels.size()) return 0.f;
    // The levels are kept as text, one character per ability, so u'2' becomes 2. A character below
    // u'0' turns negative and is caught with level 0 on the next line.
    const int32_t level = static_cast<int32_t>(m_strAbilitylevels[ability]) - u'0';
    if (level <= 0) return 0.f;
    const csJsondatas* data = csJsondatas::INSTANCE.get();
    if (data == nullptr || !data->m_Userinfos || !data->m_Userinfos->ABILITYINFO) return 0.f;
    const auto& infos = *data->m_Userinfos->ABILITYINFO;
    if (ability >= infos.size() || !infos[ability].DATAS) return 0.f;
    const std::vector<float>& datas = *infos[ability].DATAS;
    // A level the table has no entry for (a letter past '9', a short table) adds nothing.
    if (static_cast<size_t>(level) > datas.size()) return 0.f;
    // Levels count from 1 and the table from 0, so level 2 reads the second entry. With 7 there
    // and a base of 100, the result is 7.
    const float scaled = datas[static_cast<size_t>(level - 1)] * base;
    return scaled * 0.01f;
}

// Returns the hit points to add on top of base, not the total including it. The parts' percentages
// are taken from the plain base, so they do not build on the ability bonus or on each other.
float csUserManager::GetSpaceshipTotalHp(const jsSpaceship* /*row*/, float base,
                                         std::span<const ZGS_MYPART> parts) const {
    // Each percentage term is rounded down by itself, and flat values are not rounded. With base
    // 333, an ability of 5.5 and a part of 2.5 percent give 18 + 8, where rounding the sum 18.315
    // + 8.325 once would also give 26 but other values can differ.
    float hp = std::floor(GetUserabilityBonus(kAbilityHp, base));
    ForEachOption(parts, [&](uint8_t k, float v) {
        if (k == kHp)
            hp += v;
        else if (k == kHpPercent)
            hp += std::floor(v * base * 0.01f);
    });
    return hp;
}

// The return value is the ability bonus plus the flat options. The extra options leave through
// extra as a fraction, so 30 becomes 0.3; whatever extra held before is overwritten.
float csUserManager::GetSpaceshipGlove(float base, std::span<const ZGS_MYPART> parts, float& extra) const {
    extra = SumOf(parts, kGloveExtra) * 0.01f;
    return GetUserabilityBonus(kAbilityGlove, base) + SumOf(parts, kGlove);
}

// Ability bonus plus flat options, unrounded and without base: 3 percent of 200 plus a part's 4
// gives 10.
float csUserManager::GetSpaceshipLongarmor(float base, std::span<const ZGS_MYPART> parts) const {
    return GetUserabilityBonus(kAbilityLongarmor, base) + SumOf(parts, kLongarmor);
}

float csUserManager::GetSpaceshipCrasharmor(float base, std::span<const ZGS_MYPART> parts) const {
    return GetUserabilityBonus(kAbilityCrasharmor, base) + SumOf(parts, kCrasharmor);
}

// Starts from the ship's own rate, so the result is complete and not just an addition. Options are
// in hundredths: 0.05 with an option of 10 gives 0.15. Without a row the parts are not counted
// either.
float csUserManager::GetSpaceshipCriticalrate(const jsSpaceship* row, std::span<const ZGS_MYPART> parts) {
    if (row == nullptr) return 0.f;
    float rate = row->CRITICALRATE;
    ForEachOption(parts, [&](uint8_t k, float v) {
        if (k == kCriticalrate) rate += v * 0.01f;
    });
    return rate;
}

float csUserManager::GetSpaceshipAp(int32_t /*ap*/, std::span<const ZGS_MYPART> /*parts*/) { return 0.f; }

float csUserManager::GetSpaceshipSpeed(float /*speed*/, std::span<const ZGS_MYPART> /*parts*/) { return 0.f; }

// Only the commander ability counts here; the skill does not affect the result. At 10 percent a
// value of 300 gives 30.
float csUserManager::GetUserabilityAddpower(float value, const jsOperatorskill* /*skill*/) const {
    return GetUserabilityBonus(kAbilityPower, value);
}

// Returns a fraction to scale with, not points: options of 5 and 7 give 0.12. The range type makes
// no difference.
float csUserManager::GetPartsAddpower(int32_t /*rangetype*/, std::span<const ZGS_MYPART> parts) {
    float rate = 0.f;
    ForEachOption(parts, [&](uint8_t k, float v) {
        if (k == kPower) rate += v * 0.01f;
    });
    return rate;
}

// Sums each of the four stat kinds separately, weighted by its factor. The output is cleared
// before the factors are read, so the two arrays must not be the same object.
void csUserManager::GetPartsStatusCoefficient(const std::array<float, 4>& factors,
                                              std::span<const ZGS_MYPART> parts,
                                              std::array<float, 4>& coefficients) {
    coefficients.fill(0.f);
    ForEachOption(parts, [&](uint8_t k, float v) {
        if (k >= kCoefficientFirst && k <= kCoefficientLast) {
            // Kinds 4..7 become positions 0..3; the range test above keeps the index inside both
            // arrays.
            const size_t c = static_cast<size_t>(k - kCoefficientFirst);
            coefficients[c] += factors[c] * v;
        }
    });
}

// The same sums added into one number, for callers that do not need them per stat.
float csUserManager::GetPartsStatusCoefficient(const std::array<float, 4>& factors,
                                               std::span<const ZGS_MYPART> parts) {
    std::array<float, 4> coefficients{};
    GetPartsStatusCoefficient(factors, parts, coefficients);
    return coefficients[0] + coefficients[1] + coefficients[2] + coefficients[3];
}

// Works like GetPartsStatusCoefficient, but takes the weights from the skill's own list, which may
// be absent. Old contents of values are discarded, and a null skill leaves all four at 0.
void csUserManager::Get4Statpartsdata(const jsOperatorskill* skill, std::span<const ZGS_MYPART> parts,
                                      std::array<float, 4>& values) {
    values.fill(0.f);
    // A skill without coefficients (or a short list) weighs its missing kinds 0.
    const std::vector<float>* coeff =
        skill != nullptr && skill->STATUSCOEFFICIENT ? &*skill->STATUSCOEFFICIENT : nullptr;
    ForEachOption(parts, [&](uint8_t k, float v) {
        if (k < kCoefficientFirst || k > kCoefficientLast) return;
        const size_t c = static_cast<size_t>(k - kCoefficientFirst);
        // The list's length is checked for each kind: with three weights, kind 7 asks for position
        // 3 and gets 0.
        const float weight = coeff != nullptr && c < coeff->size() ? (*coeff)[c] : 0.f;
        values[c] += weight * v;
    });
}
