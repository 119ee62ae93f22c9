/*
 * Turns payment-check messages into bytes and back. Each WRITE function packs its arguments into a
 * temporary record and gives it to proto::Encode, returning that call's result; each csREAD
 * function lets proto::Decode fill the caller's record and returns whether it succeeded. The field
 * order and limits come from the Layout of each record, so a change of format belongs there.
 */
#include "game/protocol/gpsProtocol.h"

int64_t csWRITE_GPSProtocol::WRITE_GPS_LOGIN(proto::Writer& stream) {
    return proto::Encode(stream, GPS_LOGIN{});
}
int64_t csWRITE_GPSProtocol::WRITE_GPS_LOGIN_SUCC_U(proto::Writer& stream) {
    return proto::Encode(stream, GPS_LOGIN_SUCC_U{});
}
int64_t csWRITE_GPSProtocol::WRITE_GPS_LOGIN_FAIL_U(proto::Writer& stream, int32_t result) {
    return proto::Encode(stream, GPS_LOGIN_FAIL_U{result});
}
int64_t csWRITE_GPSProtocol::WRITE_GPS_CHECK_PAYMENT(proto::Writer& stream, int64_t paymentindex,
                                                     int32_t length, const std::vector<uint8_t>& data) {
    // The braces fill the record in declaration order, so reordering its members changes what is
    // sent here. The data is copied into the temporary record, and length goes in as given,
    // without a comparison with data.size().
    return proto::Encode(stream, GPS_CHECK_PAYMENT{paymentindex, length, data});
}
int64_t csWRITE_GPSProtocol::WRITE_GPS_CHECK_PAYMENT_SUCC_U(proto::Writer& stream, int64_t paymentindex,
                                                            int32_t length, const std::vector<uint8_t>& data,
                                                            const std::u16string& text) {
    // The text goes last, after the variable data, so a reply with 3 data bytes takes 8 + 4 + 3 +
    // 64 = 79 bytes.
    return proto::Encode(stream, GPS_CHECK_PAYMENT_SUCC_U{paymentindex, length, data, text});
}
int64_t csWRITE_GPSProtocol::WRITE_GPS_CHECK_PAYMENT_FAIL_U(proto::Writer& stream, int64_t paymentindex,
                                                            int32_t result) {
    return proto::Encode(stream, GPS_CHECK_PAYMENT_FAIL_U{paymentindex, result});
}
int64_t csWRITE_GPSProtocol::WRITE_GPS_PING(proto::Writer& stream) {
    return proto::Encode(stream, GPS_PING{});
}

bool csREAD_GPSProtocol::csREAD_GPS_LOGIN(proto::Payload payload, GPS_LOGIN& rec) {
    // The Layout of this record names no fields, so a payload of any size, even an empty one, is
    // accepted.
    return proto::Decode(payload, rec);
}
bool csREAD_GPSProtocol::csREAD_GPS_LOGIN_SUCC_U(proto::Payload payload, GPS_LOGIN_SUCC_U& rec) {
    return proto::Decode(payload, rec);
}
bool csREAD_GPSProtocol::csREAD_GPS_LOGIN_FAIL_U(proto::Payload payload, GPS_LOGIN_FAIL_U& rec) {
    return proto::Decode(payload, rec);
}
bool csREAD_GPSProtocol::csREAD_GPS_CHECK_PAYMENT(proto::Payload payload, GPS_CHECK_PAYMENT& rec) {
    // False for a length below 0 or above 8100.
    return proto::Decode(payload, rec);
}
bool csREAD_GPSProtocol::csREAD_GPS_CHECK_PAYMENT_SUCC_U(proto::Payload payload,
                                                         GPS_CHECK_PAYMENT_SUCC_U& rec) {
    return proto::Decode(payload, rec);
}
bool csREAD_GPSProtocol::csREAD_GPS_CHECK_PAYMENT_FAIL_U(proto::Payload payload,
                                                         GPS_CHECK_PAYMENT_FAIL_U& rec) {
    return proto::Decode(payload, rec);
}
bool csREAD_GPSProtocol::csREAD_GPS_PING(proto::Payload payload, GPS_PING& rec) {
    return proto::Decode(payload, rec);
}
