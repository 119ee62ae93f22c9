#pragma once

#include <array>
#include <cstdint>
#include <string>

struct ZGS_CHECK_ATTENDANCE_SUCC_U;
struct ZGS_EVENT_COMPLETE_SUCC_U;
struct ZGS_LOGIN_SUCC_U;
struct ZGS_RECV_CUMULATTENDANCE_SUCC_U;
struct ZGS_TUTOEX_COMPLETE_SUCC_U;
struct csUserCollection;
struct csUserWallet;

// Extra tutorials, story events and attendance. The lists travel as texts of small numbers, one
// entry per UTF-16 code unit. Rewards that come by mail raise the wallet's new-mail count.
struct csUserEvents {
    std::u16string m_strTutoexdatas;             // finished extra tutorials
    std::u16string m_strEventcompletes;          // completed story events
    int32_t m_iAttendancedate = 0;               // yyyyMMdd, UTC
    std::array<uint8_t, 7> m_bytRecveddailys{};  // 1 = received
    std::array<uint8_t, 4> m_bytRecvedcumuls{};
    bool m_bLongtimenosee = false;

    // This group's share of the sign-in reply.
    void ApplyLoginSucc(const ZGS_LOGIN_SUCC_U& rec);

    void ApplyTutoexCompleteSucc(const ZGS_TUTOEX_COMPLETE_SUCC_U& rec);
    // The story-event screen takes each item count as the player's new stock of the item.
    void ApplyEventCompleteSucc(const ZGS_EVENT_COMPLETE_SUCC_U& rec, csUserCollection& collection);
    void ApplyCheckAttendanceSucc(const ZGS_CHECK_ATTENDANCE_SUCC_U& rec, csUserWallet& wallet);
    void ApplyRecvCumulattendanceSucc(const ZGS_RECV_CUMULATTENDANCE_SUCC_U& rec, csUserWallet& wallet);
};
