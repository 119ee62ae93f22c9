#pragma once
// What every skill component shares: equipment acts applied to its values by
// key, the operator's four stats, stat functions, the stat coefficient and the
// hit value; and the base that keeps its owner, record, power and spawns.
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/data/jsShiprecords.h"
#include "game/data/jsUnitrecords.h"
#include "game/protocol/zgsOwned.h"

namespace eng {
class GameObject;
class Collider2D;
}  // namespace eng
class csCharacter;
class csTeamloadout;

namespace csSkillvalues {

using Acts = std::vector<jsOperatorequipSkillAct>;
using Stats = std::array<float, 4>;  // GUNNERY, SPEED, JUDGE, TEMPER

// Attack kinds every skill shot and direct hit carries.
inline constexpr int32_t ATTACK_PASSIVE = 1;  // passive weapons
inline constexpr int32_t ATTACK_SKILL = 2;    // active keywords and their effects

// The value after every act whose OBJECT equals `key` exactly, in list order
// (each applied to the last result with factor 1). No list: the value.
float ApplyActs(const Acts* acts, std::string_view key, float value);
// A shot-count key: adds the integer part of each matching act's ATTACKDATA1.
int32_t AddCount(const Acts* acts, std::string_view key, int32_t count);
// An index key ("MISSILETYPE[0].UNIQINDEX"): the last matching act's integer
// part of ATTACKDATA1, or its ATTACKDATA3 read as an integer when `fromtext`
// (a text that is no integer is skipped). None when no act matches.
std::optional<int32_t> ActIndex(const Acts* acts, std::string_view key, bool fromtext = false);
// A name-list key ("MISSILETYPE[0].AXISNAME"): the last matching act's ATTACKDATA3.
std::optional<std::string> ActText(const Acts* acts, std::string_view key);

// The team's parts (empty without a team).
std::span<const ZGS_MYPART> PartsOf(const csTeamloadout* team);
// The operator's four stats from the team's parts; all 0 without a user state
// or a team (a preview).
Stats OperatorStats(const jsOperatorskill& skill, const csTeamloadout* team);
// The distinct stat-function names of the four stat pairs, in stat order.
std::vector<std::string> StatFunctions(const jsOperatorskill& skill);
// A named stat function of the skill; none when its pairs do not list the name
// or the tables cannot compute it (logged).
std::optional<float> StatFunction(const Acts* acts, const jsOperatorskill& skill, const Stats& stats,
                                  std::string_view name, float rate = 1);
// The stat coefficient of the power: "SF_POWER" as a stat function (1 when the
// skill does not list it) ...
float CoefficientByFunction(const Acts* acts, const jsOperatorskill& skill, const Stats& stats);
// ... or by the coefficient table: 1 + the sum over its n entries of
// (stats[i] + table[i] - 1/n); 1 when no stat names "SF_POWER".
float CoefficientByTable(const jsOperatorskill& skill, const Stats& stats);
// The hit value: added power plus the ceiling of power x coefficient.
float Power(float addpower, float power, float coefficient);

// The unit a trigger contact touched: the collider's grandparent's unit, or
// (with `parentfallback`) its parent's. None when neither carries one.
csCharacter* UnitOfCollider(const eng::Collider2D* other, bool parentfallback = false);
// Whether a skill of `owner` may harm `unit`: both there, sides differ.
bool IsFoe(const csCharacter* owner, const csCharacter* unit);

}  // namespace csSkillvalues

// The base of the skill effect components: the owner (never owned), the
// record, the power quantities, and the objects the component spawned, which
// it destroys when it is destroyed.
class csSkillcomponent : public eng::Component {
public:
    eng::Ref<csCharacter> m_lpOwner;
    std::shared_ptr<const jsOperatorskill> m_lpSkill;
    float m_fPower = 0;
    float m_fCoefficient = 1;
    float m_fAddpower = 0;

    // Added power plus the ceiling of power x coefficient.
    float SKILLPOWER() const { return csSkillvalues::Power(m_fAddpower, m_fPower, m_fCoefficient); }
    // Keeps `spawned` to destroy it with the component (none is ignored).
    void OwnSpawned(eng::GameObject* spawned);
    // Destroys what was spawned so far.
    void DestroySpawned();
    void OnDestroy() override;

protected:
    std::vector<eng::Ref<eng::GameObject>> m_lstSpawned;
};
