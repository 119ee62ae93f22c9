#pragma once
// The home world's replies the player's state applies: a map tile unlocked, a decoy placed or
// withdrawn, a research level raised, essences exchanged; and the refusals of the home world's
// requests (the extra store's among them).

#include <cstdint>
#include <string>

struct ZGS_CHANGE_ESSENCECHIP_PUBLIC_SUCC_U;
struct ZGS_CHANGE_ESSENCECHIP_SUCC_U;
struct ZGS_GET_MOSUNG_MAP_SUCC_U;
struct ZGS_PLACEMENT_DECOY;
struct ZGS_PLACEMENT_DECOY_SUCC_U;
struct ZGS_RESEARCH_LEVELUP_SUCC_U;
struct ZGS_RESEARCH_LEVELUP_TARGET_SUCC_U;
struct ZGS_UNLOCK_MOSUNG_MAP_SUCC_U;
struct ZGS_WITHDRAW_DECOY_SUCC_U;
class csReplyTable;
class csUserManager;
struct csReplyContext;

namespace homeworldreplies {

inline constexpr int32_t kMapTiles = 24;

// Whether a reply's level character can be written at position n of the level string: a position
// inside the string and a digit.
bool LevelFits(const std::u16string& levels, int32_t n, const std::u16string& levelchar);
// Writes it; false (nothing changed) when it does not fit.
bool SetAbilityLevel(std::u16string& levels, int32_t n, const std::u16string& levelchar);

// The map as the login applies it, and one new mail when a decoy was withdrawn since with its
// rewards mailed.
void ApplyMosungMapFetched(csUserManager& um, const ZGS_GET_MOSUNG_MAP_SUCC_U& rec);
// A tile inside the map: the crystals left, and the tile's element (0 to 4) counted.
void ApplyUnlockMosungMapSucc(csUserManager& um, const ZGS_UNLOCK_MOSUNG_MAP_SUCC_U& rec);
// The quest counts; a placement paid with fuel (the level screen's) lowers the fuel items the
// reply lists, one without (the placement screen's) counts one more placement today.
void ApplyPlacementDecoySucc(csUserManager& um, const ZGS_PLACEMENT_DECOY_SUCC_U& rec,
                             const ZGS_PLACEMENT_DECOY& asked);
// The new-mail count when the rewards went by mail.
void ApplyWithdrawDecoySucc(csUserManager& um, const ZGS_WITHDRAW_DECOY_SUCC_U& rec);
// The ability's level and the points left; nothing for an ability the tables lack or a level
// that does not fit.
void ApplyResearchLevelupSucc(csUserManager& um, const ZGS_RESEARCH_LEVELUP_SUCC_U& rec,
                              const csReplyContext& context);
// The item totals, gold, crystals, quest counts and the ability's level (when it fits).
void ApplyResearchLevelupTargetSucc(csUserManager& um, const ZGS_RESEARCH_LEVELUP_TARGET_SUCC_U& rec);
// The item totals (and the quest counts of an operator's own essence).
void ApplyChangeEssencechipSucc(csUserManager& um, const ZGS_CHANGE_ESSENCECHIP_SUCC_U& rec);
void ApplyChangeEssencechipPublicSucc(csUserManager& um, const ZGS_CHANGE_ESSENCECHIP_PUBLIC_SUCC_U& rec);

void RegisterReplies(csReplyTable& t);

}  // namespace homeworldreplies
