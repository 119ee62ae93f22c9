// Attendance check, cumulative attendance rewards and the customer inquiry.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "game/protocol/Codec.h"

struct ZGS_CHECK_ATTENDANCE {
    int32_t m_iSessionvalue = 0;
    int32_t m_iUserindex = 0;
    int32_t m_iLanguage = 0;  // preference "LANGUAGE", 0 when none
    template <class V, class M>
    static void Layout(V& v, M& m) {
        proto::RequestPrefix(v, m);
        v.I32("LANGUAGE", m.m_iLanguage);
    }
};

// 23 bytes: the two int32 behind the byte arrays start at odd offsets.
struct ZGS_CHECK_ATTENDANCE_SUCC_U {
    int32_t m_iAttendancedate = 0;               // yyyyMMdd, UTC
    std::array<uint8_t, 7> m_arrRecveddailys{};  // 1 = received
    std::array<uint8_t, 4> m_arrRecvedcumuls{};  // 1 = received
    int32_t m_iLongtimenosee = 0;                // 1 = back after a long absence
    int32_t m_iNewmailcount = 0;
    template <class V, class M>
    static void Layout(V& v, M& m) {
        v.I32("ATTENDANCEDATE", m.m_iAttendancedate);
        v.Array("RECVEDDAILYS", m.m_arrRecveddailys);
        v.Array("RECVEDCUMULS", m.m_arrRecvedcumuls);
        v.I32("LONGTIMENOSEE", m.m_iLongtimenosee);
        v.I32("NEWMAILCOUNT", m.m_iNewmailcount);
    }
};

struct ZGS_CHECK_ATTENDANCE_FAIL_U {
    int32_t m_iResult = 0;
    template <class V, class M>
    static void Layout(V& v, M& m) {
        v.I32("RESULT", m.m_iResult);
    }
};

struct ZGS_RECV_CUMULATTENDANCE {
    int32_t m_iSessionvalue = 0;
    int32_t m_iUserindex = 0;
    int32_t m_iCumulindex = 0;  // 0..3
    int32_t m_iLanguage = 0;
    template <class V, class M>
    static void Layout(V& v, M& m) {
        proto::RequestPrefix(v, m);
        v.I32("CUMULINDEX", m.m_iCumulindex);
        v.I32("LANGUAGE", m.m_iLanguage);
    }
};

struct ZGS_RECV_CUMULATTENDANCE_SUCC_U {
    int32_t m_iCumulindex = 0;
    template <class V, class M>
    static void Layout(V& v, M& m) {
        v.I32("CUMULINDEX", m.m_iCumulindex);
    }
};

// 1: the period is over; 2: already received.
struct ZGS_RECV_CUMULATTENDANCE_FAIL_U {
    int32_t m_iResult = 0;
    template <class V, class M>
    static void Layout(V& v, M& m) {
        v.I32("RESULT", m.m_iResult);
    }
};

struct ZGS_GAME_QUESTION {
    static constexpr int32_t kMaxText = 512;
    int32_t m_iSessionvalue = 0;
    int32_t m_iUserindex = 0;
    std::u16string m_strPhoneos;  // 128 bytes: model "(" type ")"
    std::u16string m_strType;     // 32 bytes
    std::u16string m_strEmail;    // 64 bytes
    std::u16string m_strTime;     // 64 bytes
    int32_t m_iTextlength = 0;
    std::u16string m_strText;
    template <class V, class M>
    static void Layout(V& v, M& m) {
        proto::RequestPrefix(v, m);
        v.Text("PHONEOS", m.m_strPhoneos, 128);
        v.Text("TYPE", m.m_strType, 32);
        v.Text("EMAIL", m.m_strEmail, 64);
        v.Text("TIME", m.m_strTime, 64);
        v.CountedText("TEXT", m.m_iTextlength, m.m_strText, kMaxText);
    }
};

struct ZGS_GAME_QUESTION_SUCC_U {
    template <class V, class M>
    static void Layout(V&, M&) {}
};

struct ZGS_GAME_QUESTION_FAIL_U {
    int32_t m_iResult = 0;
    template <class V, class M>
    static void Layout(V& v, M& m) {
        v.I32("RESULT", m.m_iResult);
    }
};

namespace csWRITE_ZGSProtocol {
int64_t WRITE_ZGS_CHECK_ATTENDANCE(proto::Writer& stream, int32_t sessionvalue, int32_t userindex,
                                   int32_t language);
int64_t WRITE_ZGS_CHECK_ATTENDANCE_SUCC_U(proto::Writer& stream, int32_t attendancedate,
                                          const std::array<uint8_t, 7>& recveddailys,
                                          const std::array<uint8_t, 4>& recvedcumuls, int32_t longtimenosee,
                                          int32_t newmailcount);
int64_t WRITE_ZGS_CHECK_ATTENDANCE_FAIL_U(proto::Writer& stream, int32_t result);
int64_t WRITE_ZGS_RECV_CUMULATTENDANCE(proto::Writer& stream, int32_t sessionvalue, int32_t userindex,
                                       int32_t cumulindex, int32_t language);
int64_t WRITE_ZGS_RECV_CUMULATTENDANCE_SUCC_U(proto::Writer& stream, int32_t cumulindex);
int64_t WRITE_ZGS_RECV_CUMULATTENDANCE_FAIL_U(proto::Writer& stream, int32_t result);
int64_t WRITE_ZGS_GAME_QUESTION(proto::Writer& stream, int32_t sessionvalue, int32_t userindex,
                                const std::u16string& phoneos, const std::u16string& type,
                                const std::u16string& email, const std::u16string& time, int32_t textlength,
                                const std::u16string& text);
int64_t WRITE_ZGS_GAME_QUESTION_SUCC_U(proto::Writer& stream);
int64_t WRITE_ZGS_GAME_QUESTION_FAIL_U(proto::Writer& stream, int32_t result);
}  // namespace csWRITE_ZGSProtocol

namespace csREAD_ZGSProtocol {
bool csREAD_ZGS_CHECK_ATTENDANCE(proto::Payload payload, ZGS_CHECK_ATTENDANCE& rec);
bool csREAD_ZGS_CHECK_ATTENDANCE_SUCC_U(proto::Payload payload, ZGS_CHECK_ATTENDANCE_SUCC_U& rec);
bool csREAD_ZGS_CHECK_ATTENDANCE_FAIL_U(proto::Payload payload, ZGS_CHECK_ATTENDANCE_FAIL_U& rec);
bool csREAD_ZGS_RECV_CUMULATTENDANCE(proto::Payload payload, ZGS_RECV_CUMULATTENDANCE& rec);
bool csREAD_ZGS_RECV_CUMULATTENDANCE_SUCC_U(proto::Payload payload, ZGS_RECV_CUMULATTENDANCE_SUCC_U& rec);
bool csREAD_ZGS_RECV_CUMULATTENDANCE_FAIL_U(proto::Payload payload, ZGS_RECV_CUMULATTENDANCE_FAIL_U& rec);
bool csREAD_ZGS_GAME_QUESTION(proto::Payload payload, ZGS_GAME_QUESTION& rec);
bool csREAD_ZGS_GAME_QUESTION_SUCC_U(proto::Payload payload, ZGS_GAME_QUESTION_SUCC_U& rec);
bool csREAD_ZGS_GAME_QUESTION_FAIL_U(proto::Payload payload, ZGS_GAME_QUESTION_FAIL_U& rec);
}  // namespace csREAD_ZGSProtocol
