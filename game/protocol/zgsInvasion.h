// Planet invasion and invasion war messages, with the planet records they share.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "game/protocol/Codec.h"
#include "game/protocol/zgsMission.h"
#include "game/protocol/zgsOwned.h"
#include "game/protocol/zgsShapes.h"

// Eight bytes that identify a planet. The key opens the held, war and cooltime records, and stands
// alone in the freed list of ZGS_LEAVE_INVASION_M.
struct PlanetKeyRecord {
    int32_t m_iPlanetindex = 0;
    int32_t m_iSecondkey = 0;
    // Layout is the one description of a record's wire form, used for reading and for writing. V
    // supplies the operation and M may be a const or a mutable record. The order of the calls is
    // the order of the bytes, so moving a line changes the format. The quoted names take no space
    // on the wire.
    template <class V, class M>
    static void Layout(V& v, M& m) {
        v.I32("PLANETINDEX", m.m_iPlanetindex);
        v.I32("SECONDKEY", m.m_iSecondkey);
    }
};

// Takes 56 bytes: key at 0, holder at 8, name at 12, icon at 44, held seconds at 48 and upgrade
// level at 52. The war and cooltime records embed it, so a field added here also lengthens both of
// them and the replies that carry them.
struct HeldPlanetRecord {
    // A fixed array of one is sent without a count, unlike the vectors below that go through
    // CountedArray.
    std::array<PlanetKeyRecord, 1> m_arrPlanet{};
    int32_t m_iHolder = 0;  // user number of the holder
    std::u16string m_strHoldername;
    int32_t m_iHoldericon = 0;
    int32_t m_iHeldseconds = 0;
    int32_t m_iUpgradelevel = 0;  // 0 to 4
    template <class V, class M>
    static void Layout(V& v, M& m) {
        v.Array("PLANET", m.m_arrPlanet);
        v.I32("HOLDER", m.m_iHolder);
        // The 32 is a size in bytes, room for 16 UTF-16 units. A shorter name still takes all 32,
        // which keeps the fields behind it at fixed offsets.
        v.Text("HOLDERNAME", m.m_strHoldername, 32);
        v.I32("HOLDERICON", m.m_iHoldericon);
        v.I32("HELDSECONDS", m.m_iHeldseconds);
        v.I32("UPGRADELEVEL", m.m_iUpgradelevel);
    }
};

// Takes 100 bytes: the held record in the first 56, then value 1 at 56, the attacker's name at 60,
// the icon at 92 and value 2 at 96.
struct WarPlanetRecord {
    std::array<HeldPlanetRecord, 1> m_arrPlanet{};
    int32_t m_iValue1 = 0;
    std::u16string m_strAttackername;
    int32_t m_iAttackericon = 0;
    int32_t m_iValue2 = 0;
    template <class V, class M>
    static void Layout(V& v, M& m) {
        v.Array("PLANET", m.m_arrPlanet);
        v.I32("VALUE1", m.m_iValue1);
        v.Text("ATTACKERNAME", m.m_strAttackername, 32);
        v.I32("ATTACKERICON", m.m_iAttackericon);
        v.I32("VALUE2", m.m_iValue2);
    }
};

// Takes 60 bytes: the held record, then the cooltime at 56.
struct CooltimePlanetRecord {
    std::array<HeldPlanetRecord, 1> m_arrPlanet{};
    int32_t m_iCooltime = 0;  // seconds left
    template <class V, class M>
    static void Layout(V& v, M& m) {
        v.Array("PLANET", m.m_arrPlanet);
        v.I32("COOLTIME", m.m_iCooltime);
    }
};

// Takes 44 bytes: name at 0, kind at 32 and time at 36.
struct InvasionAlimRecord {
    std::u16string m_strName;
    int32_t m_iKind = 0;  // 1 attacked, otherwise lost
    // The decimal digits spell the date, so 20240102030405 is 2 January 2024, 03:04:05.
    // Subtracting two values does not give seconds: 20231231235959 and 20240101000000 are one
    // second apart but differ by 8869764041.
    int64_t m_lTime = 0;  // yyyyMMddHHmmss, UTC
    template <class V, class M>
    static void Layout(V& v, M& m) {
        v.Text("NAME", m.m_strName, 32);
        v.I32("KIND", m.m_iKind);
        v.I64("TIME", m.m_lTime);
    }
};

WEX_ZGS_PREFIX_REQUEST(ZGS_ENTER_INVASION)

struct ZGS_ENTER_INVASION_SUCC_U {
    // The limit applies to each of the three lists separately. With 100 entries in all of them the
    // reply is 32 + 5600 + 10000 + 6000 = 21632 bytes.
    static constexpr int32_t kMaxPlanets = 100;
    int32_t m_iLightningcount = 0;
    int32_t m_iLightningtime = 0;
    int32_t m_iMyplanet = 0;  // 0 when the player holds none
    int32_t m_iMyheldseconds = 0;
    int32_t m_iGroupindex = 0;
    // This count and the vector below it are separate members, so code that fills the vector must
    // set the count as well. The same holds for the war and cooltime pairs.
    int32_t m_iHeldcount = 0;
    std::vector<HeldPlanetRecord> m_arrHeld;
    int32_t m_iWarcount = 0;
    std::vector<WarPlanetRecord> m_arrWar;
    int32_t m_iCooltimecount = 0;
    std::vector<CooltimePlanetRecord> m_arrCooltime;
    template <class V, class M>
    static void Layout(V& v, M& m) {
        v.I32("LIGHTNINGCOUNT", m.m_iLightningcount);
        v.I32("LIGHTNINGTIME", m.m_iLightningtime);
        v.I32("MYPLANET", m.m_iMyplanet);
        v.I32("MYHELDSECONDS", m.m_iMyheldseconds);
        v.I32("GROUPINDEX", m.m_iGroupindex);
        // The held count sits at offset 20, after five fixed fields. Later counts move with the
        // lists before them: with one held planet the war count is at 24 + 56 = 80.
        v.CountedArray("HELD", m.m_iHeldcount, m.m_arrHeld, kMaxPlanets);
        v.CountedArray("WAR", m.m_iWarcount, m.m_arrWar, kMaxPlanets);
        v.CountedArray("COOLTIME", m.m_iCooltimecount, m.m_arrCooltime, kMaxPlanets);
    }
};

WEX_ZGS_PREFIX_REQUEST(ZGS_LEAVE_INVASION)
WEX_ZGS_EMPTY_MESSAGE(ZGS_LEAVE_INVASION_SUCC_U)

// Planets whose state changed, sent unasked; every count has the maximum 10.
struct ZGS_LEAVE_INVASION_M {
    // A message with four empty lists is 20 bytes, the group and four zero counts; with 10 entries
    // in all four it is 2260.
    static constexpr int32_t kMaxPlanets = 10;
    int32_t m_iGroupindex = 0;
    int32_t m_iFreedcount = 0;
    // A freed planet is sent as its 8-byte key only, with no holder data.
    std::vector<PlanetKeyRecord> m_arrFreed;
    int32_t m_iHeldcount = 0;
    std::vector<HeldPlanetRecord> m_arrHeld;
    int32_t m_iWarcount = 0;
    std::vector<WarPlanetRecord> m_arrWar;
    int32_t m_iCooltimecount = 0;
    std::vector<CooltimePlanetRecord> m_arrCooltime;
    template <class V, class M>
    static void Layout(V& v, M& m) {
        v.I32("GROUPINDEX", m.m_iGroupindex);
        // The freed list comes first and moves the rest: with 10 freed planets the held count is
        // at 4 + 4 + 80 = 88, with none it is at 8.
        v.CountedArray("FREED", m.m_iFreedcount, m.m_arrFreed, kMaxPlanets);
        v.CountedArray("HELD", m.m_iHeldcount, m.m_arrHeld, kMaxPlanets);
        v.CountedArray("WAR", m.m_iWarcount, m.m_arrWar, kMaxPlanets);
        v.CountedArray("COOLTIME", m.m_iCooltimecount, m.m_arrCooltime, kMaxPlanets);
    }
};

// SET_INVASION and RECV_INVASION share this layout.
struct ZGS_SET_INVASION {
    int32_t m_iSessionvalue = 0;
    int32_t m_iUserindex = 0;
    int32_t m_iGroupindex = 0;
    int32_t m_iPlanetindex = 0;
    template <class V, class M>
    static void Layout(V& v, M& m) {
        // The prefix puts the session value at 0 and the user number at 4, so the group follows at
        // 8 and the planet at 12.
        proto::RequestPrefix(v, m);
        v.I32("GROUPINDEX", m.m_iGroupindex);
        v.I32("PLANETINDEX", m.m_iPlanetindex);
    }
};
// A type of its own, so it has its own reader and writer, while members and Layout are inherited.
// A field added to the base changes both requests.
struct ZGS_RECV_INVASION : ZGS_SET_INVASION {};

// Takes 68 bytes: the planet with its cooltime (60), then the group and planet numbers, although
// the planet number is already in the record's key.
struct ZGS_SET_INVASION_SUCC_U {
    std::array<CooltimePlanetRecord, 1> m_arrPlanet{};
    int32_t m_iGroupindex = 0;
    int32_t m_iPlanetindex = 0;
    template <class V, class M>
    static void Layout(V& v, M& m) {
        v.Array("PLANET", m.m_arrPlanet);
        v.I32("GROUPINDEX", m.m_iGroupindex);
        v.I32("PLANETINDEX", m.m_iPlanetindex);
    }
};

// Takes 24 bytes plus 8 for an item, so one item makes 32 and the full 100 make 824. The gold
// starts at offset 4, since the wire has no padding before 64-bit values; the struct's memory
// layout is therefore not the wire layout.
struct ZGS_RECV_INVASION_SUCC_U {
    static constexpr int32_t kMaxItems = 100;
    int32_t m_iGoldgained = 0;
    int64_t m_lGold = 0;
    int32_t m_iGroupindex = 0;
    int32_t m_iPlanetindex = 0;
    int32_t m_iItemcount = 0;
    std::vector<ZGS_MYITEM> m_arrItems;
    template <class V, class M>
    static void Layout(V& v, M& m) {
        v.I32("GOLDGAINED", m.m_iGoldgained);
        v.I64("GOLD", m.m_lGold);
        v.I32("GROUPINDEX", m.m_iGroupindex);
        v.I32("PLANETINDEX", m.m_iPlanetindex);
        v.CountedArray("ITEMS", m.m_iItemcount, m.m_arrItems, kMaxItems);
    }
};

// Takes 20 bytes. The level is the one asked for, not the present one: a planet at level 3 is
// upgraded by sending 4.
struct ZGS_INVASION_UPGRADE {
    int32_t m_iSessionvalue = 0;
    int32_t m_iUserindex = 0;
    int32_t m_iGroupindex = 0;
    int32_t m_iPlanetindex = 0;
    int32_t m_iLevel = 0;  // the planet's level + 1
    template <class V, class M>
    static void Layout(V& v, M& m) {
        proto::RequestPrefix(v, m);
        v.I32("GROUPINDEX", m.m_iGroupindex);
        v.I32("PLANETINDEX", m.m_iPlanetindex);
        v.I32("LEVEL", m.m_iLevel);
    }
};

// Takes 60 bytes: the 56-byte held record without a cooltime, then the crystal.
struct ZGS_INVASION_UPGRADE_SUCC_U {
    std::array<HeldPlanetRecord, 1> m_arrPlanet{};
    int32_t m_iCrystal = 0;
    template <class V, class M>
    static void Layout(V& v, M& m) {
        v.Array("PLANET", m.m_arrPlanet);
        v.I32("CRYSTAL", m.m_iCrystal);
    }
};

// Takes 8 bytes plus 44 for an alim. The value comes after the list, at 4 + 44 x count: offset 4
// when the list is empty, 92 with two entries.
struct ZGS_ENTER_INVASION_ALIM_U {
    static constexpr int32_t kMaxAlims = 100;
    int32_t m_iAlimcount = 0;
    std::vector<InvasionAlimRecord> m_arrAlims;
    int32_t m_iValue = 0;
    template <class V, class M>
    static void Layout(V& v, M& m) {
        v.CountedArray("ALIMS", m.m_iAlimcount, m.m_arrAlims, kMaxAlims);
        v.I32("VALUE", m.m_iValue);
    }
};

// Has the same size and field types as ZGS_INVASION_UPGRADE, 20 bytes, but the last field is an
// operator and not a level. The bytes alone cannot tell the two apart.
struct ZGS_WAR_INVASION {
    int32_t m_iSessionvalue = 0;
    int32_t m_iUserindex = 0;
    int32_t m_iGroupindex = 0;
    int32_t m_iPlanetindex = 0;
    int32_t m_iOperatorindex = 0;  // the attacker's lead operator
    template <class V, class M>
    static void Layout(V& v, M& m) {
        proto::RequestPrefix(v, m);
        v.I32("GROUPINDEX", m.m_iGroupindex);
        v.I32("PLANETINDEX", m.m_iPlanetindex);
        v.I32("OPERATORINDEX", m.m_iOperatorindex);
    }
};

// Takes 24 bytes, with the battle serial last at offset 20. ZGS_WAR_INVASION_RESULT carries a
// field of the same name at offset 4.
struct ZGS_WAR_INVASION_SUCC_U {
    int32_t m_iLightningcount = 0;
    int32_t m_iLightningtime = 0;
    int32_t m_iGroupindex = 0;
    int32_t m_iPlanetindex = 0;
    int32_t m_iStars = 0;
    int32_t m_iBattleserial = 0;
    template <class V, class M>
    static void Layout(V& v, M& m) {
        v.I32("LIGHTNINGCOUNT", m.m_iLightningcount);
        v.I32("LIGHTNINGTIME", m.m_iLightningtime);
        v.I32("GROUPINDEX", m.m_iGroupindex);
        v.I32("PLANETINDEX", m.m_iPlanetindex);
        v.I32("STARS", m.m_iStars);
        v.I32("BATTLESERIAL", m.m_iBattleserial);
    }
};

// The battle serial stands between the session value and the user number.
struct ZGS_WAR_INVASION_RESULT {
    int32_t m_iSessionvalue = 0;
    int32_t m_iBattleserial = 0;
    int32_t m_iUserindex = 0;
    int32_t m_iGroupindex = 0;
    int32_t m_iPlanetindex = 0;
    int32_t m_iOperatorindex = 0;
    int32_t m_iWin = 0;
    int32_t m_iDamage = 0;
    int32_t m_iOneshot = 0;
    int32_t m_iReserved = 0;
    template <class V, class M>
    static void Layout(V& v, M& m) {
        // The first three fields are listed by hand because proto::RequestPrefix would put the
        // user number at offset 4, where this message has the battle serial.
        v.I32("SESSIONVALUE", m.m_iSessionvalue);
        v.I32("BATTLESERIAL", m.m_iBattleserial);
        v.I32("USERINDEX", m.m_iUserindex);
        v.I32("GROUPINDEX", m.m_iGroupindex);
        v.I32("PLANETINDEX", m.m_iPlanetindex);
        v.I32("OPERATORINDEX", m.m_iOperatorindex);
        v.I32("WIN", m.m_iWin);
        v.I32("DAMAGE", m.m_iDamage);
        v.I32("ONESHOT", m.m_iOneshot);
        v.I32("RESERVED", m.m_iReserved);
    }
};

// Takes 72 bytes: the planet with its cooltime, the gained gold at 60 and the 64-bit gold at 64.
struct ZGS_WAR_INVASION_RESULT_SUCC_U {
    std::array<CooltimePlanetRecord, 1> m_arrPlanet{};
    int32_t m_iGoldgained = 0;
    int64_t m_lGold = 0;
    template <class V, class M>
    static void Layout(V& v, M& m) {
        v.Array("PLANET", m.m_arrPlanet);
        v.I32("GOLDGAINED", m.m_iGoldgained);
        v.I64("GOLD", m.m_lGold);
    }
};

WEX_ZGS_RESULT_REPLY(ZGS_ENTER_INVASION_FAIL_U)
WEX_ZGS_RESULT_REPLY(ZGS_LEAVE_INVASION_FAIL_U)
WEX_ZGS_RESULT_REPLY(ZGS_SET_INVASION_FAIL_U)
WEX_ZGS_RESULT_REPLY(ZGS_RECV_INVASION_FAIL_U)
WEX_ZGS_RESULT_REPLY(ZGS_INVASION_UPGRADE_FAIL_U)
WEX_ZGS_RESULT_REPLY(ZGS_WAR_INVASION_FAIL_U)
WEX_ZGS_RESULT_REPLY(ZGS_WAR_INVASION_RESULT_FAIL_U)

namespace csWRITE_ZGSProtocol {
// Replies with several counted lists are passed as a filled record, not as separate arguments.
int64_t WRITE_ZGS_ENTER_INVASION_SUCC_U(proto::Writer& stream, const ZGS_ENTER_INVASION_SUCC_U& rec);
int64_t WRITE_ZGS_LEAVE_INVASION_M(proto::Writer& stream, const ZGS_LEAVE_INVASION_M& rec);
// Arguments follow the wire order. They are nearly all int32_t, so the compiler does not notice
// two that are swapped.
int64_t WRITE_ZGS_SET_INVASION(proto::Writer& stream, int32_t sessionvalue, int32_t userindex,
                               int32_t groupindex, int32_t planetindex);
// The planet comes as a vector, but the message has room for exactly one record.
int64_t WRITE_ZGS_SET_INVASION_SUCC_U(proto::Writer& stream, const std::vector<CooltimePlanetRecord>& planet,
                                      int32_t groupindex, int32_t planetindex);
int64_t WRITE_ZGS_RECV_INVASION(proto::Writer& stream, int32_t sessionvalue, int32_t userindex,
                                int32_t groupindex, int32_t planetindex);
int64_t WRITE_ZGS_RECV_INVASION_SUCC_U(proto::Writer& stream, int32_t goldgained, int64_t gold,
                                       int32_t groupindex, int32_t planetindex, int32_t itemcount,
                                       const std::vector<ZGS_MYITEM>& items);
int64_t WRITE_ZGS_INVASION_UPGRADE(proto::Writer& stream, int32_t sessionvalue, int32_t userindex,
                                   int32_t groupindex, int32_t planetindex, int32_t level);
int64_t WRITE_ZGS_INVASION_UPGRADE_SUCC_U(proto::Writer& stream, const std::vector<HeldPlanetRecord>& planet,
                                          int32_t crystal);
int64_t WRITE_ZGS_ENTER_INVASION_ALIM_U(proto::Writer& stream, int32_t alimcount,
                                        const std::vector<InvasionAlimRecord>& alims, int32_t value);
int64_t WRITE_ZGS_WAR_INVASION(proto::Writer& stream, int32_t sessionvalue, int32_t userindex,
                               int32_t groupindex, int32_t planetindex, int32_t operatorindex);
int64_t WRITE_ZGS_WAR_INVASION_SUCC_U(proto::Writer& stream, int32_t lightningcount, int32_t lightningtime,
                                      int32_t groupindex, int32_t planetindex, int32_t stars,
                                      int32_t battleserial);
// The battle serial stands before the user number in this argument list too.
int64_t WRITE_ZGS_WAR_INVASION_RESULT(proto::Writer& stream, int32_t sessionvalue, int32_t battleserial,
                                      int32_t userindex, int32_t groupindex, int32_t planetindex,
                                      int32_t operatorindex, int32_t win, int32_t damage, int32_t oneshot,
                                      int32_t reserved);
int64_t WRITE_ZGS_WAR_INVASION_RESULT_SUCC_U(proto::Writer& stream,
                                             const std::vector<CooltimePlanetRecord>& planet,
                                             int32_t goldgained, int64_t gold);
}  // namespace csWRITE_ZGSProtocol

namespace csREAD_ZGSProtocol {
// The bool tells whether the payload was decoded; check it before using the fields of rec.
bool csREAD_ZGS_ENTER_INVASION_SUCC_U(proto::Payload payload, ZGS_ENTER_INVASION_SUCC_U& rec);
bool csREAD_ZGS_LEAVE_INVASION_M(proto::Payload payload, ZGS_LEAVE_INVASION_M& rec);
bool csREAD_ZGS_SET_INVASION(proto::Payload payload, ZGS_SET_INVASION& rec);
bool csREAD_ZGS_SET_INVASION_SUCC_U(proto::Payload payload, ZGS_SET_INVASION_SUCC_U& rec);
bool csREAD_ZGS_RECV_INVASION(proto::Payload payload, ZGS_RECV_INVASION& rec);
bool csREAD_ZGS_RECV_INVASION_SUCC_U(proto::Payload payload, ZGS_RECV_INVASION_SUCC_U& rec);
bool csREAD_ZGS_INVASION_UPGRADE(proto::Payload payload, ZGS_INVASION_UPGRADE& rec);
bool csREAD_ZGS_INVASION_UPGRADE_SUCC_U(proto::Payload payload, ZGS_INVASION_UPGRADE_SUCC_U& rec);
bool csREAD_ZGS_ENTER_INVASION_ALIM_U(proto::Payload payload, ZGS_ENTER_INVASION_ALIM_U& rec);
bool csREAD_ZGS_WAR_INVASION(proto::Payload payload, ZGS_WAR_INVASION& rec);
bool csREAD_ZGS_WAR_INVASION_SUCC_U(proto::Payload payload, ZGS_WAR_INVASION_SUCC_U& rec);
bool csREAD_ZGS_WAR_INVASION_RESULT(proto::Payload payload, ZGS_WAR_INVASION_RESULT& rec);
bool csREAD_ZGS_WAR_INVASION_RESULT_SUCC_U(proto::Payload payload, ZGS_WAR_INVASION_RESULT_SUCC_U& rec);
}  // namespace csREAD_ZGSProtocol
