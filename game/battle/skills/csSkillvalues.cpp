/*
 * Turns table records into the numbers a skill fires with. Equipment acts are matched by key and
 * folded over a value, a count, an index or a text, while the operator's four stats go through
 * named functions or a coefficient table to scale the power. The free functions keep no state, and
 * missing acts, tables or user state lead to a neutral result instead of a failure. The component
 * methods at the end track spawned objects through handles, so that they go when the component
 * goes.
 */
#include "game/battle/skills/csSkillvalues.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/debug/Debug.h"
#include "engine/physics/Collider2D.h"
#include "game/battle/csCharacter.h"
#include "game/data/csJsondatas.h"
#include "game/data/csTableError.h"
#include "game/state/csTeamloadout.h"
#include "game/state/csUserManager.h"

namespace csSkillvalues {

namespace {

// An act without an OBJECT matches no key, not even an empty one. The comparison is byte for byte,
// so case and trailing spaces count.
bool Matches(const jsOperatorequipSkillAct& act, std::string_view key) {
    return act.OBJECT && std::string_view(*act.OBJECT) == key;
}

}  // namespace

// List order matters because each act works on the previous result: 10 with an add of 2 and then a
// factor of 3 gives 36, while the reverse order would give 32.
float ApplyActs(const Acts* acts, std::string_view key, float value) {
    if (!acts) return value;
    for (const jsOperatorequipSkillAct& act : *acts)
        if (Matches(act, key)) value = csJsondatas::GetEquipsk8illAppltydata(act, value, 1);
    return value;
}

// APPLYTYPE plays no part here. Each act is truncated on its own before adding, so 3 with acts of
// 2.9 and 1 gives 3 + 2 + 1 = 6.
int32_t AddCount(const Acts* acts, std::string_view key, int32_t count) {
    if (!acts) return count;
    for (const jsOperatorequipSkillAct& act : *acts) {
        if (!Matches(act, key) || !std::isfinite(act.ATTACKDATA1)) continue;
        // A double holds every int32_t exactly, so the sum can leave the range and be clamped
        // before the cast, which would be undefined for a value outside it.
        const double sum = static_cast<double>(count) + std::trunc(static_cast<double>(act.ATTACKDATA1));
        count = static_cast<int32_t>(std::clamp(sum, -2147483648.0, 2147483647.0));
    }
    return count;
}

std::optional<int32_t> ActIndex(const Acts* acts, std::string_view key, bool fromtext) {
    std::optional<int32_t> index;
    if (!acts) return index;
    for (const jsOperatorequipSkillAct& act : *acts) {
        if (!Matches(act, key)) continue;
        if (fromtext) {
            if (!act.ATTACKDATA3) continue;
            const std::string& t = *act.ATTACKDATA3;
            int32_t v = 0;
            const auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), v);
            // The whole text must be consumed: "17" gives 17, while "12x" stops at the x and
            // leaves an index found earlier in place.
            if (ec == std::errc() && end == t.data() + t.size()) index = v;
            continue;
        }
        const float d = act.ATTACKDATA1;
        // The bounds keep the cast defined; NaN, infinities and values outside them are passed
        // over like a text that does not parse.
        if (std::isfinite(d) && d > -2147483648.f && d < 2147483648.f) index = static_cast<int32_t>(d);
    }
    return index;
}

// A later matching act without a text does not clear the one found before it.
std::optional<std::string> ActText(const Acts* acts, std::string_view key) {
    std::optional<std::string> text;
    if (!acts) return text;
    for (const jsOperatorequipSkillAct& act : *acts)
        if (Matches(act, key) && act.ATTACKDATA3) text = *act.ATTACKDATA3;
    return text;
}

// The span views the team's own list without copying it, so it must not outlive the team or a
// change to that list.
std::span<const ZGS_MYPART> PartsOf(const csTeamloadout* team) {
    return team ? std::span<const ZGS_MYPART>(team->m_Parts) : std::span<const ZGS_MYPART>();
}

Stats OperatorStats(const jsOperatorskill& skill, const csTeamloadout* team) {
    Stats stats{};
    if (csUserManager::INSTANCE && team) csUserManager::Get4Statpartsdata(&skill, PartsOf(team), stats);
    return stats;
}

std::vector<std::string> StatFunctions(const jsOperatorskill& skill) {
    std::vector<std::string> names;
    if (const auto& meta = skill.STATUSCOEFFICIENT_META)
        for (const auto* row : {&meta->PT_GUNNERY, &meta->PT_SPEED, &meta->PT_JUDGE, &meta->PT_TEMPER})
            if (*row && (*row)->size() > 1 &&
                std::find(names.begin(), names.end(), (**row)[1]) == names.end())
                names.push_back((**row)[1]);
    return names;
}

std::optional<float> StatFunction(const Acts* acts, const jsOperatorskill& skill, const Stats& stats,
                                  std::string_view name, float rate) {
    const std::vector<std::string> names = StatFunctions(skill);
    // Checking the list first keeps a skill that simply lacks the function out of the error log.
    if (std::find(names.begin(), names.end(), name) == names.end()) return std::nullopt;
    const csJsondatas* data = csJsondatas::INSTANCE.get();
    if (!data) return std::nullopt;
    try {
        return data->GetTotalcoeffnparts(acts, skill, stats, name, 0, rate);
    } catch (const csTableError& e) {
        // Only table errors end here as "no value"; any other exception still reaches the caller.
        eng::Debug::LogError(fmt::format("skill function {} skipped: {}", name, e.what()));
        return std::nullopt;
    }
}

float CoefficientByFunction(const Acts* acts, const jsOperatorskill& skill, const Stats& stats) {
    return StatFunction(acts, skill, stats, "SF_POWER").value_or(1.f);
}

float CoefficientByTable(const jsOperatorskill& skill, const Stats& stats) {
    const csJsondatas* data = csJsondatas::INSTANCE.get();
    if (!data) return 1.f;
    csIntTable<float> table;
    try {
        data->GetCoefficient(skill, "SF_POWER", table);
    } catch (const csTableError& e) {
        eng::Debug::LogError(fmt::format("skill coefficient skipped: {}", e.what()));
        return 1.f;
    }
    if (table.empty()) return 1.f;
    const float n = static_cast<float>(table.size());
    float r = 1.f;
    for (const auto& [i, c] : table)
        if (i >= 0 && i < 4) r += stats[static_cast<size_t>(i)] + c - 1.f / n;
    return r;
}

// Only the product is rounded up, not the added power: 5 added to 10 x 1.01 gives 5 + 11 = 16.
float Power(float addpower, float power, float coefficient) {
    return addpower + std::ceil(power * coefficient);
}

// The grandparent wins when both levels carry a unit. The parent is also tried when a grandparent
// exists but has no unit, provided the caller allows it.
csCharacter* UnitOfCollider(const eng::Collider2D* other, bool parentfallback) {
    eng::GameObject* p = other ? other->gameObject()->parent() : nullptr;
    eng::GameObject* gp = p ? p->parent() : nullptr;
    if (gp)
        if (csCharacter* c = gp->GetComponent<csCharacter>()) return c;
    return parentfallback && p ? p->GetComponent<csCharacter>() : nullptr;
}

bool IsFoe(const csCharacter* owner, const csCharacter* unit) {
    return owner && unit && owner->TEAMNUMBER() != unit->TEAMNUMBER();
}

}  // namespace csSkillvalues

void csSkillcomponent::OwnSpawned(eng::GameObject* spawned) {
    if (!spawned) return;
    // Drop the handles of objects already gone, so a long-running skill's list stays short.
    std::erase_if(m_lstSpawned, [](const eng::Ref<eng::GameObject>& r) { return !r; });
    m_lstSpawned.emplace_back(spawned);
}

// Handles whose object died earlier are skipped, and the cleared list makes a second call do
// nothing.
void csSkillcomponent::DestroySpawned() {
    for (eng::Ref<eng::GameObject>& r : m_lstSpawned)
        if (r) eng::Destroy(r.get());
    m_lstSpawned.clear();
}

// A subclass that overrides this has to call it, or its spawned objects stay behind.
void csSkillcomponent::OnDestroy() { DestroySpawned(); }
