#pragma once
// The item-feeding screens' replies as the player's state applies them: the operator exp and
// mental items, the striker exp-up and mental-up. The fed unit is filed under the one the request
// named.

struct ZGS_EXPUP_MYSTRIKER;
struct ZGS_EXPUP_MYSTRIKER_SUCC_U;
struct ZGS_HEALING_OUT_OPERATOR_SUCC_U;
struct ZGS_MENTALUP_MYSTRIKER;
struct ZGS_MENTALUP_MYSTRIKER_SUCC_U;
struct ZGS_USE_OPERATOR_ITEM;
struct ZGS_USE_OPERATOR_ITEM_SUCC_U;
class csReplyTable;
class csUserManager;

namespace feedingreplies {

// The held stacks the reply lists, the new-quest counts, the operator asked for with its team slots.
void ApplyUseOperatorItem(csUserManager& um, const ZGS_USE_OPERATOR_ITEM_SUCC_U& rec,
                          const ZGS_USE_OPERATOR_ITEM& asked);
// A use on an operator in a bed ends its healing: the bed and the hearts follow, the operator's
// record comes with the use reply.
void ApplyUseHealingOut(csUserManager& um, const ZGS_HEALING_OUT_OPERATOR_SUCC_U& rec);
// The chips held, the consumed strikers gone, the fed striker asked for.
void ApplyExpupMystriker(csUserManager& um, const ZGS_EXPUP_MYSTRIKER_SUCC_U& rec,
                         const ZGS_EXPUP_MYSTRIKER& asked);
// The mental items held, the striker asked for.
void ApplyMentalupMystriker(csUserManager& um, const ZGS_MENTALUP_MYSTRIKER_SUCC_U& rec,
                            const ZGS_MENTALUP_MYSTRIKER& asked);

void RegisterReplies(csReplyTable& t);

}  // namespace feedingreplies
