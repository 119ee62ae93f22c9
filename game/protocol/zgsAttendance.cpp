#include "game/protocol/zgsAttendance.h"

int64_t csWRITE_ZGSProtocol::WRITE_ZGS_CHECK_ATTENDANCE(proto::Writer& stream, int32_t sessionvalue,
                                                        int32_t userindex, int32_t language) {
    return proto::Encode(stream, ZGS_CHECK_ATTENDANCE{sessionvalue, userindex, language});
}
int64_t csWRITE_ZGSProtocol::WRITE_ZGS_CHECK_ATTENDANCE_SUCC_U(proto::Writer& stream, int32_t attendancedate,
                                                               const std::array<uint8_t, 7>& recveddailys,
                                                               const std::array<uint8_t, 4>& recvedcumuls,
                                                               int32_t longtimenosee, int32_t newmailcount) {
    return proto::Encode(stream, ZGS_CHECK_ATTENDANCE_SUCC_U{attendancedate, recveddailys, recvedcumuls,
                                                             longtimenosee, newmailcount});
}
int64_t csWRITE_ZGSProtocol::WRITE_ZGS_CHECK_ATTENDANCE_FAIL_U(proto::Writer& stream, int32_t result) {
    return proto::Encode(stream, ZGS_CHECK_ATTENDANCE_FAIL_U{result});
}
int64_t csWRITE_ZGSProtocol::WRITE_ZGS_RECV_CUMULATTENDANCE(proto::Writer& stream, int32_t sessionvalue,
                                                            int32_t userindex, int32_t cumulindex,
                                                            int32_t language) {
    return proto::Encode(stream, ZGS_RECV_CUMULATTENDANCE{sessionvalue, userindex, cumulindex, language});
}
int64_t csWRITE_ZGSProtocol::WRITE_ZGS_RECV_CUMULATTENDANCE_SUCC_U(proto::Writer& stream,
                                                                   int32_t cumulindex) {
    return proto::Encode(stream, ZGS_RECV_CUMULATTENDANCE_SUCC_U{cumulindex});
}
int64_t csWRITE_ZGSProtocol::WRITE_ZGS_RECV_CUMULATTENDANCE_FAIL_U(proto::Writer& stream, int32_t result) {
    return proto::Encode(stream, ZGS_RECV_CUMULATTENDANCE_FAIL_U{result});
}
int64_t csWRITE_ZGSProtocol::WRITE_ZGS_GAME_QUESTION(proto::Writer& stream, int32_t sessionvalue,
                                                     int32_t userindex, const std::u16string& phoneos,
                                                     const std::u16string& type, const std::u16string& email,
                                                     const std::u16string& time, int32_t textlength,
                                                     const std::u16string& text) {
    return proto::Encode(
        stream, ZGS_GAME_QUESTION{sessionvalue, userindex, phoneos, type, email, time, textlength, text});
}
int64_t csWRITE_ZGSProtocol::WRITE_ZGS_GAME_QUESTION_SUCC_U(proto::Writer& stream) {
    return proto::Encode(stream, ZGS_GAME_QUESTION_SUCC_U{});
}
int64_t csWRITE_ZGSProtocol::WRITE_ZGS_GAME_QUESTION_FAIL_U(proto::Writer& stream, int32_t result) {
    return proto::Encode(stream, ZGS_GAME_QUESTION_FAIL_U{result});
}

ZGS_DECODER(ZGS_CHECK_ATTENDANCE)
ZGS_DECODER(ZGS_CHECK_ATTENDANCE_SUCC_U)
ZGS_DECODER(ZGS_CHECK_ATTENDANCE_FAIL_U)
ZGS_DECODER(ZGS_RECV_CUMULATTENDANCE)
ZGS_DECODER(ZGS_RECV_CUMULATTENDANCE_SUCC_U)
ZGS_DECODER(ZGS_RECV_CUMULATTENDANCE_FAIL_U)
ZGS_DECODER(ZGS_GAME_QUESTION)
ZGS_DECODER(ZGS_GAME_QUESTION_SUCC_U)
ZGS_DECODER(ZGS_GAME_QUESTION_FAIL_U)
