/*
 * Fills game records from the JSON fixtures of the development player, one Load overload per
 * record kind. Each overload is a flat run of Get calls that pair a fixture key with a field, and
 * the type of the field settles what the JSON value may be. A field that holds records of its own
 * leads to the overload for that kind, so a nested fixture is read from the outside in. No
 * overload keeps state or depends on the order of its calls. Keys have to match the ones
 * PlayerJson writes, because the tests compare each fixture with what comes back.
 */
#include "tools/devserver/DevRecords.h"

#include "tools/devserver/DevJson.h"

namespace devserver {

void Load(const Json& j, ZGS_MYITEM& r) { Get(j, "ITEMINDEX", r.m_iItemindex); }
// Differs in its keys from NetHealingslot further down: the slot and operator are SLOTINDEX and
// OPERATORINDEX here, HEALINDEX and HEALOPERATOR there, and only the other one reads UNLOCK. A
// fixture row can't be moved from one list to the other unchanged.
void Load(const Json& j, ZGS_MYHEALSLOT& r) {
    Get(j, "SLOTINDEX", r.m_iSlotindex);
    Get(j, "OPERATORINDEX", r.m_iOperatorindex);
    Get(j, "STARTTIME", r.m_lStarttime);
}
// UNIQINDEX names one owned operator and OPERATORINDEX its kind. Several entries may share a kind,
// as the 450 operators of the login test do with kind 5 and unique indexes 2000 to 2449. A unique
// index has to stay distinct, since rosters are maps keyed by it and a repeat would replace the
// earlier operator.
void Load(const Json& j, ZGS_MYOPERATOR& r) {
    Get(j, "UNIQINDEX", r.m_iUniqindex);
    Get(j, "OPERATORINDEX", r.m_iOperatorindex);
    Get(j, "RANK", r.m_strRank);
    Get(j, "EXP", r.m_lExp);
    Get(j, "LEVEL", r.m_iLevel);
    Get(j, "MENTAL", r.m_iMental);
    Get(j, "SKIN", r.m_iSkin);
    // The link to equipment is stored on both sides: here, and as OPERATORUNIQINDEX in the
    // equipment record. Neither loader derives one from the other, so a fixture that changes one
    // has to change both.
    Get(j, "EQUIPUNIQINDEX", r.m_iEquipuniqindex);
    Get(j, "AWAKEN", r.m_iAwaken);
}
void Load(const Json& j, ZGS_MYSPACESHIP& r) {
    Get(j, "UNIQINDEX", r.m_iUniqindex);
    // The kind of ship, which has to exist in the development tables: the team test looks it up in
    // m_hashSpaceships. Teams refer to the ship by UNIQINDEX instead.
    Get(j, "SPACESHIPINDEX", r.m_iSpaceshipindex);
    Get(j, "RANK", r.m_strRank);
    Get(j, "LEVEL", r.m_iLevel);
    Get(j, "EQUIPUNIQINDEXES", r.m_arrEquipuniqindexes);
}
void Load(const Json& j, ZGS_MYSTRIKER& r) {
    Get(j, "UNIQINDEX", r.m_iUniqindex);
    Get(j, "STRIKERINDEX", r.m_iStrikerindex);
    Get(j, "RANK", r.m_strRank);
    Get(j, "EXP", r.m_lExp);
    Get(j, "LEVEL", r.m_iLevel);
    Get(j, "MENTAL", r.m_iMental);
    Get(j, "AWAKEN", r.m_iAwaken);
    Get(j, "LOCK", r.m_iLock);
}
void Load(const Json& j, ZGS_MYPART& r) {
    Get(j, "UNIQINDEX", r.m_iUniqindex);
    Get(j, "PARTINDEX", r.m_iPartindex);
    Get(j, "TIER", r.m_arrTier);
    // Grades, kinds and values stay three separate lists. Nothing here pairs their entries or
    // compares their lengths.
    Get(j, "OPTIONGRADES", r.m_arrOptiongrades);
    Get(j, "OPTIONKINDS", r.m_arrOptionkinds);
    Get(j, "OPTIONVALUES", r.m_arrOptionvalues);
    Get(j, "LOCK", r.m_iLock);
}
void Load(const Json& j, ZGS_MYOPERATOREQUIP& r) {
    Get(j, "UNIQINDEX", r.m_iUniqindex);
    Get(j, "EQUIPINDEX", r.m_iEquipindex);
    Get(j, "SKILLINDEX", r.m_iSkillindex);
    Get(j, "EXP", r.m_iExp);
    Get(j, "RANK", r.m_strRank);
    Get(j, "OPERATORUNIQINDEX", r.m_iOperatoruniqindex);
    Get(j, "LOCK", r.m_iLock);
}
void Load(const Json& j, ZGS_MYSPACESHIPEQUIP& r) {
    Get(j, "UNIQINDEX", r.m_iUniqindex);
    Get(j, "ARTIFACTINDEX", r.m_iArtifactindex);
    Get(j, "OPTIONS", r.m_arrOptions);
    Get(j, "EXP", r.m_iExp);
    Get(j, "RANK", r.m_strRank);
    // Counterpart of EQUIPUNIQINDEXES in the ship record. Both are taken as the fixture gives
    // them, so they have to be kept in step by hand.
    Get(j, "SPACESHIPUNIQINDEX", r.m_iSpaceshipuniqindex);
    Get(j, "LOCK", r.m_iLock);
}
void Load(const Json& j, ZGS_MYTEAM& r) {
    // Holds the unique index of an owned ship, not its kind: the tests pass it to
    // Player::Spaceship and read the kind from the result. A team with 0 or less here counts as
    // not fielded and is skipped.
    Get(j, "BATTLESHIP", r.m_iBattleship);
    Get(j, "SKINRANK", r.m_strSkinrank);
    Get(j, "SHIPSKIN", r.m_iShipskin);
    // An array in spite of its m_i prefix: four slots, each with the unique index of an operator.
    // A slot that Player::Operator can't resolve stays a blank operator when the test builds the
    // team.
    Get(j, "OPERATORS", r.m_iOperators);
    Get(j, "PARTS", r.m_iParts);
    Get(j, "STRIKERTYPE", r.m_iStrikertype);
}
void Load(const Json& j, ZGS_LOBBYOPERATOR& r) {
    Get(j, "MYOPERATOR", r.m_iMyoperator);
    Get(j, "SKINSELECT", r.m_iSkinselect);
    // The spare values are read like the others, because a key that a fixture holds must come back
    // when the player is written out.
    Get(j, "SPAREA", r.m_iSpareA);
    Get(j, "MODE", r.m_iMode);
    Get(j, "SPAREB", r.m_iSpareB);
    Get(j, "MOTIONSTOP", r.m_iMotionstop);
    // Position, scale and rotation are floats. A fixture's 0.1 has no exact float form, so the
    // round-trip test narrows both sides to float before it compares them.
    Get(j, "POSX", r.m_fPosx);
    Get(j, "POSY", r.m_fPosy);
    Get(j, "SCALE", r.m_fScale);
    Get(j, "ROTATE", r.m_fRotate);
}
void Load(const Json& j, NetLobbyeditset& r) {
    Get(j, "UNIQINDEX", r.m_iUniqindex);
    Get(j, "DELEGATESLOT", r.m_iDelegateslot);
    Get(j, "EDITDATAS", r.m_arrEditdatas);
}
void Load(const Json& j, ExploreRecord& r) {
    Get(j, "EXPLOREINDEX", r.m_iExploreindex);
    Get(j, "OPERATORUNIQINDEXES", r.m_arrOperatoruniqindexes);
    Get(j, "STARTTIME", r.m_lStarttime);
    Get(j, "EXTRA", r.m_iExtra);
    Get(j, "CREDITEDSECONDS", r.m_iCreditedseconds);
    Get(j, "ADVER", r.m_iAdver);
}
void Load(const Json& j, MosungTileRecord& r) {
    Get(j, "TILEID", r.m_iTileid);
    Get(j, "ELEMENT", r.m_iElement);
}
void Load(const Json& j, PlacedDecoyRecord& r) {
    Get(j, "PLACEMENTID", r.m_iPlacementid);
    Get(j, "DECOYINDEX", r.m_iDecoyindex);
    Get(j, "TRYCOUNT", r.m_iTrycount);
    Get(j, "SLOT", r.m_iSlot);
    Get(j, "EXTRA", r.m_iExtra);
    Get(j, "PLACEMENTTIME", r.m_lPlacementtime);
}
// EXTRA and ADVER are also keys of other records, and EXTRA of the placed decoys too. Only the
// nesting tells them apart: the map's own EXTRA stands beside PLACEDDECOY, a decoy's stands inside
// its entry.
void Load(const Json& j, ZGS_GET_MOSUNG_MAP_SUCC_U& r) {
    Get(j, "TILES", r.m_arrTiles);
    Get(j, "RENEWALSECONDS", r.m_iRenewalseconds);
    Get(j, "PLACEDDECOY", r.m_arrPlaceddecoy);
    Get(j, "USEDSLOTS", r.m_arrUsedslots);
    Get(j, "UNLOCKPRICE", r.m_iUnlockprice);
    Get(j, "MAPNUMBER", r.m_iMapnumber);
    Get(j, "EXTRA", r.m_iExtra);
    Get(j, "WITHDRAWAL", r.m_iWithdrawal);
    Get(j, "MAILED", r.m_iMailed);
    Get(j, "ADVER", r.m_iAdver);
}
void Load(const Json& j, ZGS_GET_PVPINFOS_SUCC_U& r) {
    Get(j, "PVP1ON1SCORE", r.PVP1ON1SCORE);
    Get(j, "PVP1ON1SEASONEND", r.PVP1ON1SEASONEND);
    Get(j, "PVP3ON3SCORE", r.PVP3ON3SCORE);
    Get(j, "PVP3ON3SEASONEND", r.PVP3ON3SEASONEND);
    Get(j, "PVP1ON1STREAK", r.PVP1ON1STREAK);
    Get(j, "PVP3ON3STREAK", r.PVP3ON3STREAK);
    Get(j, "PVP3ON3VALUE", r.PVP3ON3VALUE);
    Get(j, "PVPVALUE", r.PVPVALUE);
    Get(j, "PVP3ON3WIN", r.PVP3ON3WIN);
    Get(j, "PVP3ON3LOSE", r.PVP3ON3LOSE);
}
// Carries whole ships, operators and equipment, where ZGS_MYTEAM carries only indexes into what
// the player owns. An opponent's team can therefore be built without any roster of the player.
void Load(const Json& j, PvpTeamBlock& r) {
    // A list although the key is singular: readers take SPACESHIP[0], so the fixture wraps the
    // ship in brackets.
    Get(j, "SPACESHIP", r.SPACESHIP);
    Get(j, "SKINRANK", r.SKINRANK);
    Get(j, "SKININDEX", r.SKININDEX);
    Get(j, "SPACESHIPEQUIPS", r.SPACESHIPEQUIPS);
    // The solo arena files these four by OPERATORINDEX and sums every slot. All four have to be
    // filled, and two of the same kind would fall together into one entry.
    Get(j, "OPERATORS", r.OPERATORS);
    Get(j, "OPERATOREQUIPS", r.OPERATOREQUIPS);
    Get(j, "PARTS", r.PARTS);
    Get(j, "STRIKERS", r.STRIKERS);
}
void Load(const Json& j, PvpEnemyBlock& r) {
    // Zero or less marks an unused opponent slot, which the team test passes over.
    Get(j, "USERINDEX", r.USERINDEX);
    Get(j, "NICKNAME", r.NICKNAME);
    Get(j, "LEVEL", r.LEVEL);
    Get(j, "SCORE", r.SCORE);
    Get(j, "OPERATORINDEX", r.OPERATORINDEX);
    // Also a list; the solo arena's team is TEAM[0].
    Get(j, "TEAM", r.TEAM);
    Get(j, "BATTLERESULT", r.BATTLERESULT);
}
void Load(const Json& j, ZGS_RESET_PVPENEMYIES_SUCC_U& r) {
    Get(j, "PVP1ON1TICKETCOUNT", r.PVP1ON1TICKETCOUNT);
    Get(j, "PVP1ON1CHARGETIME", r.PVP1ON1CHARGETIME);
    Get(j, "PVP3ON3TICKETCOUNT", r.PVP3ON3TICKETCOUNT);
    Get(j, "PVP3ON3CHARGETIME", r.PVP3ON3CHARGETIME);
    Get(j, "ENEMIES", r.ENEMIES);
    Get(j, "RESETCOUNT", r.RESETCOUNT);
    Get(j, "ISREWARD", r.ISREWARD);
    Get(j, "REWARD", r.REWARD);
}
void Load(const Json& j, RankingRowBlock& r) {
    Get(j, "RANK", r.RANK);
    Get(j, "USERINDEX", r.USERINDEX);
    Get(j, "NICKNAME", r.NICKNAME);
    Get(j, "SCORE", r.SCORE);
}
void Load(const Json& j, ZGS_GET_ABYSSDATA_SUCC_U& r) {
    Get(j, "HIGHSCORE", r.HIGHSCORE);
    Get(j, "LASTSCORE", r.LASTSCORE);
    Get(j, "TIERINDEX", r.TIERINDEX);
    Get(j, "TIERRANK", r.TIERRANK);
    Get(j, "TIERPERCENTILE", r.TIERPERCENTILE);
    Get(j, "NEXTTIERRANK", r.NEXTTIERRANK);
    Get(j, "PREVTIERRANK", r.PREVTIERRANK);
    Get(j, "FIRSTPLACE", r.FIRSTPLACE);
    Get(j, "ISFINISH", r.ISFINISH);
    Get(j, "ENDDATE", r.ENDDATE);
    Get(j, "MAXWAVE", r.MAXWAVE);
    Get(j, "TICKET", r.TICKET);
}
void Load(const Json& j, ZGS_GET_PVPRANKING_SUCC_U& r) {
    Get(j, "CURRANKING", r.CURRANKING);
    Get(j, "MYCURRANK", r.MYCURRANK);
    Get(j, "TOTALRANKING", r.TOTALRANKING);
    Get(j, "MYTOTALRANK", r.MYTOTALRANK);
}
void Load(const Json& j, ZGS_GET_ABYSSRANKING_SUCC_U& r) {
    Get(j, "TIERINDEX", r.TIERINDEX);
    Get(j, "CURRANKING", r.CURRANKING);
    Get(j, "MYCURRANK", r.MYCURRANK);
    Get(j, "TOTALRANKING", r.TOTALRANKING);
    Get(j, "MYTOTALRANK", r.MYTOTALRANK);
    Get(j, "HIGHSCORE", r.HIGHSCORE);
    Get(j, "NEXTTIERRANK", r.NEXTTIERRANK);
    Get(j, "PREVTIERRANK", r.PREVTIERRANK);
}
// Only the index and the purchase count. The item and amount a store row offers are held apart, in
// PvpStoreRow.
void Load(const Json& j, PvpStoreItemBlock& r) {
    Get(j, "UNIQINDEX", r.UNIQINDEX);
    Get(j, "BUYCOUNT", r.BUYCOUNT);
}
void Load(const Json& j, ZGS_MYMAIL& r) {
    // Has to be a whole number that fits 32 bits. 5000000000 is above 2147483647, so the load
    // stops and names MAILS[1].UNIQINDEX when the second mail holds it; 1.5 and "one" are refused
    // as well. An empty record {} is accepted.
    Get(j, "UNIQINDEX", r.m_iUniqindex);
    Get(j, "TITLE", r.m_strTitle);
    Get(j, "VALUE", r.m_iValue);
    Get(j, "SENDDATE", r.m_lSenddate);
    Get(j, "KEEPDAYS", r.m_iKeepdays);
    Get(j, "CHECK", r.m_iCheck);
    Get(j, "NEW", r.m_iNew);
    // At most 5 entries. Six stop the load with "MAILS[0].ITEMINDEXES: 6 entries, at most 5"
    // rather than being cut short, and the player keeps its earlier contents.
    Get(j, "ITEMINDEXES", r.m_arrItemindexes);
}
void Load(const Json& j, ZGS_MYQUEST& r) {
    Get(j, "QUESTINDEX", r.m_iQuestindex);
    Get(j, "PROGRESS", r.m_iProgress);
    Get(j, "RECVED", r.m_iRecved);
}
// A single STATE takes the place of the PROGRESS and RECVED pair of an ordinary quest.
void Load(const Json& j, ZGS_MYEVENTQUEST& r) {
    Get(j, "QUESTINDEX", r.m_iQuestindex);
    Get(j, "STATE", r.m_iState);
}
void Load(const Json& j, ZGS_GET_MYQUEST_SUCC_U& r) {
    // The feature test needs entries in QUESTS1 and QUESTS3; QUESTS2 may be empty.
    Get(j, "QUESTS1", r.m_arrQuests1);
    Get(j, "QUESTS2", r.m_arrQuests2);
    Get(j, "QUESTS3", r.m_arrQuests3);
    Get(j, "REMAINTIME1", r.m_iRemaintime1);
    Get(j, "REMAINTIME2", r.m_iRemaintime2);
}
void Load(const Json& j, ZGS_GET_EVENTQUEST_SUCC_U& r) {
    Get(j, "TYPEPOINTS", r.m_arrTypepoints);
    Get(j, "TYPEPROGRESS", r.m_arrTypeprogress);
    Get(j, "QUESTS", r.m_arrQuests);
    Get(j, "REMAINTIME", r.m_iRemaintime);
    Get(j, "BASEPOINTS", r.m_iBasepoints);
}
void Load(const Json& j, ZGS_MYMARKETPLANETITEM& r) {
    Get(j, "UNIQINDEX", r.m_iUniqindex);
    Get(j, "BUYCOUNT", r.m_iBuycount);
    Get(j, "BUYTIME", r.m_lBuytime);
    Get(j, "STARTTIME", r.m_lStarttime);
}
void Load(const Json& j, ZGS_MYEXTRASTOREITEM& r) {
    Get(j, "UNIQINDEX", r.m_iUniqindex);
    Get(j, "ONSALE", r.m_iOnsale);
    Get(j, "SALEPER", r.m_iSaleper);
}
void Load(const Json& j, ZGS_EXTRASTORENPC& r) {
    Get(j, "UNIQINDEX", r.m_iUniqindex);
    Get(j, "EXP", r.m_lExp);
    Get(j, "LEVEL", r.m_iLevel);
}
void Load(const Json& j, NetHealingslot& r) {
    Get(j, "HEALINDEX", r.m_iHealindex);
    Get(j, "HEALOPERATOR", r.m_iHealoperator);
    Get(j, "STARTTIME", r.m_lStarttime);
    Get(j, "UNLOCK", r.m_iUnlock);
}
void Load(const Json& j, DecoyListRow& r) {
    Get(j, "UNIQINDEX", r.UNIQINDEX);
    Get(j, "VALUE", r.VALUE);
}
void Load(const Json& j, ZGS_GET_USERINFO_START_U& r) {
    Get(j, "NICKNAME", r.m_strNickname);
    Get(j, "EXP", r.m_lExp);
    Get(j, "SENIOROPERATORINDEX", r.m_iSenioroperatorindex);
    Get(j, "OPERATORSKIN", r.m_iOperatorskin);
    Get(j, "FULLAWAKEN", r.m_iFullawaken);
    Get(j, "PREMIUMMONTHLY", r.m_iPremiummonthly);
    Get(j, "ABILITYPOINT", r.m_iAbilitypoint);
    Get(j, "ABILITYLEVELS", r.m_strAbilitylevels);
    // A single number here, while the same key in the login record fills the array
    // m_arrMylastmission. The next key differs by name instead: LASTMOIWAR here, MYLASTMOIWAR
    // there.
    Get(j, "LASTMISSION", r.m_iLastmission);
    Get(j, "LASTMOIWAR", r.m_iLastmoiwar);
    Get(j, "SOLOSCORE", r.m_iSoloscore);
    Get(j, "TEAMSCORE", r.m_iTeamscore);
    Get(j, "SOLOWINSTREAK", r.m_iSolowinstreak);
    Get(j, "TEAMWINSTREAK", r.m_iTeamwinstreak);
    Get(j, "ARENAEXTRA", r.m_iArenaextra);
    Get(j, "TEAMWINS", r.m_iTeamwins);
    Get(j, "TEAMLOSSES", r.m_iTeamlosses);
    Get(j, "STATSETTINGS", r.m_arrStatsettings);
    Get(j, "TEAMRANKING", r.m_iTeamranking);
    Get(j, "RANKING", r.m_iRanking);
}
void Load(const Json& j, ZGS_MONEYHISTORY& r) {
    Get(j, "DATE", r.m_iDate);
    Get(j, "TIME", r.m_iTime);
    Get(j, "MONEY", r.m_iMoney);
    Get(j, "TOTALMONEY", r.m_lTotalmoney);
    Get(j, "TAG", r.m_strTag);
}
void Load(const Json& j, ZGS_GONGJI& r) {
    Get(j, "NOTICEINDEX", r.m_iNoticeindex);
    Get(j, "TITLE", r.m_strTitle);
    Get(j, "POSTTIME", r.m_lPosttime);
}
// Button text and link are read whatever CONTENTTYPE says; no key depends on another.
void Load(const Json& j, ZGS_GONGJICONTENT& r) {
    Get(j, "CONTENTTYPE", r.m_iContenttype);
    Get(j, "CONTENT", r.m_strContent);
    Get(j, "BUTTONTEXT", r.m_strButtontext);
    Get(j, "BUTTONLINK", r.m_strButtonlink);
}
void Load(const Json& j, ZGS_LOGIN_SUCC_U& r) {
    Get(j, "NICKNAME", r.m_strNickname);
    Get(j, "USERINDEX", r.m_iUserindex);
    Get(j, "CRYSTAL", r.m_iCrystal);
    Get(j, "EXP", r.m_lExp);
    Get(j, "GOLD", r.m_lGold);
    // No key is read for the number of items. The tests expect m_iItemcount to equal the length of
    // this list, and m_iHealslotcount to be 0 when HEALSLOTS is left out.
    Get(j, "ITEMS", r.m_arrItems);
    Get(j, "HEALSLOTS", r.m_arrHealslots);
    Get(j, "ABILITYPOINT", r.m_iAbilitypoint);
    // Text in spite of the plural name, as are TUTOEXDATAS and EVENTCOMPLETES below: the fixture
    // gives a string, not a list.
    Get(j, "ABILITYLEVELS", r.m_strAbilitylevels);
    Get(j, "LASTMISSION", r.m_arrMylastmission);
    Get(j, "SENIOROPERATORINDEX", r.m_iSenioroperatorindex);
    Get(j, "NEWMAILCOUNT", r.m_iNewmailcount);
    Get(j, "MYLASTMOIWAR", r.m_iMylastmoiwar);
    Get(j, "PLAYING", r.m_iPlaying);
    Get(j, "PLAYINGMISSION", r.m_iPlayingmission);
    Get(j, "PLAYINGTEAM", r.m_iPlayingteam);
    Get(j, "NEWQUESTCOUNT", r.m_arrNewquestcount);
    Get(j, "GOLDGACHYACOUNT", r.m_iGoldgachyacount);
    Get(j, "PUSHSETTINGS", r.m_arrPushsettings);
    Get(j, "CHANGENAME", r.m_iChangename);
    Get(j, "HELPRECV", r.m_arrHelprecv);
    Get(j, "TUTOEXDATAS", r.m_strTutoexdatas);
    Get(j, "ATTENDANCEDATE", r.m_iAttendancedate);
    Get(j, "RECVEDDAILYS", r.m_arrRecveddailys);
    Get(j, "RECVEDCUMULS", r.m_arrRecvedcumuls);
    Get(j, "LONGTIMENOSEE", r.m_iLongtimenosee);
    Get(j, "PREMIUMMONTHLY", r.m_iPremiummonthly);
    Get(j, "PREMIUMSTARTTIME", r.m_lPremiumstarttime);
    Get(j, "EVENTCOMPLETES", r.m_strEventcompletes);
    Get(j, "STATSETTINGS", r.m_arrStatsettings);
    Get(j, "YAGANPUSH", r.m_iYaganpush);
    Get(j, "FLEETENERGYA", r.m_iFleetenergyA);
    Get(j, "FLEETENERGYB", r.m_iFleetenergyB);
    Get(j, "STRIKERPREMIUMMONTHLY", r.m_iStrikerPremiummonthly);
    Get(j, "STRIKERPREMIUMSTARTTIME", r.m_lStrikerPremiumstarttime);
    Get(j, "GONGJILASTTIME", r.m_lGongjilasttime);
    Get(j, "MILESTONEPOINT", r.m_iMilestonepoint);
    Get(j, "LASTMILESTONESKIN", r.m_iLastMilestoneskin);
    Get(j, "ADDARMOR", r.m_iAddarmor);
    Get(j, "LASTMISSIONADVER", r.m_iLastmissionadver);
    Get(j, "HEARTCOUNT", r.m_iHeartcount);
    Get(j, "HEARTREMAINTIME", r.m_iHeartremaintime);
    Get(j, "ADDHP", r.m_iAddhp);
    Get(j, "ADDPOWER", r.m_iAddpower);
}
void Load(const Json& j, CHS_CHATLINE& r) {
    Get(j, "USERINDEX", r.m_iUserindex);
    Get(j, "NICKNAME", r.m_strNickname);
    Get(j, "TIME", r.m_iTime);
    Get(j, "OPERATORINDEX", r.m_iOperatorindex);
    Get(j, "FULLAWAKEN", r.m_iFullawaken);
    Get(j, "CHAT", r.m_strChat);
    Get(j, "CHATINDEX", r.m_iChatindex);
    Get(j, "LEVEL", r.m_iLevel);
    Get(j, "ARENARANK", r.m_iArenarank);
}
// Shares most of its keys with PvpTeamBlock but fills fields of its own, so a key renamed in one
// loader has to be renamed in the other and in both sets of fixtures separately.
void Load(const Json& j, ZGS_GET_USERINFO_MISSIONTEAM_U& r) {
    Get(j, "TEAMNUMBER", r.m_iTeamnumber);
    Get(j, "TEAM", r.m_arrTeam);
    Get(j, "SPACESHIP", r.m_arrSpaceship);
    Get(j, "SPACESHIPEQUIPS", r.m_arrSpaceshipequips);
    Get(j, "OPERATORS", r.m_arrOperators);
    Get(j, "OPERATOREQUIPS", r.m_arrOperatorequips);
    Get(j, "PARTS", r.m_arrParts);
    Get(j, "STRIKERS", r.m_arrStrikers);
}
void Load(const Json& j, PlanetKeyRecord& r) {
    Get(j, "PLANETINDEX", r.m_iPlanetindex);
    Get(j, "SECONDKEY", r.m_iSecondkey);
}
void Load(const Json& j, HeldPlanetRecord& r) {
    // Another singular key for an array field; the planet's two index values sit one level down,
    // not beside HOLDER.
    Get(j, "PLANET", r.m_arrPlanet);
    Get(j, "HOLDER", r.m_iHolder);
    Get(j, "HOLDERNAME", r.m_strHoldername);
    Get(j, "HOLDERICON", r.m_iHoldericon);
    Get(j, "HELDSECONDS", r.m_iHeldseconds);
    Get(j, "UPGRADELEVEL", r.m_iUpgradelevel);
}
void Load(const Json& j, InvasionAlimRecord& r) {
    Get(j, "NAME", r.m_strName);
    Get(j, "KIND", r.m_iKind);
    Get(j, "TIME", r.m_lTime);
}

}  // namespace devserver
