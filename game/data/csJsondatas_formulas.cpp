// Power formulas: a skill's value for a formula code, an operator's basic
// power and its text, and a fleet team's power. All arithmetic is 32-bit
// float, as the numbers the screens and battles compare were made that way.
#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include "engine/text/Format.h"
#include "engine/text/Utf.h"
#include "game/data/csJsondatas.h"
#include "game/data/csTableError.h"
#include "game/protocol/zgsOwned.h"

namespace {

// Applies every change aimed at one of `objects`, in order, with factor 1.
float ApplyChanges(float value, const std::vector<jsOperatorequipSkillAct>* changes,
                   std::initializer_list<std::string_view> objects) {
    // A null list means no changes: the value comes back as it was given.
    if (changes == nullptr) return value;
    for (const jsOperatorequipSkillAct& act : *changes) {
        if (!act.OBJECT) continue;
        // Whole names are compared, so an act aimed at another object of the same skill is passed
        // over and leaves the value alone.
        if (std::find(objects.begin(), objects.end(), std::string_view(*act.OBJECT)) == objects.end())
            continue;
        // Each result feeds the next act, so the list order matters: 4, plus 2, times 1.5 gives 9,
        // while 4 times 1.5, plus 2 gives 8.
        value = csJsondatas::GetEquipsk8illAppltydata(act, value, 1.0f);
    }
    return value;
}

// Gives the first missile of the skill, by reference into it, so the skill must outlive the
// result. An absent list and an empty one both throw, which lets callers read the fields without a
// check.
const jsAttackMissile& FirstMissile(const jsOperatorskill& skill) {
    if (!skill.MISSILETYPE || skill.MISSILETYPE->empty())
        throw csTableError("skill of operator " + std::to_string(skill.OPERATORINDEX) +
                           " has no MISSILETYPE");
    return skill.MISSILETYPE->front();
}

// A float bonus shown as a whole number: toward zero, held inside int32.
int32_t TruncateToInt(float v) {
    // NaN and both infinities give 0. This test and the two below come before the cast, since
    // casting a float that does not fit an int32 is undefined.
    if (!std::isfinite(v)) return 0;
    // As a float this limit rounds up to 2147483648, so the test must be >=. The next lower float,
    // 2147483520, fits.
    if (v >= 2147483647.0f) return INT32_MAX;
    if (v <= -2147483648.0f) return INT32_MIN;
    return static_cast<int32_t>(v);
}

}  // namespace

// Fills the table with status index -> share of SKILLCOEFFICIENT, split evenly among the statuses
// whose pair names the code. With 0.3 and the code named by PT_GUNNERY and PT_JUDGE, the result is
// {0: 0.15, 2: 0.15}.
void csJsondatas::GetCoefficient(const jsOperatorskill& skill, std::string_view code,
                                 csIntTable<float>& coefficients) const {
    // Cleared before the early returns, so a table used for several codes holds no entries of an
    // earlier call.
    coefficients.clear();
    if (!skill.STATUSCOEFFICIENT_META) return;
    const jsStatuscoeffMeta& meta = *skill.STATUSCOEFFICIENT_META;
    // The position here becomes the key in the table, and GetTotalcoeffnparts uses that key as the
    // index into its status values. Callers must therefore give the values in this same order.
    const std::optional<std::vector<std::string>>* statuses[4] = {&meta.PT_GUNNERY, &meta.PT_SPEED,
                                                                  &meta.PT_JUDGE, &meta.PT_TEMPER};
    // Statuses whose pair names the code, and the coefficient name they share.
    int32_t named[4];
    int32_t count = 0;
    const std::string* name = nullptr;
    for (int32_t i = 0; i < 4; ++i) {
        const auto& pair = *statuses[i];
        // A pair is {coefficient name, code}. One with fewer than two elements counts as not
        // naming the code.
        if (!pair || pair->size() < 2 || (*pair)[1] != code) continue;
        // One name is resolved to one value for all the statuses found, so pairs that disagree
        // cannot be served and throw.
        if (name != nullptr && *name != (*pair)[0])
            throw csTableError("skill of operator " + std::to_string(skill.OPERATORINDEX) + ": code " +
                               std::string(code) + " has two coefficient names, '" + *name + "' and '" +
                               (*pair)[0] + "'");
        name = &(*pair)[0];
        named[count++] = i;
    }
    // Past this point name is set and count is at least 1, which the dereference and the division
    // below rely on.
    if (count == 0) return;
    // Another coefficient name gives 0, but its entries still go into the table: the X form of
    // GetTotalcoeffnparts works with the number of entries.
    const float x = *name == "SKILLCOEFFICIENT" ? skill.SKILLCOEFFICIENT : 0.0f;
    for (int32_t k = 0; k < count; ++k) coefficients.emplace(named[k], x / static_cast<float>(count));
}

// Works in two stages: formula.B selects the base b from the skill, then the coefficients of the
// code are combined with the status values, in the X form or by plain addition. A code without a
// formula throws.
float csJsondatas::GetTotalcoeffnparts(const std::vector<jsOperatorequipSkillAct>* changes,
                                       const jsOperatorskill& skill, std::span<const float> statuses,
                                       std::string_view code, int32_t level, float factor) const {
    const auto info = m_hashSkillinfos.find(code);
    if (info == m_hashSkillinfos.end())
        throw csTableError("the skill formulas have no code '" + std::string(code) + "'");
    const jsSkillname& formula = *info->second;
    const std::string_view B = formula.B ? std::string_view(*formula.B) : std::string_view{};
    // Made a float so that the quotient keeps its fraction: level 4 over ATTACKDATA2 of 8 is 0.5.
    const float lv = static_cast<float>(level);

    // Stays 0 for an absent B or one that no branch knows. That is no error: the plain form then
    // gives just the coefficients plus statuses.
    float b = 0.0f;
    if (B == "ATTACKDATA1") {
        // The caller's factor plays no part in this base.
        b = ApplyChanges(skill.ATTACKDATA1, changes, {"ONGOINGTIME1.CHANGE"});
    } else if (B == "ATTACKDATA2") {
        // The factor scales the base before the changes see it: 8 x 2 = 16, then plus 2, times 3,
        // minus 4 gives 50.
        b = ApplyChanges(skill.ATTACKDATA2 * factor, changes,
                         {"HP2.CHANGE", "INCREASEHEALING2.CHANGE", "SHIELD2.CHANGE"});
    } else if (B == "USERLEVEL*ATTACKDATA1") {
        b = skill.ATTACKDATA1 * lv;
    } else if (B == "USERLEVEL/ATTACKDATA2") {
        b = lv / skill.ATTACKDATA2;
    } else if (B == "MISSILETYPE.POWER" || B == "MISSILETYPE.POWERPERCENT") {
        // With a base of 1 the X form gives the bare sum of status plus coefficient.
        b = 1.0f;
    } else if (B == "MISSILETYPE.TIME") {
        b = FirstMissile(skill).TIME;
    } else if (B == "MISSILETYPE.SPEED") {
        b = ApplyChanges(FirstMissile(skill).SPEED, changes, {"MISSILETYPE[0].SPEED"});
    }

    csIntTable<float> coefficients;
    GetCoefficient(skill, code, coefficients);
    // The range is checked when a status is read, so a short span fails only if the code names a
    // status beyond its end.
    const auto status = [&](int32_t i) {
        if (i < 0 || static_cast<size_t>(i) >= statuses.size())
            throw std::out_of_range("GetTotalcoeffnparts: status " + std::to_string(i) + " not given");
        return statuses[static_cast<size_t>(i)];
    };
    // X form: each of the n entries takes off b / n, which together cancel the b that r starts
    // with and leave b x the sum of (status + coefficient). Without entries the loop does not run,
    // so there is no division by n = 0 and the result is b.
    if (formula.FF && *formula.FF == "X") {
        const float n = static_cast<float>(coefficients.size());
        float r = b;
        for (const auto& [i, c] : coefficients) r += b * (status(i) + c) - b / n;
        return r;
    }
    // Plain form: statuses and coefficients are added to the base, not scaled by it: 4 + (0.3 +
    // 0.2) = 4.5.
    for (const auto& [i, c] : coefficients) b += c + status(i);
    return b;
}

// Gives the two terms that both the power and its text are built from, so the two agree. base is
// the first weapon stat for the operator's star and level; sum adds up the ATTACKDATA of the
// awakening steps reached, at the operator's element.
void csJsondatas::OperatorPowerTerms(const jsOperatordata& data, const ZGS_MYOPERATOR& my, float& base,
                                     float& sum) const {
    const auto star = m_hashWeaponstats.find(data.STAR);
    if (star == m_hashWeaponstats.end()) csMissingEntry("the weapon stats", data.STAR);
    // An empty stat list is treated like a missing level, so the read of its first element below
    // has something to read.
    const auto level = star->second.find(my.m_iLevel);
    if (level == star->second.end() || level->second.empty())
        csMissingEntry("the weapon stats of star " + std::to_string(data.STAR), my.m_iLevel);
    base = level->second[0];
    sum = 0.0f;
    // Steps start at 1, so an unawakened operator has sum 0 and needs no step entry. Each step up
    // to m_iAwaken must be in the table; a gap is an error, not a zero.
    for (int32_t s = 1; s <= my.m_iAwaken; ++s) {
        const auto step = m_hashOperatorAwakens.find(s);
        if (step == m_hashOperatorAwakens.end()) csMissingEntry("the awakening steps", s);
        // The element is the index into the list. A negative one is caught before the cast to
        // size_t, which would turn it into a huge number.
        const auto& attack = step->second->ATTACKDATA;
        if (!attack || data.ELEMENT < 0 || static_cast<size_t>(data.ELEMENT) >= attack->size())
            csMissingEntry("the ATTACKDATA of awakening step " + std::to_string(s), data.ELEMENT);
        sum += (*attack)[static_cast<size_t>(data.ELEMENT)];
    }
}

// The awakening sum is a fraction of the base: base 110 and sum 0.25 give 137.5. The skill and
// both part lists do not affect the result.
float csJsondatas::GetOperatorBasicPower(const jsOperatorskill* /*skill*/,
                                         const std::vector<ZGS_MYPART>* /*parts*/, const jsOperatordata& data,
                                         const ZGS_MYOPERATOR& my,
                                         const std::vector<ZGS_MYPART>* /*extra*/) const {
    float base = 0, sum = 0;
    OperatorPowerTerms(data, my, base, sum);
    return base + base * sum;
}

// Shows the base and the bonus apart, where GetOperatorBasicPower adds them: base 110 with bonus
// 27.5 becomes 110 and +27. The bonus part is left out without awakening or when the sum is not
// above zero.
std::string csJsondatas::GetOperatorBasicPowerText(const jsOperatorskill* /*skill*/,
                                                   const std::vector<ZGS_MYPART>* /*parts*/,
                                                   const jsOperatordata& data, const ZGS_MYOPERATOR& my,
                                                   const std::vector<ZGS_MYPART>* /*extra*/) const {
    float base = 0, sum = 0;
    OperatorPowerTerms(data, my, base, sum);
    std::string text = eng::ToString(base);
    // The colour tag stays open: the label ends there.
    if (my.m_iAwaken >= 1 && sum > 0.0f)
        text += "<color=#24E700>+" + std::to_string(TruncateToInt(sum * base));
    return text;
}

// Variant without a roster: the list passed on is empty, so rosterflag 0 adds nothing here.
float csJsondatas::GetTeamBasicPower(int32_t rosterflag, std::optional<std::span<const ZGS_MYPART>> parts,
                                     std::span<const ZGS_MYOPERATOR> team,
                                     std::optional<std::span<const ZGS_MYSPACESHIPEQUIP>> equips,
                                     std::nullptr_t, int32_t bonus) const {
    return TeamBasicPower(rosterflag, parts, team, equips, {}, bonus);
}

// Sums the operators' power into M first, then builds N from it. Percent bonuses of parts and
// equipment are taken from M, so they add up and do not compound, and M must be complete before
// either is applied.
float csJsondatas::TeamBasicPower(int32_t rosterflag, std::optional<std::span<const ZGS_MYPART>> parts,
                                  std::span<const ZGS_MYOPERATOR> team,
                                  std::optional<std::span<const ZGS_MYSPACESHIPEQUIP>> equips,
                                  const std::vector<const ZGS_MYOPERATOR*>& roster, int32_t bonus) const {
    if (team.size() < 4) throw std::invalid_argument("GetTeamBasicPower: a fleet team has four slots");
    // An empty first slot ends the whole calculation: roster, parts, equipment and bonus are
    // dropped as well.
    if (team[0].m_iOperatorindex == 0) return 0.0f;

    const auto kind = [this](int32_t index) -> const jsOperatordata& {
        const auto it = m_hashOperators.find(index);
        if (it == m_hashOperators.end()) csMissingEntry("the operator table", index);
        return *it->second;
    };
    // The skill type an operator must have to count in the slot of the same index.
    static constexpr std::string_view kRoles[4] = {"WEAPON", "PASSIVE", "PASSIVE", "ACTIVE"};

    float M = 0.0f;
    // Only the first nkinds elements are set, so searches must stop there.
    int32_t teamkinds[4];
    int32_t nkinds = 0;
    for (size_t i = 0; i < 4; ++i) {
        const ZGS_MYOPERATOR& slot = team[i];
        if (slot.m_iOperatorindex == 0) continue;
        // Noted before the skill check: an operator that adds nothing in its slot still counts as
        // a team member for the roster pass.
        teamkinds[nkinds++] = slot.m_iOperatorindex;
        const jsOperatordata& data = kind(slot.m_iOperatorindex);
        const auto step = data.AWAKENDATA.find(slot.m_iAwaken);
        if (step == data.AWAKENDATA.end())
            csMissingEntry("the awakening skills of operator " + std::to_string(slot.m_iOperatorindex),
                           slot.m_iAwaken);
        // Only the first skill of each type's list is checked. The break lets an operator count at
        // most once in its slot; with no match it adds nothing, and that is no error.
        for (const auto& [type, skills] : step->second) {
            if (skills.empty() || !skills.front().SKILLTYPE || *skills.front().SKILLTYPE != kRoles[i])
                continue;
            M += GetOperatorBasicPower(&skills.front(), nullptr, data, slot);
            break;
        }
    }

    if (rosterflag == 0) {
        for (const ZGS_MYOPERATOR* owned : roster) {
            // Compared by operator kind, not by unique index, so a second copy of a kind in the
            // team is skipped too.
            if (std::find(teamkinds, teamkinds + nkinds, owned->m_iOperatorindex) != teamkinds + nkinds)
                continue;
            const jsOperatordata& data = kind(owned->m_iOperatorindex);
            // Its weapon skill is what screens pass along; a roster operator without one is broken data.
            const jsOperatorskill* weapon = nullptr;
            // A missing step, a missing WEAPON entry and an empty list all leave weapon null and
            // end in the same error below.
            if (const auto step = data.AWAKENDATA.find(owned->m_iAwaken); step != data.AWAKENDATA.end())
                if (const auto list = step->second.find("WEAPON");
                    list != step->second.end() && !list->second.empty())
                    weapon = &list->second.front();
            if (weapon == nullptr)
                csMissingEntry("the weapon skills of operator " + std::to_string(owned->m_iOperatorindex),
                               owned->m_iAwaken);
            M += GetOperatorBasicPower(weapon, nullptr, data, *owned);
        }
    }

    float N = M;
    if (parts) {
        float extra = 0.0f;
        // A statement of its own, because the call fills extra, which the next line reads.
        const float p = PartsAddpower(*parts, extra);
        // With M = 510, extra = 50 and p = 0.15 this is 510 + (50 + 76.5) = 636.5.
        N = M + (extra + M * p);
    }
    if (equips) {
        for (const ZGS_MYSPACESHIPEQUIP& equip : *equips) {
            // The owned item carries its rank in UTF-16, while the tables are searched by UTF-8
            // keys.
            const std::string rank = eng::Utf16ToUtf8(equip.m_strRank);
            const int32_t level = GetSpaceshipequipLevelinfo(rank, equip.m_iExp);
            for (const int32_t t : equip.m_arrOptions) {
                // Values below 1 hold no option. Skipping them also keeps a negative number away
                // from the size_t casts below.
                if (t < 1) continue;
                if (static_cast<size_t>(t) >= m_hashSpaceshipequipdatas.size() ||
                    !m_hashSpaceshipequipdatas[static_cast<size_t>(t)])
                    csMissingEntry("the spaceship equipment options", t);
                // Rank and level are looked up for every option, also for those that add nothing,
                // so a gap in the table shows as an error whatever the option is.
                const auto& byrank = *m_hashSpaceshipequipdatas[static_cast<size_t>(t)];
                const auto values = byrank.find(rank);
                if (values == byrank.end())
                    throw csTableError("spaceship equipment option " + std::to_string(t) + " has no rank '" +
                                       rank + "'");
                const auto v = values->second.find(level);
                if (v == values->second.end())
                    csMissingEntry("spaceship equipment option " + std::to_string(t) + " of rank " + rank,
                                   level);
                if (t == 2) N += M * v->second * 0.01f;  // attack percent, of the operators' power alone
            }
        }
    }
    // The bonus comes last, so no percentage raises it.
    return N + static_cast<float>(bonus);
}

// Returns the percent options as a fraction and writes the flat ones to extra. Options of kind 14
// with 10 and 5 and one of kind 17 with 50 give 0.15 and extra = 50.
float csJsondatas::PartsAddpower(std::span<const ZGS_MYPART> parts, float& extra) {
    if (parts.size() < 4) throw std::invalid_argument("GetPartsAddpower: a fleet team has four parts");
    constexpr uint8_t kRateOption = 14;  // percent of the operators' power
    constexpr uint8_t kFlatOption = 17;  // flat power
    // Overwritten, not added to. If the size check above throws, the caller's value is untouched.
    extra = 0.f;
    float rate = 0.f;
    for (size_t i = 0; i < 4; ++i) {
        const ZGS_MYPART& part = parts[i];
        // Unique index 0 marks an empty slot; whatever its option arrays hold is ignored.
        if (part.m_iUniqindex == 0) continue;
        // Kinds and values are parallel arrays. The same kind may occur several times in a part,
        // and its values add up.
        for (size_t k = 0; k < part.m_arrOptionkinds.size(); ++k) {
            if (part.m_arrOptionkinds[k] == kRateOption)
                rate += part.m_arrOptionvalues[k] * 0.01f;
            else if (part.m_arrOptionkinds[k] == kFlatOption)
                extra += part.m_arrOptionvalues[k];
        }
    }
    return rate;
}
