// Mission start, wave and mission-completion messages.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "game/protocol/Codec.h"
#include "game/protocol/zgsOwned.h"
#include "game/protocol/zgsShapes.h"

namespace zgs {
// The first element of a sequence that travels as exactly one record (a default one when empty).
template <class T>
std::array<T, 1> One(const std::vector<T>& seq) {
    // An empty sequence gives a value-initialised T, so the record still travels at full width: an
    // empty team still fills its 56 bytes. With several elements only the front one is copied, and
    // the rest are dropped without any sign to the caller.
    return {seq.empty() ? T{} : seq.front()};
}
}  // namespace zgs

// The record that only the wave start and restart messages carry.
struct WaveRecord {
    // Four int32 fields make 16 bytes on the wire, so three of these records take 48. The tests
    // fill the fields by position, as in {1, 2, 3, 4}, so the declaration order matters as well as
    // the order in Layout.
    int32_t m_iId = 0;
    int32_t m_iValue2 = 0;
    int32_t m_iValue3 = 0;
    int32_t m_iValue4 = 0;
    template <class V, class M>
    static void Layout(V& v, M& m) {
        v.I32("ID", m.m_iId);
        v.I32("VALUE2", m.m_iValue2);
        v.I32("VALUE3", m.m_iValue3);
        v.I32("VALUE4", m.m_iValue4);
    }
};

// The payload is 76 bytes plus 4 per buff: 16 bytes of int32 fields, a 56-byte team at offset 16
// and the buff count at offset 72. Three buffs give 76 + 12 = 88.
struct ZGS_MISSION_START {
    static constexpr int32_t kMaxBuffs = 4;
    // RequestPrefix is handed the whole record and takes the session value and user number out of
    // it, so a request struct needs both members under these names.
    int32_t m_iSessionvalue = 0;
    int32_t m_iUserindex = 0;
    int32_t m_iMissionindex = 0;
    int32_t m_iTeamindex = 0;
    // A one-element array has no count on the wire, which keeps the team at a fixed offset. A
    // vector written as a counted section would add four bytes in front of it.
    std::array<ZGS_MYTEAM, 1> m_arrTeam{};
    int32_t m_iBuffcount = 0;
    std::vector<int32_t> m_arrBuffs;
    template <class V, class M>
    static void Layout(V& v, M& m) {
        proto::RequestPrefix(v, m);
        v.I32("MISSIONINDEX", m.m_iMissionindex);
        v.I32("TEAMINDEX", m.m_iTeamindex);
        v.Array("TEAM", m.m_arrTeam);
        // The count is checked against the limit before the vector is filled. A count of 5 fails
        // the decode with the team already stored and m_arrBuffs unchanged.
        v.CountedArray("BUFFS", m.m_iBuffcount, m.m_arrBuffs, kMaxBuffs);
    }
};

// The fixed part is 64 bytes, plus 4 per list entry and 8 per item: two entries and one item give
// 64 + 8 + 8 = 80. The counted list comes first, so the fields after it have no fixed offset.
struct ZGS_MISSION_START_SUCC_U {
    static constexpr int32_t kMaxList = 100;
    static constexpr int32_t kMaxItems = 4;
    int32_t m_iListcount = 0;
    std::vector<int32_t> m_arrList;
    int32_t m_iValue = 0;
    std::array<int32_t, 4> m_arrNewquestcounts{};
    std::array<int32_t, 2> m_arrRecvrates{};
    std::array<int32_t, 3> m_arrValues{};
    int32_t m_iBattleserial = 0;
    int32_t m_iHeartcount = 0;
    int32_t m_iHeartremaintime = 0;
    int32_t m_iGoblin = 0;
    int32_t m_iItemcount = 0;
    std::vector<ZGS_MYITEM> m_arrItems;
    template <class V, class M>
    static void Layout(V& v, M& m) {
        // When the count is above 100, decoding stops here. m_iListcount then holds the refused
        // number, while m_arrList and the fields below keep whatever the caller had in them.
        v.CountedArray("LIST", m.m_iListcount, m.m_arrList, kMaxList);
        v.I32("VALUE", m.m_iValue);
        // This array and the next two carry no length on the wire; their std::array sizes are part
        // of the format. Changing one of them shifts everything that follows.
        v.Array("NEWQUESTCOUNTS", m.m_arrNewquestcounts);
        v.Array("RECVRATES", m.m_arrRecvrates);
        v.Array("VALUES", m.m_arrValues);
        v.I32("BATTLESERIAL", m.m_iBattleserial);
        v.I32("HEARTCOUNT", m.m_iHeartcount);
        v.I32("HEARTREMAINTIME", m.m_iHeartremaintime);
        v.I32("GOBLIN", m.m_iGoblin);
        // As this section is last, a refused item count still leaves the fields above decoded.
        // Only the decoder's result tells whether the message is whole.
        v.CountedArray("ITEMS", m.m_iItemcount, m.m_arrItems, kMaxItems);
    }
};

// The size is fixed at 80 bytes: 12 for the prefix and mission index, 32 for the file name and 36
// for nine int32 fields. The hero damage therefore sits at 12 + 32 + 8 = 52.
struct ZGS_COMPLETE_WAVE {
    // The width is in bytes, not characters: 32 bytes hold 16 UTF-16 units. A longer name is cut
    // to its first 16 units, and a name of exactly 16 fills the field without a terminator and
    // still reads back whole.
    static constexpr int32_t kWavefileBytes = 32;
    int32_t m_iSessionvalue = 0;
    int32_t m_iUserindex = 0;
    int32_t m_iMissionindex = 0;
    std::u16string m_strWavefilename;
    int32_t m_iWavescleared = 0;
    int32_t m_iBattleserial = 0;
    int32_t m_iHerodamage = 0;
    int32_t m_iOneshot = 0;
    int32_t m_iActivecount = 0;
    int32_t m_iBossdamagecount = 0;
    int32_t m_iReserved = 0;
    int32_t m_iBalloongold = 0;
    int32_t m_iStargrade = 0;
    template <class V, class M>
    static void Layout(V& v, M& m) {
        proto::RequestPrefix(v, m);
        v.I32("MISSIONINDEX", m.m_iMissionindex);
        v.Text("WAVEFILENAME", m.m_strWavefilename, kWavefileBytes);
        v.I32("WAVESCLEARED", m.m_iWavescleared);
        v.I32("BATTLESERIAL", m.m_iBattleserial);
        v.I32("HERODAMAGE", m.m_iHerodamage);
        v.I32("ONESHOT", m.m_iOneshot);
        v.I32("ACTIVECOUNT", m.m_iActivecount);
        v.I32("BOSSDAMAGECOUNT", m.m_iBossdamagecount);
        v.I32("RESERVED", m.m_iReserved);
        v.I32("BALLOONGOLD", m.m_iBalloongold);
        v.I32("STARGRADE", m.m_iStargrade);
    }
};

// No section has a count, so the size is fixed at 428 bytes. The four 44-byte operators start at
// offset 16 and the three 40-byte strikers at offset 268.
struct ZGS_COMPLETE_WAVE_SUCC_U {
    int32_t m_iClear = 0;
    int32_t m_iGoldgained = 0;
    int64_t m_lGold = 0;
    std::array<ZGS_MYOPERATOR, 4> m_arrOperators{};
    std::array<int32_t, 4> m_arrValues1{};
    int32_t m_iExpgained = 0;
    // This field starts at byte 212 of the payload, which is not a multiple of 8. Fields are
    // packed without padding, so the struct has to go through Layout and cannot be copied as raw
    // memory.
    int64_t m_lExp = 0;
    int32_t m_iNewmailcount = 0;
    int32_t m_iValue1 = 0;
    std::array<int32_t, 3> m_arrValues2{};
    std::array<int32_t, 3> m_arrValues3{};
    std::array<int32_t, 4> m_arrNewquestcounts{};
    std::array<ZGS_MYSTRIKER, 3> m_arrStrikers{};
    std::array<int32_t, 3> m_arrValues4{};
    std::array<int32_t, 2> m_arrRecvrates{};
    int32_t m_iFleetenergyA = 0;
    int32_t m_iFleetenergyB = 0;
    int32_t m_iAdverrewardnumber = 0;
    int32_t m_iValue2 = 0;
    int32_t m_iBusted = 0;
    template <class V, class M>
    static void Layout(V& v, M& m) {
        v.I32("CLEAR", m.m_iClear);
        v.I32("GOLDGAINED", m.m_iGoldgained);
        v.I64("GOLD", m.m_lGold);
        v.Array("OPERATORS", m.m_arrOperators);
        v.Array("VALUES1", m.m_arrValues1);
        v.I32("EXPGAINED", m.m_iExpgained);
        v.I64("EXP", m.m_lExp);
        v.I32("NEWMAILCOUNT", m.m_iNewmailcount);
        v.I32("VALUE1", m.m_iValue1);
        v.Array("VALUES2", m.m_arrValues2);
        v.Array("VALUES3", m.m_arrValues3);
        v.Array("NEWQUESTCOUNTS", m.m_arrNewquestcounts);
        v.Array("STRIKERS", m.m_arrStrikers);
        v.Array("VALUES4", m.m_arrValues4);
        v.Array("RECVRATES", m.m_arrRecvrates);
        v.I32("FLEETENERGYA", m.m_iFleetenergyA);
        v.I32("FLEETENERGYB", m.m_iFleetenergyB);
        v.I32("ADVERREWARDNUMBER", m.m_iAdverrewardnumber);
        v.I32("VALUE2", m.m_iValue2);
        v.I32("BUSTED", m.m_iBusted);
    }
};

// The size is fixed at 44 bytes: prefix, mission index and the 32-byte name. An index of 0 with an
// empty name is a legal request and leaves the last 36 bytes zero.
struct ZGS_WAVE_RESTART {
    static constexpr int32_t kWavefileBytes = 32;
    int32_t m_iSessionvalue = 0;
    int32_t m_iUserindex = 0;
    int32_t m_iMissionindex = 0;
    std::u16string m_strWavefilename;
    template <class V, class M>
    static void Layout(V& v, M& m) {
        proto::RequestPrefix(v, m);
        v.I32("MISSIONINDEX", m.m_iMissionindex);
        v.Text("WAVEFILENAME", m.m_strWavefilename, kWavefileBytes);
    }
};

// The size is 44 bytes plus 16 per wave, so the limit of 100 waves gives 1644. The count sits at
// offset 32, and the last two fields follow the final wave, at a position that depends on the
// count.
struct ZGS_WAVE_RESTART_SUCC_U {
    static constexpr int32_t kMaxWaves = 100;
    std::u16string m_strWavefilename;
    int32_t m_iWavecount = 0;
    std::vector<WaveRecord> m_arrWaves;
    int32_t m_iBattleserial = 0;
    int32_t m_iRevived = 0;
    template <class V, class M>
    static void Layout(V& v, M& m) {
        // This is the same width as kWavefileBytes in ZGS_WAVE_RESTART. The wave count is read
        // straight after these bytes, so a width that differs from the sender's would turn part of
        // the name into a count.
        v.Text("WAVEFILENAME", m.m_strWavefilename, 32);
        v.CountedArray("WAVES", m.m_iWavecount, m.m_arrWaves, kMaxWaves);
        v.I32("BATTLESERIAL", m.m_iBattleserial);
        v.I32("REVIVED", m.m_iRevived);
    }
};

// The size is fixed at 92 bytes: 44 as in the restart request, then exactly three wave records
// without a count. A slot left at its defaults still travels, as 16 zero bytes.
struct ZGS_WAVE_START {
    int32_t m_iSessionvalue = 0;
    int32_t m_iUserindex = 0;
    int32_t m_iMissionindex = 0;
    std::u16string m_strWavefilename;
    std::array<WaveRecord, 3> m_arrWaves{};
    template <class V, class M>
    static void Layout(V& v, M& m) {
        proto::RequestPrefix(v, m);
        v.I32("MISSIONINDEX", m.m_iMissionindex);
        v.Text("WAVEFILENAME", m.m_strWavefilename, 32);
        v.Array("WAVES", m.m_arrWaves);
    }
};

// The size is fixed at 256 bytes, 48 + 176 + 16 + 12 + 4, with the battle serial in the last four
// at offset 252.
struct ZGS_WAVE_START_SUCC_U {
    std::array<WaveRecord, 3> m_arrWaves{};
    std::array<ZGS_MYOPERATOR, 4> m_arrOperators{};
    std::array<int32_t, 4> m_arrNewquestcounts{};
    std::array<int32_t, 3> m_arrValues{};
    int32_t m_iBattleserial = 0;
    template <class V, class M>
    static void Layout(V& v, M& m) {
        v.Array("WAVES", m.m_arrWaves);
        v.Array("OPERATORS", m.m_arrOperators);
        v.Array("NEWQUESTCOUNTS", m.m_arrNewquestcounts);
        v.Array("VALUES", m.m_arrValues);
        v.I32("BATTLESERIAL", m.m_iBattleserial);
    }
};

// The rewards of one mission run: ten counted sections, then the reward bucket and the
// milestone points. The two equipment sections swap places between the rewards and the
// first-clear rewards.
struct ZGS_COMPLETE_MISSION_U {
    // Each limit belongs to one counted section and is inclusive: 5 operators decode and 6 are
    // refused. With every section at its limit the payload is 5588 bytes.
    static constexpr int32_t kMaxOperators = 5;
    static constexpr int32_t kMaxItems = 30;
    static constexpr int32_t kMaxPinkitems = 10;
    static constexpr int32_t kMaxParts = 10;
    static constexpr int32_t kMaxOperatorequips = 10;
    static constexpr int32_t kMaxSpaceshipequips = 10;
    static constexpr int32_t kMaxFirstitems = 30;
    static constexpr int32_t kMaxFirstparts = 30;
    static constexpr int32_t kMaxFirstspaceshipequips = 30;
    static constexpr int32_t kMaxFirstoperatorequips = 30;
    // Each count is a field apart from its vector, and nothing in the struct ties the two. After a
    // refused decode they differ: the count holds the bad number and the vector has not been
    // resized.
    int32_t m_iOperatorcount = 0;
    std::vector<ZGS_MYOPERATOR> m_arrOperators;
    int32_t m_iItemcount = 0;
    std::vector<ZGS_MYITEM> m_arrItems;
    int32_t m_iPinkitemcount = 0;
    std::vector<ZGS_MYITEM> m_arrPinkitems;
    int32_t m_iPartscount = 0;
    std::vector<ZGS_MYPART> m_arrParts;
    int32_t m_iOperatorequipcount = 0;
    std::vector<ZGS_MYOPERATOREQUIP> m_arrOperatorequips;
    int32_t m_iSpaceshipequipcount = 0;
    std::vector<ZGS_MYSPACESHIPEQUIP> m_arrSpaceshipequips;
    int32_t m_iFirstitemcount = 0;
    std::vector<ZGS_MYITEM> m_arrFirstitems;
    int32_t m_iFirstpartscount = 0;
    std::vector<ZGS_MYPART> m_arrFirstparts;
    int32_t m_iFirstspaceshipequipcount = 0;
    std::vector<ZGS_MYSPACESHIPEQUIP> m_arrFirstspaceshipequips;
    int32_t m_iFirstoperatorequipcount = 0;
    std::vector<ZGS_MYOPERATOREQUIP> m_arrFirstoperatorequips;
    int32_t m_iRewardbucket = 0;
    int32_t m_iMilestonepoint = 0;
    template <class V, class M>
    static void Layout(V& v, M& m) {
        // The start of each section follows from the counts and record sizes before it. One wrong
        // element type or a swapped pair of lines therefore makes the next count come from the
        // wrong bytes.
        v.CountedArray("OPERATORS", m.m_iOperatorcount, m.m_arrOperators, kMaxOperators);
        v.CountedArray("ITEMS", m.m_iItemcount, m.m_arrItems, kMaxItems);
        v.CountedArray("PINKITEMS", m.m_iPinkitemcount, m.m_arrPinkitems, kMaxPinkitems);
        // A part takes 43 bytes, so an odd number of them puts the following counts at odd
        // offsets. With one operator, two items and one part, the next count starts at byte 119.
        v.CountedArray("PARTS", m.m_iPartscount, m.m_arrParts, kMaxParts);
        v.CountedArray("OPERATOREQUIPS", m.m_iOperatorequipcount, m.m_arrOperatorequips, kMaxOperatorequips);
        v.CountedArray("SPACESHIPEQUIPS", m.m_iSpaceshipequipcount, m.m_arrSpaceshipequips,
                       kMaxSpaceshipequips);
        v.CountedArray("FIRSTITEMS", m.m_iFirstitemcount, m.m_arrFirstitems, kMaxFirstitems);
        v.CountedArray("FIRSTPARTS", m.m_iFirstpartscount, m.m_arrFirstparts, kMaxFirstparts);
        // The order matters because the record sizes differ, 44 bytes for spaceship equipment and
        // 32 for operator equipment. The limits would not reveal a mix-up, as both are 30.
        v.CountedArray("FIRSTSPACESHIPEQUIPS", m.m_iFirstspaceshipequipcount, m.m_arrFirstspaceshipequips,
                       kMaxFirstspaceshipequips);
        v.CountedArray("FIRSTOPERATOREQUIPS", m.m_iFirstoperatorequipcount, m.m_arrFirstoperatorequips,
                       kMaxFirstoperatorequips);
        // These two are reached only after all ten sections were accepted, so after a refusal both
        // keep the caller's values.
        v.I32("REWARDBUCKET", m.m_iRewardbucket);
        v.I32("MILESTONEPOINT", m.m_iMilestonepoint);
    }
};

// This macro belongs at global scope because it opens the two codec namespaces itself; used inside
// one of them, it would declare the functions in a nested namespace.
WEX_ZGS_RESULT_REPLY(ZGS_MISSION_START_FAIL_U)
WEX_ZGS_RESULT_REPLY(ZGS_COMPLETE_WAVE_FAIL_U)
WEX_ZGS_RESULT_REPLY(ZGS_WAVE_START_FAIL_U)
WEX_ZGS_RESULT_REPLY(ZGS_WAVE_RESTART_FAIL_U)

namespace csWRITE_ZGSProtocol {
// Only the team's first record is written, and its two striker slots always go out as 0.
int64_t WRITE_ZGS_MISSION_START(proto::Writer& stream, int32_t sessionvalue, int32_t userindex,
                                int32_t missionindex, int32_t teamindex, const std::vector<ZGS_MYTEAM>& team,
                                int32_t buffcount, const std::vector<int32_t>& buffs);
// The return value is the payload size in bytes. Both counts are passed apart from their vectors,
// and the reader takes as many entries as the count says, so each has to match its vector's size.
int64_t WRITE_ZGS_MISSION_START_SUCC_U(proto::Writer& stream, int32_t listcount,
                                       const std::vector<int32_t>& list, int32_t value,
                                       const std::array<int32_t, 4>& newquestcounts,
                                       const std::array<int32_t, 2>& recvrates,
                                       const std::array<int32_t, 3>& values, int32_t battleserial,
                                       int32_t heartcount, int32_t heartremaintime, int32_t goblin,
                                       int32_t itemcount, const std::vector<ZGS_MYITEM>& items);
// The hero damage arrives already converted (proto::FloatToInt32).
int64_t WRITE_ZGS_COMPLETE_WAVE(proto::Writer& stream, int32_t sessionvalue, int32_t userindex,
                                int32_t missionindex, const std::u16string& wavefilename,
                                int32_t wavescleared, int32_t battleserial, int32_t herodamage,
                                int32_t oneshot, int32_t activecount, int32_t bossdamagecount,
                                int32_t reserved, int32_t balloongold, int32_t stargrade);
// Writing back a record that was just decoded gives the same 428 bytes.
int64_t WRITE_ZGS_COMPLETE_WAVE_SUCC_U(proto::Writer& stream, const ZGS_COMPLETE_WAVE_SUCC_U& rec);
int64_t WRITE_ZGS_WAVE_RESTART(proto::Writer& stream, int32_t sessionvalue, int32_t userindex,
                               int32_t missionindex, const std::u16string& wavefilename);
int64_t WRITE_ZGS_WAVE_RESTART_SUCC_U(proto::Writer& stream, const std::u16string& wavefilename,
                                      int32_t wavecount, const std::vector<WaveRecord>& waves,
                                      int32_t battleserial, int32_t revived);
// The array type fixes the number of waves at compile time, so there is no count argument here,
// unlike in the restart reply.
int64_t WRITE_ZGS_WAVE_START(proto::Writer& stream, int32_t sessionvalue, int32_t userindex,
                             int32_t missionindex, const std::u16string& wavefilename,
                             const std::array<WaveRecord, 3>& waves);
int64_t WRITE_ZGS_WAVE_START_SUCC_U(proto::Writer& stream, const std::array<WaveRecord, 3>& waves,
                                    const std::array<ZGS_MYOPERATOR, 4>& operators,
                                    const std::array<int32_t, 4>& newquestcounts,
                                    const std::array<int32_t, 3>& values, int32_t battleserial);
// The 22 fields in record order, carried by the record itself.
int64_t WRITE_ZGS_COMPLETE_MISSION_U(proto::Writer& stream, const ZGS_COMPLETE_MISSION_U& rec);
}  // namespace csWRITE_ZGSProtocol

namespace csREAD_ZGSProtocol {
// The decoders fill rec in place as they read and return false on a short payload or a refused
// count. What was read before the failure stays in rec, so after false it can mix new and old
// values.
bool csREAD_ZGS_MISSION_START(proto::Payload payload, ZGS_MISSION_START& rec);
bool csREAD_ZGS_MISSION_START_SUCC_U(proto::Payload payload, ZGS_MISSION_START_SUCC_U& rec);
bool csREAD_ZGS_COMPLETE_WAVE(proto::Payload payload, ZGS_COMPLETE_WAVE& rec);
bool csREAD_ZGS_COMPLETE_WAVE_SUCC_U(proto::Payload payload, ZGS_COMPLETE_WAVE_SUCC_U& rec);
bool csREAD_ZGS_WAVE_RESTART(proto::Payload payload, ZGS_WAVE_RESTART& rec);
bool csREAD_ZGS_WAVE_RESTART_SUCC_U(proto::Payload payload, ZGS_WAVE_RESTART_SUCC_U& rec);
bool csREAD_ZGS_WAVE_START(proto::Payload payload, ZGS_WAVE_START& rec);
bool csREAD_ZGS_WAVE_START_SUCC_U(proto::Payload payload, ZGS_WAVE_START_SUCC_U& rec);
// The smallest accepted payload is 48 bytes: ten zero counts and the two final fields. A negative
// count is refused in each section, just like one above the limit.
bool csREAD_ZGS_COMPLETE_MISSION_U(proto::Payload payload, ZGS_COMPLETE_MISSION_U& rec);
}  // namespace csREAD_ZGSProtocol
