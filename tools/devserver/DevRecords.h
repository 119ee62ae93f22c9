/*
 * Gives the fixture loader one overloaded name, Load, whose version is picked at compile time from
 * the type of the record passed in. The caller creates the record and hands it over by reference,
 * while the JSON stays read-only. No overload returns a status, so a caller that must know of a
 * failure can learn it only from an exception. A new record type needs a declaration here and a
 * definition with the same signature: without the second, a call compiles but does not link.
 */
#pragma once
// The records the development player's fixture files hold, each read from a JSON object by field
// name (DevJson.h says how).

#include <nlohmann/json.hpp>

#include "game/protocol/chsProtocol.h"
#include "game/protocol/zgsAbyss.h"
#include "game/protocol/zgsDecoy.h"
#include "game/protocol/zgsExplore.h"
#include "game/protocol/zgsExtrastore.h"
#include "game/protocol/zgsGongji.h"
#include "game/protocol/zgsHealing.h"
#include "game/protocol/zgsInvasion.h"
#include "game/protocol/zgsLobbyedit.h"
#include "game/protocol/zgsLoginreply.h"
#include "game/protocol/zgsMail.h"
#include "game/protocol/zgsMarketplanet.h"
#include "game/protocol/zgsMoneyhistory.h"
#include "game/protocol/zgsMosung.h"
#include "game/protocol/zgsOwned.h"
#include "game/protocol/zgsPvpinfo.h"
#include "game/protocol/zgsPvpstore.h"
#include "game/protocol/zgsQuest.h"
#include "game/protocol/zgsRanking.h"
#include "game/protocol/zgsUserinfo.h"
#include "game/protocol/zgsUserteam.h"

namespace devserver {

using Json = nlohmann::json;

void Load(const Json& j, ZGS_MYITEM& r);
void Load(const Json& j, ZGS_MYHEALSLOT& r);
void Load(const Json& j, ZGS_MYOPERATOR& r);
void Load(const Json& j, ZGS_MYSPACESHIP& r);
void Load(const Json& j, ZGS_MYSTRIKER& r);
void Load(const Json& j, ZGS_MYPART& r);
void Load(const Json& j, ZGS_MYOPERATOREQUIP& r);
void Load(const Json& j, ZGS_MYSPACESHIPEQUIP& r);
// A team names its battleship and operators by unique index only. The fixture's ship and operator
// records must carry the same indexes, or OwnMissionteam finds nothing and leaves those slots at
// their defaults.
void Load(const Json& j, ZGS_MYTEAM& r);
void Load(const Json& j, ZGS_LOBBYOPERATOR& r);
void Load(const Json& j, NetLobbyeditset& r);
void Load(const Json& j, ExploreRecord& r);
void Load(const Json& j, MosungTileRecord& r);
void Load(const Json& j, PlacedDecoyRecord& r);
void Load(const Json& j, ZGS_GET_MOSUNG_MAP_SUCC_U& r);
void Load(const Json& j, ZGS_GET_PVPINFOS_SUCC_U& r);
void Load(const Json& j, PvpTeamBlock& r);
// FindEnemy returns the first block with a matching USERINDEX, so two opponents sharing one index
// would leave the second unreachable.
void Load(const Json& j, PvpEnemyBlock& r);
void Load(const Json& j, ZGS_RESET_PVPENEMYIES_SUCC_U& r);
void Load(const Json& j, RankingRowBlock& r);
void Load(const Json& j, ZGS_GET_ABYSSDATA_SUCC_U& r);
void Load(const Json& j, ZGS_GET_PVPRANKING_SUCC_U& r);
void Load(const Json& j, ZGS_GET_ABYSSRANKING_SUCC_U& r);
void Load(const Json& j, PvpStoreItemBlock& r);
void Load(const Json& j, ZGS_MYMAIL& r);
void Load(const Json& j, ZGS_MYQUEST& r);
void Load(const Json& j, ZGS_MYEVENTQUEST& r);
void Load(const Json& j, ZGS_GET_MYQUEST_SUCC_U& r);
void Load(const Json& j, ZGS_GET_EVENTQUEST_SUCC_U& r);
void Load(const Json& j, ZGS_MYMARKETPLANETITEM& r);
void Load(const Json& j, ZGS_MYEXTRASTOREITEM& r);
void Load(const Json& j, ZGS_EXTRASTORENPC& r);
void Load(const Json& j, NetHealingslot& r);
void Load(const Json& j, DecoyListRow& r);
void Load(const Json& j, ZGS_GET_USERINFO_START_U& r);
void Load(const Json& j, ZGS_MONEYHISTORY& r);
void Load(const Json& j, ZGS_GONGJI& r);
void Load(const Json& j, ZGS_GONGJICONTENT& r);
void Load(const Json& j, ZGS_LOGIN_SUCC_U& r);
void Load(const Json& j, CHS_CHATLINE& r);
void Load(const Json& j, ZGS_GET_USERINFO_MISSIONTEAM_U& r);
void Load(const Json& j, PlanetKeyRecord& r);
void Load(const Json& j, HeldPlanetRecord& r);
void Load(const Json& j, InvasionAlimRecord& r);

}  // namespace devserver
