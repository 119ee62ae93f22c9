#pragma once
// The operator screens' replies as the player's state applies them: the detail screen's level-up,
// awakening and recruitment, the rank-up and the level reset. The returned operator is filed under the
// operator the request named.

struct ZGS_BUY_OPERATOR_SUCC_U;
struct ZGS_EQUIP_OPERATOREQUIP;
struct ZGS_EQUIP_OPERATOREQUIP_SUCC_U;
struct ZGS_HEALING_SET_OPERATORS_SUCC_U;
struct ZGS_LEVELUP_OPERATOREQUIP_SUCC_U;
struct ZGS_LOCK_OPERATOREQUIP_SUCC_U;
struct ZGS_OPERATOR_LEVELUP;
struct ZGS_OPERATOR_LEVELUP_SUCC_U;
class csReplyTable;
class csUserManager;

namespace operatorreplies {

// Gold, quests, materials, the operator asked for with its team slots.
void ApplyOperatorLevelup(csUserManager& um, const ZGS_OPERATOR_LEVELUP_SUCC_U& rec,
                          const ZGS_OPERATOR_LEVELUP& asked);

// The price's stack as the reply gives it, the recruited operator with its team slots.
void ApplyBuyOperator(csUserManager& um, const ZGS_BUY_OPERATOR_SUCC_U& rec);

// The piece worn or taken off; taken off, no piece is left worn by the operator.
void ApplyEquipOperatorequip(csUserManager& um, const ZGS_EQUIP_OPERATOREQUIP_SUCC_U& rec,
                             const ZGS_EQUIP_OPERATOREQUIP& asked);

// The levelled piece, the pieces fed to it gone, the chip stacks held.
void ApplyLevelupOperatorequip(csUserManager& um, const ZGS_LEVELUP_OPERATOREQUIP_SUCC_U& rec);
// The piece's lock.
void ApplyLockOperatorequip(csUserManager& um, const ZGS_LOCK_OPERATOREQUIP_SUCC_U& rec);

// The beds the reply sets and the new-quest counts.
void ApplyHealingSetOperators(csUserManager& um, const ZGS_HEALING_SET_OPERATORS_SUCC_U& rec);

void RegisterReplies(csReplyTable& t);

}  // namespace operatorreplies
