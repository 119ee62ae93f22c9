// The sign-in success reply: the player's account-level state in one message.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "game/protocol/Codec.h"
#include "game/protocol/zgsOwned.h"

// 395 + 8n + 20m + 2s bytes; several fields behind the byte arrays start at odd offsets.
struct ZGS_LOGIN_SUCC_U {
    // The three limits are checked against the received count, which is refused below 0 or above
    // the limit before an array is filled. Raising one changes which replies the client accepts.
    static constexpr int32_t kMaxItems = 500;
    static constexpr int32_t kMaxHealslots = 100;
    // Counted in UTF-16 code units, not bytes: 256 units take 512 bytes.
    static constexpr int32_t kMaxSparelength = 256;

    // The members are declared in wire order. The long writer fills this struct by position, so
    // moving a member means changing that writer as well as Layout.
    std::u16string m_strNickname;
    int32_t m_iUserindex = 0;
    int32_t m_iCrystal = 0;
    int64_t m_lExp = 0;
    // Needs 64 bits: a value such as 4294967297 would shrink to 1 in an int32.
    int64_t m_lGold = 0;
    int32_t m_iSpare1 = 0;
    // A separate member, not derived from the vector. Code that fills a record by hand has to set
    // the count and the list together, and the same goes for the heal slots and the spare text.
    int32_t m_iItemcount = 0;
    std::vector<ZGS_MYITEM> m_arrItems;  // totals owned
    int32_t m_iHealslotcount = 0;
    std::vector<ZGS_MYHEALSLOT> m_arrHealslots;
    int32_t m_iAbilitypoint = 0;
    // Holds at most 16 digits, because its field is 32 bytes wide.
    std::u16string m_strAbilitylevels;            // one digit per ability
    std::array<int32_t, 3> m_arrMylastmission{};  // normal, ace, legend
    int32_t m_iSenioroperatorindex = 0;
    int32_t m_iNewmailcount = 0;
    int32_t m_iMylastmoiwar = 0;
    int32_t m_iPlaying = 0;  // 1: a mission is still open on the server
    int32_t m_iPlayingmission = 0;
    int32_t m_iSparelength = 0;
    std::u16string m_strSpare;
    int32_t m_iPlayingteam = 0;
    std::array<int32_t, 4> m_arrNewquestcount{};
    int32_t m_iGoldgachyacount = 0;
    std::array<int32_t, 4> m_arrPushsettings{};
    int32_t m_iChangename = 0;
    std::array<uint8_t, 8> m_arrHelprecv{};
    // These are numbers stored as characters, not readable text: the units 1 and 3 mean tutorials
    // 1 and 3.
    std::u16string m_strTutoexdatas;  // one tutorial number per code unit
    int32_t m_iAttendancedate = 0;
    std::array<uint8_t, 7> m_arrRecveddailys{};
    std::array<uint8_t, 4> m_arrRecvedcumuls{};
    int32_t m_iLongtimenosee = 0;
    int32_t m_iPremiummonthly = 0;
    // A 14-digit value such as 20260101120000 does not fit into an int32.
    int64_t m_lPremiumstarttime = 0;
    std::u16string m_strEventcompletes;  // one event number per code unit
    std::array<uint8_t, 4> m_arrStatsettings{};
    int32_t m_iYaganpush = 0;
    int32_t m_iFleetenergyA = 0;
    int32_t m_iFleetenergyB = 0;
    int32_t m_iStrikerPremiummonthly = 0;
    int64_t m_lStrikerPremiumstarttime = 0;
    int32_t m_iSpare2 = 0;
    int64_t m_lGongjilasttime = 0;
    int32_t m_iMilestonepoint = 0;
    int32_t m_iLastMilestoneskin = 0;
    int32_t m_iAddarmor = 0;
    int32_t m_iLastmissionadver = 0;
    int32_t m_iHeartcount = 0;
    int32_t m_iHeartremaintime = 0;  // seconds until the next heart
    int32_t m_iAddhp = 0;
    int32_t m_iAddpower = 0;
    // The spare fields keep their place on the wire; leaving one out would shift what follows it.
    int32_t m_iSpare3 = 0;

    template <class V, class M>
    static void Layout(V& v, M& m) {
        // The size is in bytes: 64 bytes are 32 code units, and the field takes the full 64
        // however short the name is.
        v.Text("NICKNAME", m.m_strNickname, 64);
        v.I32("USERINDEX", m.m_iUserindex);
        v.I32("CRYSTAL", m.m_iCrystal);
        v.I64("EXP", m.m_lExp);
        v.I64("GOLD", m.m_lGold);
        v.I32("SPARE1", m.m_iSpare1);
        // The count lies at 92 and an item takes 8 bytes. From here on offsets depend on the
        // lists: two items move the heal-slot count from 96 to 112.
        v.CountedArray("ITEMS", m.m_iItemcount, m.m_arrItems, kMaxItems);
        // A slot takes 20 bytes: two int32, an int64 and a spare int32.
        v.CountedArray("HEALSLOTS", m.m_iHealslotcount, m.m_arrHealslots, kMaxHealslots);
        v.I32("ABILITYPOINT", m.m_iAbilitypoint);
        v.Text("ABILITYLEVELS", m.m_strAbilitylevels, 32);
        // A fixed array has no count in front of it, so its length is part of the format: here 3 *
        // 4 = 12 bytes.
        v.Array("MYLASTMISSION", m.m_arrMylastmission);
        v.I32("SENIOROPERATORINDEX", m.m_iSenioroperatorindex);
        v.I32("NEWMAILCOUNT", m.m_iNewmailcount);
        v.I32("MYLASTMOIWAR", m.m_iMylastmoiwar);
        v.I32("PLAYING", m.m_iPlaying);
        v.I32("PLAYINGMISSION", m.m_iPlayingmission);
        // The last section of variable length; 3 units add 6 bytes. Fields behind it keep a fixed
        // distance from PLAYINGTEAM.
        v.CountedText("SPARE", m.m_iSparelength, m.m_strSpare, kMaxSparelength);
        v.I32("PLAYINGTEAM", m.m_iPlayingteam);
        v.Array("NEWQUESTCOUNT", m.m_arrNewquestcount);
        v.I32("GOLDGACHYACOUNT", m.m_iGoldgachyacount);
        v.Array("PUSHSETTINGS", m.m_arrPushsettings);
        v.I32("CHANGENAME", m.m_iChangename);
        // One byte per element, 8 bytes in total, unlike the int32 arrays above.
        v.Array("HELPRECV", m.m_arrHelprecv);
        v.Text("TUTOEXDATAS", m.m_strTutoexdatas, 32);
        v.I32("ATTENDANCEDATE", m.m_iAttendancedate);
        // Seven bytes, so what follows starts at an odd offset, 267 with empty lists. The variable
        // sections add even amounts (8, 20 and 2 bytes per entry), so this holds for other counts
        // too, and the later numbers cannot be read through aligned pointers.
        v.Array("RECVEDDAILYS", m.m_arrRecveddailys);
        v.Array("RECVEDCUMULS", m.m_arrRecvedcumuls);
        v.I32("LONGTIMENOSEE", m.m_iLongtimenosee);
        v.I32("PREMIUMMONTHLY", m.m_iPremiummonthly);
        v.I64("PREMIUMSTARTTIME", m.m_lPremiumstarttime);
        // Room for 16 event numbers in 32 bytes.
        v.Text("EVENTCOMPLETES", m.m_strEventcompletes, 32);
        v.Array("STATSETTINGS", m.m_arrStatsettings);
        v.I32("YAGANPUSH", m.m_iYaganpush);
        v.I32("FLEETENERGYA", m.m_iFleetenergyA);
        v.I32("FLEETENERGYB", m.m_iFleetenergyB);
        v.I32("STRIKERPREMIUMMONTHLY", m.m_iStrikerPremiummonthly);
        v.I64("STRIKERPREMIUMSTARTTIME", m.m_lStrikerPremiumstarttime);
        v.I32("SPARE2", m.m_iSpare2);
        v.I64("GONGJILASTTIME", m.m_lGongjilasttime);
        v.I32("MILESTONEPOINT", m.m_iMilestonepoint);
        v.I32("LASTMILESTONESKIN", m.m_iLastMilestoneskin);
        v.I32("ADDARMOR", m.m_iAddarmor);
        v.I32("LASTMISSIONADVER", m.m_iLastmissionadver);
        v.I32("HEARTCOUNT", m.m_iHeartcount);
        v.I32("HEARTREMAINTIME", m.m_iHeartremaintime);
        v.I32("ADDHP", m.m_iAddhp);
        v.I32("ADDPOWER", m.m_iAddpower);
        // Starts at 391 with empty lists and ends the message at 395.
        v.I32("SPARE3", m.m_iSpare3);
    }
};

namespace csWRITE_ZGSProtocol {
// The 51 fields in wire order; the fixed arrays are written with exactly their sizes.
int64_t WRITE_ZGS_LOGIN_SUCC_U(
    proto::Writer& stream, const std::u16string& nickname, int32_t userindex, int32_t crystal, int64_t exp,
    int64_t gold, int32_t spare1, int32_t itemcount, const std::vector<ZGS_MYITEM>& items,
    int32_t healslotcount, const std::vector<ZGS_MYHEALSLOT>& healslots, int32_t abilitypoint,
    const std::u16string& abilitylevels, const std::array<int32_t, 3>& mylastmission,
    int32_t senioroperatorindex, int32_t newmailcount, int32_t mylastmoiwar, int32_t playing,
    int32_t playingmission, int32_t sparelength, const std::u16string& spare, int32_t playingteam,
    const std::array<int32_t, 4>& newquestcount, int32_t goldgachyacount,
    const std::array<int32_t, 4>& pushsettings, int32_t changename, const std::array<uint8_t, 8>& helprecv,
    const std::u16string& tutoexdatas, int32_t attendancedate, const std::array<uint8_t, 7>& recveddailys,
    const std::array<uint8_t, 4>& recvedcumuls, int32_t longtimenosee, int32_t premiummonthly,
    int64_t premiumstarttime, const std::u16string& eventcompletes,
    const std::array<uint8_t, 4>& statsettings, int32_t yaganpush, int32_t fleetenergyA, int32_t fleetenergyB,
    int32_t strikerpremiummonthly, int64_t strikerpremiumstarttime, int32_t spare2, int64_t gongjilasttime,
    int32_t milestonepoint, int32_t lastmilestoneskin, int32_t addarmor, int32_t lastmissionadver,
    int32_t heartcount, int32_t heartremaintime, int32_t addhp, int32_t addpower, int32_t spare3);
// The same from a filled record (the fake server and tests build replies this way).
int64_t WRITE_ZGS_LOGIN_SUCC_U(proto::Writer& stream, const ZGS_LOGIN_SUCC_U& rec);
}  // namespace csWRITE_ZGSProtocol

namespace csREAD_ZGSProtocol {
// rec should be a fresh record, since a refused payload still leaves its first fields in it.
bool csREAD_ZGS_LOGIN_SUCC_U(proto::Payload payload, ZGS_LOGIN_SUCC_U& rec);
}  // namespace csREAD_ZGSProtocol
